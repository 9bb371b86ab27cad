#include "platform/render/TextureCache.h"

#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Texture2D.h"
#include "platform/render/PixelOps.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// A variant not drawn for this many frames is dropped (about two seconds at 60 Hz).
constexpr std::uint64_t kVariantIdleFrames = 120;
// Sweeping every few frames is enough; a freed picture's copy may live that much longer.
constexpr std::uint64_t kSweepEvery = 30;
// Sizes kept per copy: a picture shown at a few sizes at once (an icon in a list and enlarged) keeps
// them all without one evicting the other every frame.
constexpr std::size_t kStretchesPerCopy = 4;

std::uint32_t Pack(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}
} // namespace

std::size_t TextureCache::VariantHash::operator()(const VariantKey& k) const {
    std::uint64_t h = k.textureId * 0x9E3779B97F4A7C15ull;
    h ^= (k.textureVersion + 0x632BE59BD9B4E019ull) + (h << 6) + (h >> 2);
    h ^= (reinterpret_cast<std::uintptr_t>(k.material) + k.materialVersion) + (h << 6) + (h >> 2);
    h ^= k.color + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

TextureCache::TextureCache(SDL_Renderer* renderer, bool bakeTint, std::uint32_t format)
    : renderer_(renderer), bakeTint_(bakeTint), format_(format) {}

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [id, b] : base_) {
        DropStretches(b.stretches);
        if (b.texture) SDL_DestroyTexture(b.texture);
    }
    for (auto& [k, v] : variants_) {
        DropStretches(v.stretches);
        if (v.texture) SDL_DestroyTexture(v.texture);
    }
    base_.clear();
    variants_.clear();
    hsvStages_.clear();
}

SDL_Texture* TextureCache::Upload(const std::uint8_t* rgba, int w, int h, SDL_Texture* reuse) {
    SDL_Texture* tex = reuse;
    if (tex) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    if (!tex) tex = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        Log::Error(std::string("renderer: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    const int pitch = w * 4;
    if (format_ == SDL_PIXELFORMAT_ABGR8888) {
        SDL_UpdateTexture(tex, nullptr, rgba, pitch);
    } else {
        std::vector<std::uint8_t> converted(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h));
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, rgba, pitch, format_, converted.data(), pitch);
        SDL_UpdateTexture(tex, nullptr, converted.data(), pitch);
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++uploads_;
    return tex;
}

TextureCache::Drawable TextureCache::Get(const std::shared_ptr<Texture2D>& texture,
                                         const std::shared_ptr<Material>& material, Color color) {
    Drawable out;
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return out;
    const bool hasMaterial = material && material->kind != Material::Kind::Default;
    // Only the colour is baked; its alpha is applied when drawing, with the canvas groups'.
    const Color bake = bakeTint_ ? Color{color.r, color.g, color.b, 255} : Color::White();
    if (!hasMaterial && bake == Color::White()) {
        Base& b = base_[texture->Id()];
        if (!b.texture || b.version != texture->Version()) {
            DropStretches(b.stretches);
            b.source = texture;
            b.version = texture->Version();
            b.texture = Upload(texture->Pixels().data(), texture->Width(), texture->Height(), b.texture);
            b.opaque = PixelOps::IsOpaque(texture->Pixels().data(),
                                          static_cast<std::size_t>(texture->Width()) * texture->Height());
        }
        out.texture = b.texture;
        out.opaque = b.opaque;
        out.colorBaked = bakeTint_;
        if (bakeTint_) out.stretches = &b.stretches;
        return out;
    }
    const VariantKey key{texture->Id(), texture->Version(), hasMaterial ? material->Version() : 0,
                         hasMaterial ? material.get() : nullptr, Pack(bake)};
    auto it = variants_.find(key);
    // The material's address is only a key while that material is alive; a new material at a reused
    // address must not pick up a dead one's copy.
    if (it != variants_.end() && hasMaterial && it->second.material.lock() != material) {
        DropStretches(it->second.stretches);
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        variants_.erase(it);
        it = variants_.end();
    }
    if (it == variants_.end()) {
        // Versions only grow, so a copy made from an older version of this picture or this material is
        // never drawn again: drop it now rather than when it idles out (a slider dragging a filter makes
        // a new copy every frame, each as large as the picture).
        for (auto s = variants_.begin(); s != variants_.end();) {
            const VariantKey& k = s->first;
            const bool stale =
                (k.textureId == key.textureId && k.textureVersion < key.textureVersion) ||
                (key.material && k.material == key.material && k.materialVersion < key.materialVersion);
            if (stale) {
                DropStretches(s->second.stretches);
                if (s->second.texture) SDL_DestroyTexture(s->second.texture);
                s = variants_.erase(s);
            } else {
                ++s;
            }
        }
        std::vector<std::uint8_t> pixels =
            hasMaterial ? MaterialPixels(texture, material) : texture->Pixels();
        const std::size_t n = static_cast<std::size_t>(texture->Width()) * texture->Height();
        PixelOps::Tint(pixels.data(), n, bake);
        Variant v;
        v.source = texture;
        if (hasMaterial) v.material = material;
        v.texture = Upload(pixels.data(), texture->Width(), texture->Height(), nullptr);
        v.opaque = PixelOps::IsOpaque(pixels.data(), n);
        it = variants_.emplace(key, v).first;
    }
    it->second.lastUsed = frame_;
    out.texture = it->second.texture;
    out.opaque = it->second.opaque;
    out.colorBaked = bakeTint_;
    if (bakeTint_) out.stretches = &it->second.stretches;
    return out;
}

void TextureCache::DropStretches(std::vector<Stretch>& list) {
    for (Stretch& s : list) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        stretchBytes_ -= static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4;
    }
    list.clear();
}

