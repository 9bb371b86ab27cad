#pragma once
// Loads picture files of the private data folder (saved works' pictures) into raw images, keeping each
// picture once loaded; and plain loads of built-in pictures and sounds.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class AudioClip;
class RawImage;
class Texture2D;

ZD_ENUM(LoadType, int, Sprite = 0, AudioClip = 1)

class LoadTools : public SingleTon<LoadTools> {
public:
    using LoadType = ::LoadType;

    std::map<std::string, std::shared_ptr<Texture2D>> TextureDict;

    // Shows the picture file `url` (relative to the private data folder) in `targetImg`: at once when it
    // was loaded before, else from a routine on the launcher. `width` and `height` are not used. A file
    // that cannot be read is logged ("LoadWebImg fail  url:" and its address); nothing is cached and
    // `action` is not called. Names that leave the data folder (absolute, "..") are refused the same way.
    void LoadWebImg(const std::string& url, int width, int height, RawImage* targetImg,
                    std::function<void()> action = {});
    // "file://" + the private data folder + "/".
    std::string getWebPath() const;
    std::shared_ptr<Texture2D> loadResourcesSp(const std::string& url);
    std::shared_ptr<AudioClip> loadResourcesAudio(const std::string& url);
    void UnloadUnUserSprite(bool UnloadAll);

    // Sets the picture on the element, sizes the element to the picture, then calls `action`.
    static void setSprite(RawImage* targetImg, const std::shared_ptr<Texture2D>& texture,
                          const std::function<void()>& action);
};

// The older atlas loader (atlas name -> its pictures); nothing in the app uses it.
class ResourcesLoader : public SingleTon<ResourcesLoader> {
public:
    void LoadAtlas(const std::string& name);
    std::shared_ptr<struct Sprite> GetSprite(const std::string& atlasName, const std::string& spriteName);
    void DesAtlas(const std::string& atlasName) { AtlasDic.erase(atlasName); }
    void UnloadAtlas();
    std::map<std::string, std::shared_ptr<class SpriteGroup>> AtlasDic;
};
