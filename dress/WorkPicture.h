#pragma once
// Pictures of a saved work drawn off-screen, whatever the window: the 1080 x 1080 avatar canvas scaled to
// `size` x `size` pixels, drawn by the renderer the screens use (its software off-screen target), so a
// small window still exports full resolution and the command line matches the app pixel for pixel.
//
// The filter is the save window's overlay: a white picture over the avatar with the HSV adjustment of
// DressData::FilterVecList[filter], its alpha part set from the slider value as the window does
// (w = strength * 0.2 - 1; filter 0 is neutral and draws nothing). Mirroring flips the avatar and gives
// the bubble the same scale, so its text still reads (BodyItem::FilpCallBack).
//
// Transparent pictures leave out the Background category and the backdrop; pixels nothing is drawn on
// have alpha 0, the rest straight (not premultiplied) alpha, and the filter tints only what is drawn
// (as the overlay does where the avatar is opaque). Opaque pictures have the save window's backdrop.
//
// Needs the catalogue (DressData::Init) and the loader (LoaderManager) the avatar's parts come from.
// One object draws many works: the renderer and the canvas are kept, and so are the pictures of the
// works drawn last (up to kHeldBytes of pixels, the least recently drawn let go first), so an export of
// every work decodes each part's picture about once. Main thread only.
#include "dress/AvatarDressData.h"
#include "platform/core/Math.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

class GameObject;
class Image;
class Renderer;
class Scene;
struct Sprite;
class Texture2D;

struct WorkPictureOptions {
    // The picture's side in pixels (kMinSize .. kMaxSize).
    int size = 1080;
    bool transparent = false;
    // An index of DressData::FilterVecList and the slider's value.
    int filter = 0;
    float strength = 1;
    bool mirror = false;
};

class WorkPicture {
public:
    static constexpr int kCanvasSize = 1080;
    static constexpr int kMinSize = 16;
    static constexpr int kMaxSize = 4096;
    // The backdrop of opaque pictures: the colour of the save window's square behind the avatar.
    static constexpr Color kBackdrop{0xFF, 0xEF, 0xF3, 0xFF};
    // About the whole shipped catalogue decoded.
    static constexpr std::size_t kHeldBytes = 128u << 20;

    WorkPicture();
    ~WorkPicture();
    WorkPicture(const WorkPicture&) = delete;
    WorkPicture& operator=(const WorkPicture&) = delete;

    // The picture of the record; nullptr with a one-line reason for bad options or a renderer that
    // cannot be made.
    std::shared_ptr<Texture2D> Render(const AvatarDressData& record, const WorkPictureOptions& options,
                                      std::string* error = nullptr);

    // The overlay's "_HSVAAdjust" for a filter and a slider value (filter 0: fully transparent).
    static Vector4 FilterVector(int filter, float strength);
    // Why the options cannot be drawn, or "" when they can.
    static std::string CheckOptions(const WorkPictureOptions& options);

private:
    bool Prepare(int size, std::string* error);
    // Keeps the pictures the view shows decoded for the next works.
    void Hold(const GameObject& view);

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Renderer> renderer_;
    GameObject* canvas_ = nullptr;
    GameObject* holder_ = nullptr; // the avatar's parent, mirrored
    Image* overlay_ = nullptr;
    int size_ = 0;
    std::list<std::shared_ptr<Sprite>> held_; // most recently drawn first
    std::unordered_map<const Sprite*, std::list<std::shared_ptr<Sprite>>::iterator> heldAt_;
    std::size_t heldBytes_ = 0;
};
