/*
 * Loads pictures into raw images and keeps them in TextureDict under the url as given. LoadWebImg
 * hands a kept picture straight to setSprite; otherwise it starts LoadRoutine on the launcher,
 * which waits a frame, reads the file, stores the texture and ends in the same setSprite.
 * ResourcesLoader keeps sprite groups by atlas name in a similar way.
 */
#include "frame/LoadTools.h"

#include "frame/GameLanuch.h"
#include "frame/Tools.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SpriteGroup.h"
#include "platform/storage/AppFolders.h"
#include "platform/ui/RawImage.h"

#include <filesystem>

namespace {
bool InsideDataFolder(const std::string& url) {
    const std::filesystem::path p(url);
    if (url.empty() || p.is_absolute()) return false;
    // Whole path parts are compared: "a..b.png" passes, while "a/../b.png" is refused although it
    // would stay inside.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The arguments are taken by value because the routine runs on after LoadWebImg has returned. The
// image may be gone by then, hence the Handle.
Routine LoadRoutine(std::string url, Handle<RawImage> target, std::function<void()> action) {
    co_await NextFrame{};
    auto& tools = LoadTools::Instance();
    const std::string address = tools.getWebPath() + url;
    std::shared_ptr<Texture2D> texture;
    if (InsideDataFolder(url)) texture = Resources::LoadTexture((AppFolders::DataFolder() / url).string());
    if (!texture) {
        Log::Error("LoadWebImg fail  url:" + address);
        co_return;
    }
    // Stored before it is shown, so the next request finds the picture even if this target no
    // longer exists.
    tools.TextureDict[url] = texture;
    LoadTools::setSprite(target.Get(), texture, action);
}
} // namespace

void LoadTools::LoadWebImg(const std::string& url, int, int, RawImage* targetImg,
                           std::function<void()> action) {
    if (auto it = TextureDict.find(url); it != TextureDict.end()) {
        setSprite(targetImg, it->second, action);
        return;
    }
    GameLanuch* launcher = GameLanuch::_instance.Get();
    if (!launcher) {
        Log::Error("LoadWebImg fail  url:" + getWebPath() + url + " (no launcher to load on)");
        return;
    }
    launcher->StartCoroutine(LoadRoutine(url, Handle<RawImage>(targetImg), std::move(action)));
}

std::string LoadTools::getWebPath() const {
    return "file://" + AppFolders::DataFolder().string() + "/";
}

void LoadTools::setSprite(RawImage* targetImg, const std::shared_ptr<Texture2D>& texture,
                          const std::function<void()>& action) {
    // Without a target `action` is skipped too. A null texture still clears the picture and runs
    // `action`, but leaves the size alone.
    if (!targetImg) return;
    targetImg->texture = texture;
    if (texture)
        targetImg->transform().SetSize(
            {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    if (action) action();
}

std::shared_ptr<Texture2D> LoadTools::loadResourcesSp(const std::string& url) {
    return Resources::LoadTexture(Resources::Root() + "/Resources/" + url + ".png");
}

std::shared_ptr<AudioClip> LoadTools::loadResourcesAudio(const std::string& url) {
    return AudioClip::LoadFromFile(Resources::Root() + "/Resources/" + url);
}

void LoadTools::UnloadUnUserSprite(bool) {
    TextureDict.clear();
    Resources::UnloadGroups();
}

void ResourcesLoader::LoadAtlas(const std::string& name) {
    AtlasDic[name] = Resources::LoadSpriteGroup("Atlas/" + name);
}

std::shared_ptr<Sprite> ResourcesLoader::GetSprite(const std::string& atlasName,
                                                   const std::string& spriteName) {
    // A group that failed to load stays as a null entry, so later calls log and return nullptr
    // without reading again until DesAtlas or LoadAtlas is called for that name.
    if (!AtlasDic.count(atlasName)) LoadAtlas(atlasName);
    auto& group = AtlasDic[atlasName];
    if (group && group->Contains(spriteName)) return group->GetSprite(spriteName);
    Tools::Instance().Log("图集" + atlasName + ":" + spriteName + "不存在，请检查！！！");
    return nullptr;
}

void ResourcesLoader::UnloadAtlas() {
    Resources::UnloadGroups();
}