std::size_t TextureCache::StretchCount() const {
    std::size_t n = 0;
    for (const auto& [id, b] : base_)
        n += b.stretches.size();
    for (const auto& [k, v] : variants_)
        n += v.stretches.size();
    return n;
}

bool TextureCache::MakeRoom(std::size_t bytes) {
    std::vector<std::pair<std::uint64_t, std::vector<Stretch>*>> idle;
    // Copies drawn last frame are likely drawn again now: freeing them would only trade one copy for
    // another every frame. Then the new one is not made and its picture is drawn with SDL's scaling.
    auto collect = [&](std::vector<Stretch>& list) {
        for (const Stretch& s : list)
            if (s.lastUsed + 1 < frame_) idle.emplace_back(s.lastUsed, &list);
    };
    for (auto& [id, b] : base_)
        collect(b.stretches);
    for (auto& [k, v] : variants_)
        collect(v.stretches);
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [used, list] : idle) {
        if (stretchBytes_ + bytes <= stretchBudget_) break;
        auto s = std::find_if(list->begin(), list->end(),
                              [&used = used](const Stretch& e) { return e.lastUsed == used; });
        if (s == list->end()) continue;
        if (s->texture) SDL_DestroyTexture(s->texture);
        stretchBytes_ -= static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
        list->erase(s);
    }
    return stretchBytes_ + bytes <= stretchBudget_;
}

