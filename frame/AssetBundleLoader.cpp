#include "frame/AssetBundleLoader.h"

#include "platform/resources/Resources.h"
#include "platform/resources/SpriteGroup.h"

#include <algorithm>
#include <cctype>

Routine AssetBundleLoader::Init() {
    co_await NextFrame{};
}

std::shared_ptr<const Template> AssetBundleLoader::LoadPrefab(const std::string& path) {
    if (auto it = prefabDict.find(path); it != prefabDict.end()) return it->second;
    auto t = Resources::LoadTemplate(path);
    prefabDict.emplace(path, t);
    return t;
}

std::shared_ptr<SpriteGroup> AssetBundleLoader::GetAB(const std::string& abName) {
    if (auto it = ABDict.find(abName); it != ABDict.end()) return it->second;
    std::string file = abName;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    auto group = SpriteGroup::Open(Resources::Root() + "/" + file + ".bytes");
    ABDict.emplace(abName, group);
    return group;
}

std::shared_ptr<Sprite> AssetBundleLoader::GetABAsset(const std::string& abName) {
    auto group = GetAB("item/" + abName);
    return group ? group->GetSprite(abName) : nullptr;
}

std::shared_ptr<Sprite> AssetBundleLoader::GetGroupAssetsFromAB(const std::string& abName,
                                                                const std::string& spriteName) {
    auto group = GetAB("thumb/" + abName);
    return group ? group->GetSprite(spriteName) : nullptr;
}

void AssetBundleLoader::UnloadUnUsedAtlas(bool) {
    // Sprites already handed out stay alive (images still show them), so UnloadAll cannot take them
    // away. The open groups and templates are let go, and so are the groups the platform opened for
    // the templates' pictures: each is read again on its next use.
    ABDict.clear();
    prefabDict.clear();
    Resources::UnloadGroups();
}
