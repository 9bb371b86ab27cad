#pragma once
// Draws the UI of a scene with SDL_Renderer, to a window or to an off-screen target, with the same
// code. Each root canvas (Canvas::SortedCanvases) is drawn parent before children, siblings in order,
// using the world transforms Layout::Resolve stored (call it first, with Measurer(); the app host does).
// Each graphic's draw list (Graphic::FillDrawList: quads of colour, texels or text runs) is mapped
// through its world transform and submitted; what the quads mean is the graphics' business. Quads are
// tinted by colour multiply; alpha is the colour's alpha times the canvas groups'; masks clip
// their children to their rectangle; rotation and negative scale (mirroring) are honoured; materials (grey,
// HSV adjust) draw from a cached copy of the texture. Pictures are uploaded once and texts rendered once
// (see TextureCache, TextRenderer); Stats() counts both so a steady frame can be checked to do neither.
//
// Backends: a window uses SDL's accelerated renderer. Off-screen drawing uses SDL's software renderer on
// a surface of its own (no display or video driver needed): measured on this kind of machine it draws the
// dress screen's worst case faster than the GLES2 renderer on Mesa's CPU rasteriser once tinted copies are
// cached, and it needs no EGL. Gles2 is kept selectable (SDL_VIDEODRIVER=offscreen) for comparison.
// Main thread only.
#include "platform/core/Math.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/LayerCache.h"
#include "platform/resources/PngCodec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GameObject;
class InputField;
class Mask;
class Scene;
class Texture2D;
class TextureCache;
class TextMeasurer;
class TextRenderer;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

enum class RenderBackend { Software, Gles2, Window };

class Renderer {
public:
    struct Stats {
        std::uint64_t frames = 0;
        std::uint64_t textureUploads = 0; // pictures and tinted/material copies sent to the renderer
        std::uint64_t textRenders = 0;    // texts rasterised by the font engine
        std::uint64_t drawCalls = 0;
        std::uint64_t layerComposes = 0;   // unchanged subtrees composed into a cached layer
        std::uint64_t clearsSkipped = 0;   // frames whose first draw covered the whole target opaquely
        std::uint64_t stretches = 0;       // resized or mirrored copies made (see TextureCache)
        std::uint64_t framesUnchanged = 0; // frames in which nothing changed, so nothing was drawn
    };