SDL_Texture* TextureCache::Stretched(const Drawable& d, const SDL_Rect& src, int w, int h, int flip) {
    if (!d.stretches || !d.texture || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return nullptr;
    std::vector<Stretch>& list = *d.stretches;
    for (Stretch& s : list)
        if (s.x == src.x && s.y == src.y && s.sw == src.w && s.sh == src.h && s.w == w && s.h == h &&
            s.flip == flip) {
            s.lastUsed = frame_;
            return s.texture;
        }
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (bytes > stretchBudget_ / 2) return nullptr;
    // The same region at another size not drawn in this frame: the picture was resized, and its old
    // size is not coming back soon (one shown at two sizes at once draws both in every frame).
    for (auto s = list.begin(); s != list.end();) {
        const bool sameRegion =
            s->x == src.x && s->y == src.y && s->sw == src.w && s->sh == src.h && s->flip == flip;
        if (sameRegion && s->lastUsed != frame_) {
            if (s->texture) SDL_DestroyTexture(s->texture);
            stretchBytes_ -= static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
            s = list.erase(s);
        } else {
            ++s;
        }
    }
    if (list.size() >= kStretchesPerCopy) {
        auto oldest = std::min_element(list.begin(), list.end(), [](const Stretch& a, const Stretch& b) {
            return a.lastUsed < b.lastUsed;
        });
        if (oldest->lastUsed == frame_) return nullptr;
        if (oldest->texture) SDL_DestroyTexture(oldest->texture);
        stretchBytes_ -= static_cast<std::size_t>(oldest->w) * static_cast<std::size_t>(oldest->h) * 4;
        list.erase(oldest);
    }
    if (stretchBytes_ + bytes > stretchBudget_ && !MakeRoom(bytes)) return nullptr;
    SDL_Texture* out = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    // Drawn into a target of its own, then everything the caller had set is put back.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer_, &clip);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(d.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(d.texture, &a);
    SDL_GetTextureBlendMode(d.texture, &blend);
    SDL_SetTextureColorMod(d.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(d.texture, 255);
    SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_NONE);
    bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        const SDL_Rect dst{0, 0, w, h};
        ok = (flip == FlipNone ? SDL_RenderCopy(renderer_, d.texture, &src, &dst)
                               : SDL_RenderCopyEx(renderer_, d.texture, &src, &dst, 0, nullptr,
                                                  static_cast<SDL_RendererFlip>(flip))) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureColorMod(d.texture, r, g, b);
    SDL_SetTextureAlphaMod(d.texture, a);
    SDL_SetTextureBlendMode(d.texture, blend);
    if (!ok) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    list.push_back({src.x, src.y, src.w, src.h, w, h, flip, out, frame_});
    stretchBytes_ += bytes;
    ++stretchesMade_;
    return out;
}

std::vector<std::uint8_t> TextureCache::MaterialPixels(const std::shared_ptr<Texture2D>& texture,
                                                       const std::shared_ptr<Material>& material) {
    const std::size_t n = static_cast<std::size_t>(texture->Width()) * texture->Height();
    if (material->kind != Material::Kind::HsvAdjust) {
        std::vector<std::uint8_t> pixels = texture->Pixels();
        PixelOps::ApplyMaterial(pixels.data(), n, material.get());
        return pixels;
    }
    // Colour first (the costly part, kept), then the alpha adjust on a copy: the same result as the
    // adjustment in one pass, since the alpha adjust reads only the picture's own alpha.
    const Vector4 adjust = material->GetVector(Material::kHsvProperty);
    const Vector4 colour{adjust.x, adjust.y, adjust.z, 0};
    HsvStage& stage = hsvStages_[material.get()];
    if (stage.material.lock() != material || stage.textureId != texture->Id() ||
        stage.textureVersion != texture->Version() || !(stage.colourAdjust == colour)) {
        stage.material = material;
        stage.textureId = texture->Id();
        stage.textureVersion = texture->Version();
        stage.colourAdjust = colour;
        stage.pixels = texture->Pixels();
        PixelOps::HsvAdjust(stage.pixels.data(), n, colour);
        ++hsvColourPasses_;
    }
    std::vector<std::uint8_t> pixels = stage.pixels;
    PixelOps::AddAlpha(pixels.data(), n, adjust.w);
    return pixels;
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    auto sweepStretches = [&](std::vector<Stretch>& list) {
        for (auto s = list.begin(); s != list.end();) {
            if (frame_ - s->lastUsed > kVariantIdleFrames) {
                if (s->texture) SDL_DestroyTexture(s->texture);
                stretchBytes_ -= static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4;
                s = list.erase(s);
            } else {
                ++s;
            }
        }
    };
    for (auto it = base_.begin(); it != base_.end();) {
        if (it->second.source.expired()) {
            DropStretches(it->second.stretches);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = base_.erase(it);
        } else {
            sweepStretches(it->second.stretches);
            ++it;
        }
    }
    for (auto it = hsvStages_.begin(); it != hsvStages_.end();)
        it = it->second.material.expired() ? hsvStages_.erase(it) : std::next(it);
    for (auto it = variants_.begin(); it != variants_.end();) {
        const Variant& v = it->second;
        const bool materialGone = it->first.material && v.material.expired();
        if (v.source.expired() || materialGone || frame_ - v.lastUsed > kVariantIdleFrames) {
            DropStretches(it->second.stretches);
            if (v.texture) SDL_DestroyTexture(v.texture);
            it = variants_.erase(it);
        } else {
            sweepStretches(it->second.stretches);
            ++it;
        }
    }
}
