#pragma once
// GPU copies of the pictures the renderer draws. A texture is uploaded once and again only when its
// Version() changes; its copy is dropped once nothing else holds the picture. Tinted and material
// copies ("variants") are computed on the CPU and cached by texture id and version, material and
// version, and tint colour, so the steady state draws plain copies with no colour modulation (which
// SDL's software renderer does about ten times slower than a plain blit). Variants unused for a while
// are dropped, so a colour tween does not pile them up; a copy of an older version of a picture or a
// material is dropped as soon as the new version's copy is made. An HSV-adjust material also keeps its
// picture with only the colour adjusted (x, y, z), so a change of the alpha adjust alone (a filter's
// strength slider) redoes only the alpha: one extra copy of the picture per such material in use.
//
// Software rendering also keeps stretched copies: a region of a copy resized (and mirrored) to the
// whole pixels it is drawn at, made once by SDL's unblended stretch, so that drawing it is a plain
// blit rather than SDL's blended scaling, which is many times slower. They belong to the copy they were
// made from (they go when it goes or changes), a copy keeps a few sizes, a new size of a region replaces
// the sizes of that region not drawn in the same frame, idle ones are dropped like idle variants, and all of
// them together stay within a byte budget (the renderer sets it from its target size); past it, the caller
// draws with SDL's scaling.
#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
class Texture2D;
struct Material;

class TextureCache {
    struct Stretch;

public:
    struct Drawable {
        SDL_Texture* texture = nullptr;
        bool opaque = false;     // every pixel fully opaque (a blend-free copy is enough)
        bool colorBaked = false; // the tint's colour (not its alpha) is already in the pixels
        // The stretched copies of this copy (nullptr: it cannot have any, as a rendered text).
        std::vector<Stretch>* stretches = nullptr;
    };
    // SDL_RendererFlip values.
    enum Flip { FlipNone = 0, FlipHorizontal = 1, FlipVertical = 2 };

    // `bakeTint`: compute tinted copies on the CPU instead of using SDL colour modulation.
    // `format`: the SDL pixel format textures are created in (the target's, for fast blits).
    TextureCache(SDL_Renderer* renderer, bool bakeTint, std::uint32_t format);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The copy to draw for `texture` with `material` (may be null) and tint `color`.
    Drawable Get(const std::shared_ptr<Texture2D>& texture, const std::shared_ptr<Material>& material,
                 Color color);

    // `src` (texels) of `d` resized to w x h pixels and mirrored by `flip`, or nullptr when `d` has no
    // stretched copies, the size is unreasonable or the budget is spent. Valid until EndFrame.
    SDL_Texture* Stretched(const Drawable& d, const SDL_Rect& src, int w, int h, int flip);
    void SetStretchBudget(std::size_t bytes) { stretchBudget_ = bytes; }

    // Called once per frame: drops copies of freed textures and long-unused variants.
    void EndFrame();
    void Clear();

    std::uint64_t Uploads() const { return uploads_; }
    // How many times an HSV material's colour adjustment was computed over a whole picture.
    std::uint64_t HsvColourPasses() const { return hsvColourPasses_; }
    std::size_t BaseCount() const { return base_.size(); }
    std::size_t VariantCount() const { return variants_.size(); }
    std::size_t StretchCount() const;
    std::size_t StretchBytes() const { return stretchBytes_; }
    // How many stretched copies were made.
    std::uint64_t StretchesMade() const { return stretchesMade_; }

private:
    struct Stretch {
        int x = 0, y = 0, sw = 0, sh = 0, w = 0, h = 0, flip = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct Base {
        std::weak_ptr<Texture2D> source;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::vector<Stretch> stretches;
    };
    struct VariantKey {
        std::uint64_t textureId, textureVersion, materialVersion;
        const Material* material;
        std::uint32_t color;
        bool operator==(const VariantKey&) const = default;
    };
    struct VariantHash {
        std::size_t operator()(const VariantKey& k) const;
    };
    struct Variant {
        std::weak_ptr<Texture2D> source;
        std::weak_ptr<Material> material;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::uint64_t lastUsed = 0;
        std::vector<Stretch> stretches;
    };

    // A picture with an HSV material's colour part applied (its alpha untouched), per material.
    struct HsvStage {
        std::weak_ptr<Material> material;
        std::uint64_t textureId = 0, textureVersion = 0;
        Vector4 colourAdjust;
        std::vector<std::uint8_t> pixels;
    };

    SDL_Texture* Upload(const std::uint8_t* rgba, int w, int h, SDL_Texture* reuse);
    void DropStretches(std::vector<Stretch>& list);
    // Frees stretched copies not drawn this frame or the last, least recently used first, until `bytes`
    // more fit.
    bool MakeRoom(std::size_t bytes);
    std::vector<std::uint8_t> MaterialPixels(const std::shared_ptr<Texture2D>& texture,
                                             const std::shared_ptr<Material>& material);

    SDL_Renderer* renderer_;
    bool bakeTint_;
    std::uint32_t format_;
    std::unordered_map<std::uint64_t, Base> base_;
    std::unordered_map<VariantKey, Variant, VariantHash> variants_;
    std::unordered_map<const Material*, HsvStage> hsvStages_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
    std::uint64_t hsvColourPasses_ = 0;
    std::size_t stretchBudget_ = 64u << 20;
    std::size_t stretchBytes_ = 0;
    std::uint64_t stretchesMade_ = 0;
};
