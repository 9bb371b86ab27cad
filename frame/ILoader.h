#pragma once
// Where the app takes its UI templates and pictures from. The launch installs AssetBundleLoader.
#include "platform/time/Routine.h"

#include <memory>
#include <string>

class Template;
struct Sprite;

class ILoader {
public:
    virtual ~ILoader() = default;
    // A frame-stepped routine that prepares the loader.
    virtual Routine Init() = 0;
    // The UI template at a resource path, or nullptr.
    virtual std::shared_ptr<const Template> LoadPrefab(const std::string& path) = 0;
    // The picture `spriteName` of the thumbnail group `abPath`, or nullptr.
    virtual std::shared_ptr<Sprite> GetGroupAssetsFromAB(const std::string& abPath,
                                                         const std::string& spriteName) = 0;
    // The picture named `abName` of the item group of the same name, or nullptr.
    virtual std::shared_ptr<Sprite> GetABAsset(const std::string& abName) = 0;
    // Releases the cached groups (they are reopened on next use).
    virtual void UnloadUnUsedAtlas(bool UnloadAll) = 0;
};
