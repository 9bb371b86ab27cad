#pragma once
// Loads templates from the built-in resources and pictures from the picture-group files of the
// read-only data folder: item groups "item/<lower-case name>.bytes" (one picture named as the group)
// and thumbnail groups "thumb/<lower-case name>.bytes". Groups are cached under the key as given, a
// failed open included (it is not retried until the caches are released).
#include "frame/ILoader.h"

#include <map>

class SpriteGroup;

class AssetBundleLoader : public ILoader {
public:
    Routine Init() override;
    std::shared_ptr<const Template> LoadPrefab(const std::string& path) override;
    std::shared_ptr<Sprite> GetGroupAssetsFromAB(const std::string& abName,
                                                 const std::string& spriteName) override;
    std::shared_ptr<Sprite> GetABAsset(const std::string& abName) override;
    void UnloadUnUsedAtlas(bool UnloadAll) override;

    // The group for `abName` ("item/Hat01", "thumb/DressUI"), opened on first use.
    std::shared_ptr<SpriteGroup> GetAB(const std::string& abName);

    std::map<std::string, std::shared_ptr<SpriteGroup>> ABDict;
    std::map<std::string, std::shared_ptr<const Template>> prefabDict;
};