    // An off-screen target of w x h pixels. Gles2 needs the `offscreen` video driver; when it cannot be
    // had, the software renderer is used (and logged). Returns nullptr (logged) when nothing works.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height,
                                                     RenderBackend backend = RenderBackend::Software);
    // A resizable window of w x h pixels with the accelerated renderer (software if there is none).
    static std::unique_ptr<Renderer> CreateWindow(const std::string& title, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend Backend() const { return backend_; }
    SDL_Window* Window() const { return window_; }
    // The drawing size in pixels (screen points).
    Vector2 ScreenSize() const;
    // What layout measures texts with so they fit what this renderer draws: the real fonts (the
    // estimate if they cannot be loaded). Valid as long as the renderer, across Resize too.
    const TextMeasurer& Measurer() const;
    // Off-screen only: a new target size. Returns false (logged) for a bad size.
    bool Resize(int width, int height);

    // Window only: the window's drawable size in pixels, now.
    Vector2 OutputSize() const;
    // Window only: frames are drawn at the size of `frame` (window pixels, origin bottom-left, y up)
    // and shown in that rectangle of the window, the rest of the window filled with `bars`
    // (pillar- or letterbox). ScreenSize() is then the frame's size. An empty rectangle (the default)
    // uses the whole window.
    void SetFrameRect(Rect frame, Color bars);
    void SetClearColor(Color c) { clear_ = c; }
    // Cached layers for unchanged subtrees (on by default for software rendering; see below).
    void SetLayerCaching(bool on);
    bool LayerCaching() const { return layerCache_; }

    // Draws every root canvas of the scene into a fresh frame.
    void Draw(const Scene& scene);
    // Draws one tree (rooted at a canvas) into a fresh frame; for tools and tests.
    void DrawTree(GameObject& root);
    // Window: shows the frame drawn last. Off-screen: nothing.
    void Present();

    // The pixels of `screenRect` (screen points, y up, clipped to the target) of the frame drawn last,
    // as a picture with rows top to bottom: (int)width x (int)height pixels starting at the pixel of the
    // bottom-left corner. Rgb makes every pixel opaque. nullptr (logged) when the rectangle is empty or
    // misses the target.
    std::shared_ptr<Texture2D> Capture(Rect screenRect, PngChannels channels = PngChannels::Rgba);

    Stats GetStats() const;
    TextRenderer& Texts() { return *text_; }
    TextureCache& Textures() { return *textures_; }

private:
    Renderer() = default;
    bool Init(RenderBackend backend, int width, int height);
    void BeginFrame();
    void EndFrame();
    // Called before anything is drawn: the first draw into the frame clears it first, unless that draw
    // (`area` in target pixels, `opaque`: written without blending) covers the whole target.
    void BeforeDraw(const SDL_Rect* area, bool opaque);
    void UpdateStretchBudget();
    void DrawRoots(const std::vector<GameObject*>& roots);
    void DrawCanvas(GameObject& root);
    struct Walk;
    static constexpr std::size_t kAllChildren = static_cast<std::size_t>(-1);
    // Draws `go` with its children [0, childEnd) (all of them, and its caret, by default).
    void DrawNode(GameObject& go, const Walk& parent, bool isStart, bool bypassCache,
                  std::size_t childEnd = kAllChildren);
    void DrawChildren(GameObject& go, Walk walk, const Walk& parent, const Mask* mask, std::size_t begin,
                      std::size_t end);
    void DrawCaret(const InputField& field, float alpha);

    // Unchanged subtrees of many graphics are drawn from cached layers (see LayerCache).
    using NodeSignature = LayerCache::NodeSignature;
    // `clip`: the world rectangle the masks above `go` leave (nullptr: none).
    NodeSignature Signature(GameObject& go, float alpha, bool isStart, const Rect* clip);
    bool DrawCached(GameObject& go, const Walk& parent);
    // Draws the cached prefix of `go` (its own graphics and its first children) if it has a stable one;
    // returns how many children it covers (0: none, draw the node normally).
    std::size_t DrawCachedPrefix(GameObject& go, const Walk& parent);
    bool ComposeLayer(GameObject& go, const Walk& parent, LayerCache::Layer& e, const Rect& bounds,
                      std::size_t childEnd);
    void BlitLayer(const LayerCache::Layer& e);
    void ClearLayers();
    bool layerCache_ = false;
    bool composing_ = false;
    bool clearPending_ = false;
    float originX_ = 0, originY_ = 0;
    LayerCache layers_;

    // With cached layers, a frame redraws only the pixels of what changed since the frame before (the
    // target keeps the rest). Signature records what each node draws; DrawRoots clips to the damage.
    DamageTracker damage_;
    std::uint64_t drawOrder_ = 0;
    bool frameClipped_ = false;
    // False while walking an unchanged frame: nothing is drawn into the target (layers still compose).
    bool submit_ = true;
    bool Submitting() const { return submit_ || composing_; }
    DamageTracker::PixelRect frameClipPixels_;
    SDL_Rect FrameClip() const;

    RenderBackend backend_ = RenderBackend::Software;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // software off-screen target
    SDL_Texture* target_ = nullptr;  // window / GLES2 frame, read by Capture
    int width_ = 0, height_ = 0;
    bool ownsVideo_ = false;
    Color clear_{0, 0, 0, 255};
    Rect frameRect_; // SetFrameRect
    Color barColor_{0, 0, 0, 255};
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
    struct FontMeasurer;
    std::unique_ptr<FontMeasurer> measurer_;
    struct RunRaster;
    std::unique_ptr<RunRaster> raster_;
    std::uint64_t pass_ = 0; // the drawing pass of graphics' draw lists (see Graphic::DrawListFor)
    Stats stats_;
    friend struct GraphicDrawer;
};
