#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/render/PixelOps.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kMaxSide = 16384;

// How a world transform maps a local rectangle to the screen: rotation, scale and mirroring.
struct Placement {
    float sx = 1, sy = 1; // scale along the local axes (sy < 0: mirrored)
    float degrees = 0;    // counter-clockwise, y up
    bool axisAligned = true;
};

Placement Decompose(const Affine2D& m) {
    Placement p;
    p.axisAligned = m.IsAxisAligned();
    if (p.axisAligned) {
        p.sx = m.a;
        p.sy = m.d;
        return p;
    }
    p.sx = std::hypot(m.a, m.b);
    p.degrees = std::atan2(m.b, m.a) * 180.0f / kPi;
    p.sy = p.sx > 0 ? m.Determinant() / p.sx : 0;
    return p;
}

int TtfStyle(FontStyle s) {
    switch (s) {
    case FontStyle::Normal:
        return 0;
    case FontStyle::Bold:
        return 1; // TTF_STYLE_BOLD
    case FontStyle::Italic:
        return 2; // TTF_STYLE_ITALIC
    case FontStyle::BoldAndItalic:
        return 3;
    }
    return 0;
}

TextRenderer::LineAlign LineAlignOf(TextRun::LineAlign a) {
    return a == TextRun::LineAlign::Left    ? TextRenderer::LineAlign::Left
           : a == TextRun::LineAlign::Right ? TextRenderer::LineAlign::Right
                                            : TextRenderer::LineAlign::Center;
}

SDL_Rect Texels(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

// Glyphs are one colour with coverage in alpha, so a material on a text acts on that colour.
Color RunColor(const DrawQuad& q) {
    if (!q.material || q.material->kind == Material::Kind::Default) return q.color;
    std::uint8_t one[4] = {q.color.r, q.color.g, q.color.b, 255};
    PixelOps::ApplyMaterial(one, 1, q.material.get());
    return {one[0], one[1], one[2],
            static_cast<std::uint8_t>((static_cast<unsigned>(q.color.a) * one[3] + 127) / 255)};
}
} // namespace

// Text sizes for layout, measured with the real font at the layout size. Layout asks every frame, so
// answers are remembered (a bounded table, emptied when full).
// It reads the renderer's current text renderer, so it stays valid when Resize makes that again.
struct Renderer::FontMeasurer final : TextMeasurer {
    explicit FontMeasurer(const std::unique_ptr<TextRenderer>& t) : renderer(t) {}
    Vector2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const override {
        if (!renderer || !renderer->Available()) return Text::EstimateSize(utf8, style, wrapWidth);
        const int wrap = wrapWidth > 0 ? static_cast<int>(wrapWidth) : 0;
        std::string key(utf8);
        key.push_back('\x1f');
        key.append(std::to_string(style.fontSize)).push_back(',');
        key.append(std::to_string(wrap)).push_back(',');
        key.append(std::to_string(static_cast<int>(style.fontStyle))).push_back(',');
        key.append(std::to_string(style.lineSpacing));
        if (auto it = known.find(key); it != known.end()) return it->second;
        TextRenderer& text = *renderer;
        Vector2 size = text.Measure(std::string(utf8), style.fontSize, wrap, TtfStyle(style.fontStyle));
        if (style.lineSpacing != 1 && size.y > 0) {
            const float line = static_cast<float>(text.LineHeight(style.fontSize));
            const float lines = std::round(size.y / line);
            size.y = line + (lines - 1) * line * style.lineSpacing;
        }
        if (known.size() >= kMaxKnown) known.clear();
        known.emplace(std::move(key), size);
        return size;
    }
    static constexpr std::size_t kMaxKnown = 4096;
    const std::unique_ptr<TextRenderer>& renderer;
    mutable std::unordered_map<std::string, Vector2> known;
};

// Places texts for their draw lists with the pixels this renderer's font engine makes of them.
struct Renderer::RunRaster final : TextRaster {
    explicit RunRaster(const std::unique_ptr<TextRenderer>& t) : renderer(t) {}
    bool Available() const override { return renderer && renderer->Available(); }
    Vector2 RunSize(const DrawQuad& q) override {
        const TextRenderer::Rendered r = Render(*renderer, q);
        return r.texture ? Vector2{static_cast<float>(r.width), static_cast<float>(r.height)} : Vector2{};
    }
    int LineHeight(int pixelSize) override { return renderer->LineHeight(pixelSize); }
    static TextRenderer::Rendered Render(TextRenderer& text, const DrawQuad& q, Color* drawn = nullptr) {
        const Color c = RunColor(q);
        if (drawn) *drawn = c;
        return text.Get(q.run.text, q.run.pixelSize, Color{c.r, c.g, c.b, 255}, q.run.wrapWidth,
                        LineAlignOf(q.run.align), q.run.style);
    }
    const std::unique_ptr<TextRenderer>& renderer;
};

struct Renderer::Walk {
    float alpha = 1;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
};

// Draws one graphic: holds the per-draw state and the screen mapping.
struct GraphicDrawer {
    Renderer& r;
    SDL_Renderer* sdl;
    float height;
    const Affine2D& world;
    float ox = 0, oy = 0; // the drawing target's top-left corner on the screen (a cached layer's)

    SDL_FPoint ToScreen(Vector2 local) const {
        const Vector2 w = world.Apply(local);
        return {w.x - ox, height - w.y - oy};
    }

    // The 0..255 opacity a draw in colour `c` at the canvas groups' `alpha` is blended with.
    static Uint8 Opacity(Color c, float alpha) {
        return static_cast<Uint8>(std::clamp(c.a / 255.0f * alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    }

    // Sets the colour and alpha modulation of `tex` (a copy drawn for `d`); true when the draw then
    // needs no blending (it writes every pixel it covers, opaque).
    bool SetColor(SDL_Texture* tex, const TextureCache::Drawable& d, Color c, float alpha) {
        const Uint8 a = Opacity(c, alpha);
        if (d.colorBaked)
            SDL_SetTextureColorMod(tex, 255, 255, 255);
        else
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, a);
        // An opaque picture drawn at full opacity needs no blending: a plain copy is much faster.
        const bool plain = d.opaque && a == 255;
        SDL_SetTextureBlendMode(tex, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return plain;
    }

    // The whole pixels SDL fills for a local rectangle drawn axis-aligned: it truncates the screen
    // rectangle's position and size. A size within half a pixel of `texels` (a text rendered for its
    // scale, a picture at its own size give or take rounding) is taken as that size, drawn unscaled.
    SDL_Rect Pixels(Rect local, int texelsW, int texelsH) const {
        const SDL_FPoint a = ToScreen({local.x, local.y}), b = ToScreen({local.xMax(), local.yMax()});
        const float x = std::min(a.x, b.x), y = std::min(a.y, b.y), w = std::fabs(b.x - a.x),
                    h = std::fabs(b.y - a.y);
        SDL_Rect px{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
        if (std::lround(w) == texelsW) px.w = texelsW;
        if (std::lround(h) == texelsH) px.h = texelsH;
        return px;
    }

    // Draws `src` (texels, top-left origin) of the copy `d` into the local rectangle `dst` (y up) in
    // colour `c` at `alpha`. `whole` and `wholeSrc`, when given, are the rectangle and texels of the
    // entire picture `src` and `dst` are a part of (a fill): a resized copy is made of the entire
    // picture, so that a fill moving over it draws parts of one copy.
    void Quad(const TextureCache::Drawable& d, Color c, float alpha, SDL_Rect src, Rect dst,
              const Rect* whole = nullptr, const SDL_Rect* wholeSrc = nullptr) {
        const Placement p = Decompose(world);
        if (!r.Submitting()) return;
        // A picture faded out (a toggle's cross-faded check, a hidden dimmer) blends nothing: the
        // software renderer would still walk every pixel it covers.
        if (Opacity(c, alpha) == 0) return;
        if (p.sx == 0 || p.sy == 0 || dst.width <= 0 || dst.height <= 0 || src.w <= 0 || src.h <= 0) return;
        int flip = SDL_FLIP_NONE;
        if (p.sx < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (p.sy < 0) flip |= SDL_FLIP_VERTICAL;
        if (!p.axisAligned) {
            const SDL_FPoint c0 = ToScreen(dst.center());
            const float w = dst.width * std::fabs(p.sx), h = dst.height * std::fabs(p.sy);
            const SDL_FRect out{c0.x - w / 2, c0.y - h / 2, w, h};
            SetColor(d.texture, d, c, alpha);
            r.BeforeDraw(nullptr, false);
            ++r.stats_.drawCalls;
            SDL_RenderCopyExF(sdl, d.texture, &src, &out, -p.degrees, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            return;
        }
        SDL_Rect px = Pixels(dst, src.w, src.h);
        if (px.w <= 0 || px.h <= 0) return;
        SDL_Texture* tex = d.texture;
        SDL_Rect from = src;
        if (px.w != src.w || px.h != src.h || flip != SDL_FLIP_NONE) {
            // SDL's software renderer scales and mirrors far slower than it copies: draw from a copy
            // stretched and mirrored to the drawn pixels once.
            const SDL_Rect allSrc = wholeSrc ? *wholeSrc : src;
            const SDL_Rect all = whole ? Pixels(*whole, allSrc.w, allSrc.h) : px;
            if (SDL_Texture* st = r.textures_->Stretched(d, allSrc, all.w, all.h, flip)) {
                SDL_Rect part{px.x - all.x, px.y - all.y, px.w, px.h};
                const SDL_Rect bounds{0, 0, all.w, all.h};
                if (!SDL_IntersectRect(&part, &bounds, &part)) return;
                px = {all.x + part.x, all.y + part.y, part.w, part.h};
                tex = st;
                from = part;
                flip = SDL_FLIP_NONE;
            }
        }
        const bool plain = SetColor(tex, d, c, alpha);
        r.BeforeDraw(&px, plain);
        ++r.stats_.drawCalls;
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(sdl, tex, &from, &px);
        else
            SDL_RenderCopyEx(sdl, tex, &from, &px, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    // A filled polygon (a fan around points[0]) with optional texture coordinates (0..1, top-left).
    void Fan(SDL_Texture* tex, const std::vector<Vector2>& local, const std::vector<SDL_FPoint>& uv,
             SDL_Color color) {
        if (local.size() < 3 || !r.Submitting()) return;
        std::vector<SDL_Vertex> verts(local.size());
        for (std::size_t i = 0; i < local.size(); ++i) {
            verts[i].position = ToScreen(local[i]);
            verts[i].color = color;
            verts[i].tex_coord = tex ? uv[i] : SDL_FPoint{0, 0};
        }
        std::vector<int> indices;
        for (std::size_t i = 1; i + 1 < local.size(); ++i) {
            indices.push_back(0);
            indices.push_back(static_cast<int>(i));
            indices.push_back(static_cast<int>(i + 1));
        }
        r.BeforeDraw(nullptr, false);
        ++r.stats_.drawCalls;
        SDL_RenderGeometry(sdl, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // Draws one quad of a graphic's draw list at `alpha` (the canvas groups').
    void Submit(const DrawQuad& q, float alpha) {
        switch (q.source) {
        case DrawQuad::Source::Solid:
            SolidRect(q.local, q.color, alpha);
            return;
        case DrawQuad::Source::Texture: {
            if (!q.texture) return;
            const auto drawable = r.textures_->Get(q.texture, q.material, q.color);
            if (!drawable.texture) return;
            const SDL_Rect src = Texels(q.texels);
            if (!q.fan.empty()) {
                TexturedFan(drawable, q, alpha);
            } else if (q.part) {
                const SDL_Rect wholeSrc = Texels(q.pictureTexels);
                Quad(drawable, q.color, alpha, src, q.local, &q.picture, &wholeSrc);
            } else {
                Quad(drawable, q.color, alpha, src, q.local);
            }
            return;
        }
        case DrawQuad::Source::Text: {
            Color color;
            const TextRenderer::Rendered rendered = Renderer::RunRaster::Render(*r.text_, q, &color);
            if (!rendered.texture) return;
            Quad(TextureCache::Drawable{rendered.texture, false, true}, color, alpha, Texels(q.texels),
                 q.local);
            return;
        }
        }
    }

    void TexturedFan(const TextureCache::Drawable& drawable, const DrawQuad& q, float alpha) {
        int tw = 0, th = 0;
        SDL_QueryTexture(drawable.texture, nullptr, nullptr, &tw, &th);
        uv.clear();
        for (const Vector2& t : q.fanTexels)
            uv.push_back({t.x / tw, t.y / th});
        const Color color = q.color;
        Uint8 cr = 255, cg = 255, cb = 255;
        if (!drawable.colorBaked) cr = color.r, cg = color.g, cb = color.b;
        const Uint8 a = Opacity(color, alpha);
        if (a == 0) return;
        SDL_SetTextureColorMod(drawable.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawable.texture, 255);
        SDL_SetTextureBlendMode(drawable.texture, SDL_BLENDMODE_BLEND);
        Fan(drawable.texture, q.fan, uv, SDL_Color{cr, cg, cb, a});
    }
    std::vector<SDL_FPoint> uv;

    void SolidRect(Rect dst, Color c, float alpha) {
        const Uint8 a = Opacity(c, alpha);
        if (a == 0 || dst.width <= 0 || dst.height <= 0 || !r.Submitting()) return;
        if (world.IsAxisAligned()) {
            const SDL_FPoint p0 = ToScreen({dst.x, dst.y}), p1 = ToScreen({dst.xMax(), dst.yMax()});
            const SDL_FRect out{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                                std::fabs(p1.y - p0.y)};
            const SDL_Rect px{static_cast<int>(out.x), static_cast<int>(out.y), static_cast<int>(out.w),
                              static_cast<int>(out.h)};
            r.BeforeDraw(&px, a == 255);
            SDL_SetRenderDrawBlendMode(sdl, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, a);
            ++r.stats_.drawCalls;
            SDL_RenderFillRectF(sdl, &out);
            return;
        }
        Fan(nullptr, {{dst.x, dst.y}, {dst.x, dst.yMax()}, {dst.xMax(), dst.yMax()}, {dst.xMax(), dst.y}}, {},
            SDL_Color{c.r, c.g, c.b, a});
    }
};

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height, RenderBackend backend) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (backend == RenderBackend::Window) backend = RenderBackend::Software;
    if (!r->Init(backend, width, height)) {
        if (backend != RenderBackend::Gles2) return nullptr;
        Log::Warning("renderer: GLES2 off-screen target unavailable, using the software renderer");
        r.reset(new Renderer());
        if (!r->Init(RenderBackend::Software, width, height)) return nullptr;
    }
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateWindow(const std::string& title, int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("renderer: bad window size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("renderer: no video: ") + SDL_GetError());
            return nullptr;
        }
        r->ownsVideo_ = true;
    }
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    if (!r->window_) {
        Log::Error(std::string("renderer: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    r->backend_ = RenderBackend::Window;
    for (Uint32 flags : {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
                         SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE}) {
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, flags);
        if (r->renderer_) break;
    }
    if (!r->renderer_) {
        Log::Error(std::string("renderer: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r->renderer_, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const Uint32 format =
        software ? SDL_GetWindowPixelFormat(r->window_) : static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888);
    r->textures_ = std::make_unique<TextureCache>(r->renderer_, software, format);
    r->layerCache_ = software;
    r->text_ = std::make_unique<TextRenderer>(r->renderer_);
    r->measurer_ = std::make_unique<FontMeasurer>(r->text_);
    r->raster_ = std::make_unique<RunRaster>(r->text_);
    SDL_GetRendererOutputSize(r->renderer_, &r->width_, &r->height_);
    r->UpdateStretchBudget();
    return r;
}

bool Renderer::Init(RenderBackend backend, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("renderer: bad target size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    backend_ = backend;
    width_ = width;
    height_ = height;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    bool bake = true;
    if (backend == RenderBackend::Software) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (!surface_) {
            Log::Error(std::string("renderer: cannot make a target surface: ") + SDL_GetError());
            return false;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
            ownsVideo_ = true;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string(driver) != "offscreen") return false;
        window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return false;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        format = SDL_PIXELFORMAT_ABGR8888;
        bake = false;
    }
    if (!renderer_) {
        Log::Error(std::string("renderer: cannot create the renderer: ") + SDL_GetError());
        return false;
    }
    textures_ = std::make_unique<TextureCache>(renderer_, bake, format);
    layerCache_ = backend == RenderBackend::Software;
    text_ = std::make_unique<TextRenderer>(renderer_);
    measurer_ = std::make_unique<FontMeasurer>(text_);
    raster_ = std::make_unique<RunRaster>(text_);
    UpdateStretchBudget();
    return true;
}

Renderer::~Renderer() {
    ClearLayers();
    text_.reset();
    textures_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const TextMeasurer& Renderer::Measurer() const {
    return measurer_ ? static_cast<const TextMeasurer&>(*measurer_) : Text::Estimate();
}

Vector2 Renderer::ScreenSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

bool Renderer::Resize(int width, int height) {
    if (backend_ == RenderBackend::Window) return false;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("renderer: bad target size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    if (width == width_ && height == height_) return true;
    if (backend_ == RenderBackend::Software) {
        // A software renderer is bound to its surface: make both again (the caches go with them).
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            if (surface) SDL_FreeSurface(surface);
            Log::Error(std::string("renderer: cannot resize: ") + SDL_GetError());
            return false;
        }
        const auto uploads = stats_.textureUploads + textures_->Uploads();
        const auto renders = stats_.textRenders + text_->Renders();
        const auto stretches = stats_.stretches + textures_->StretchesMade();
        ClearLayers();
        text_.reset();
        textures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        surface_ = surface;
        renderer_ = renderer;
        textures_ = std::make_unique<TextureCache>(renderer_, true, SDL_PIXELFORMAT_ARGB8888);
        text_ = std::make_unique<TextRenderer>(renderer_);
        stats_.textureUploads = uploads;
        stats_.textRenders = renders;
        stats_.stretches = stretches;
    } else {
        SDL_SetWindowSize(window_, width, height);
    }
    width_ = width;
    height_ = height;
    damage_.RedrawAll();
    UpdateStretchBudget();
    return true;
}

Vector2 Renderer::OutputSize() const {
    int w = width_, h = height_;
    if (window_ && backend_ == RenderBackend::Window) SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::SetFrameRect(Rect frame, Color bars) {
    if (backend_ != RenderBackend::Window) return;
    frameRect_ = frame.width >= 1 && frame.height >= 1 ? frame : Rect{};
    barColor_ = bars;
    const int w = static_cast<int>(frameRect_.width), h = static_cast<int>(frameRect_.height);
    if (w >= 1 && (w != width_ || h != height_)) {
        width_ = w;
        height_ = h;
        UpdateStretchBudget();
        damage_.RedrawAll();
    }
}

// Stretched copies may take four frames' worth of pixels (at least 48 MiB): the pictures of a full
// screen at a size other than their own, with room to spare for a second screen fading in.
void Renderer::UpdateStretchBudget() {
    const std::size_t frame = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    if (textures_) textures_->SetStretchBudget(std::max<std::size_t>(48u << 20, 4 * frame));
}

void Renderer::BeginFrame() {
    if (backend_ != RenderBackend::Software) {
        if (backend_ == RenderBackend::Window) {
            SDL_SetRenderTarget(renderer_, nullptr);
            const int w = width_, h = height_;
            SDL_GetRendererOutputSize(renderer_, &width_, &height_);
            if (frameRect_.width >= 1) {
                width_ = static_cast<int>(frameRect_.width);
                height_ = static_cast<int>(frameRect_.height);
            }
            if (w != width_ || h != height_) {
                UpdateStretchBudget();
                damage_.RedrawAll();
            }
        }
        int tw = 0, th = 0;
        if (target_) SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th);
        if (!target_ || tw != width_ || th != height_) {
            if (target_) SDL_DestroyTexture(target_);
            target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width_,
                                        height_);
            if (!target_)
                Log::Error(std::string("renderer: cannot make the frame texture: ") + SDL_GetError());
            damage_.RedrawAll();
        }
        SDL_SetRenderTarget(renderer_, target_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clearPending_ = true;
}

void Renderer::BeforeDraw(const SDL_Rect* area, bool opaque) {
    if (!clearPending_ || composing_) return;
    clearPending_ = false;
    // A first draw that writes every pixel to be redrawn leaves nothing of a clear to see (a draw
    // clipped by a mask inside that region does not).
    const SDL_Rect all{0, 0, width_, height_};
    const SDL_Rect frameClip = FrameClip();
    const SDL_Rect& region = frameClipped_ ? frameClip : all;
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    const bool unmasked = frameClipped_ ? clipped && SDL_RectEquals(&clip, &frameClip) : !clipped;
    if (area && opaque && unmasked && area->x <= region.x && area->y <= region.y &&
        area->x + area->w >= region.x + region.w && area->y + area->h >= region.y + region.h) {
        ++stats_.clearsSkipped;
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    if (!frameClipped_) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &frameClip);
    SDL_RenderFillRect(renderer_, &frameClip);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

void Renderer::EndFrame() {
    BeforeDraw(nullptr, false);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    layers_.Evict(stats_.frames);
    textures_->EndFrame();
    text_->EndFrame();
    ++stats_.frames;
}

void Renderer::Draw(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (Canvas* canvas : Canvas::SortedCanvases(scene))
        if (canvas && canvas->gameObject()) roots.push_back(canvas->gameObject());
    DrawRoots(roots);
}

void Renderer::DrawTree(GameObject& root) {
    DrawRoots({&root});
}

SDL_Rect Renderer::FrameClip() const {
    return {frameClipPixels_.x, frameClipPixels_.y, frameClipPixels_.w, frameClipPixels_.h};
}

void Renderer::DrawRoots(const std::vector<GameObject*>& roots) {
    // A number no other frame of any renderer has: graphics fill their draw lists once per pass.
    static std::uint64_t passes = 0;
    pass_ = ++passes;
    BeginFrame();
    frameClipped_ = false;
    if (layerCache_) {
        layers_.BeginSignatures();
        damage_.Begin();
        drawOrder_ = 0;
        for (GameObject* root : roots)
            Signature(*root, root->parent() ? CanvasGroup::GroupAlpha(root->parent()) : 1.0f, true, nullptr);
        const DamageTracker::Damage damage = damage_.Finish(width_, height_, clear_);
        frameClipped_ = damage.redraw == DamageTracker::Redraw::Part;
        frameClipPixels_ = damage.area;
        if (damage.redraw == DamageTracker::Redraw::Nothing) {
            // Nothing changed: the target still holds this very frame. The walk still runs, without
            // drawing, so that layers become stable and are composed, ready for the next change.
            clearPending_ = false;
            submit_ = false;
            for (GameObject* root : roots)
                DrawCanvas(*root);
            submit_ = true;
            ++stats_.framesUnchanged;
            EndFrame();
            return;
        }
    }
    const SDL_Rect frameClip = FrameClip();
    if (frameClipped_) SDL_RenderSetClipRect(renderer_, &frameClip);
    for (GameObject* root : roots)
        DrawCanvas(*root);
    EndFrame();
}

void Renderer::Present() {
    if (backend_ != RenderBackend::Window || !target_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    if (frameRect_.width >= 1) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        SDL_SetRenderDrawColor(renderer_, barColor_.r, barColor_.g, barColor_.b, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect dst{static_cast<int>(frameRect_.x), outH - static_cast<int>(frameRect_.yMax()), width_,
                           height_};
        SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    } else {
        SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void Renderer::DrawCanvas(GameObject& root) {
    Walk start;
    if (root.parent()) start.alpha = CanvasGroup::GroupAlpha(root.parent());
    start.clipped = frameClipped_;
    start.clip = FrameClip();
    DrawNode(root, start, true, false);
}

namespace {
// The pixels a world rectangle (y up) covers on a screen `height` pixels tall (y down).
SDL_Rect ScreenRect(const Rect& world, int height) {
    const float h = static_cast<float>(height);
    SDL_Rect r{static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(h - world.yMax())), 0, 0};
    r.w = static_cast<int>(std::ceil(world.xMax())) - r.x;
    r.h = static_cast<int>(std::ceil(h - world.y)) - r.y;
    return r;
}

using Hasher = LayerCache::Hasher;

// The world rectangle (axis-aligned) that covers `local` placed by `world`.
Rect WorldBounds(const Affine2D& world, const Rect& local) {
    const Vector2 p[4] = {world.Apply({local.x, local.y}), world.Apply({local.xMax(), local.y}),
                          world.Apply({local.x, local.yMax()}), world.Apply({local.xMax(), local.yMax()})};
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Vector2& v : p) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Everything of a quad that decides its pixels (with the node's world transform and alpha).
void AddQuad(Hasher& hs, const DrawQuad& q) {
    hs.Add(q.source);
    if (q.texture) {
        hs.Add(q.texture->Id());
        hs.Add(q.texture->Version());
    }
    if (q.source == DrawQuad::Source::Text) {
        hs.Add(q.run.text);
        hs.Add(q.run.pixelSize);
        hs.Add(q.run.wrapWidth);
        hs.Add(q.run.align);
        hs.Add(q.run.style);
    }
    hs.Add(q.texels);
    hs.Add(q.local);
    hs.Add(q.color);
    if (q.material) {
        hs.Add(static_cast<const void*>(q.material.get()));
        hs.Add(q.material->kind);
        hs.Add(q.material->Version());
    }
    hs.Add(q.part);
    if (q.part) {
        hs.Add(q.picture);
        hs.Add(q.pictureTexels);
    }
    hs.Add(q.fan.size());
    for (const Vector2& v : q.fan)
        hs.Add(v);
}
} // namespace

namespace {
// What one node's own components add to drawing it.
struct NodeParts {
    std::vector<Graphic*> graphics; // enabled, in component order
    const Mask* mask = nullptr;
    std::vector<const InputField*> fields;
};

// Reads the node's components and applies its canvas groups to `alpha`. False for a nested canvas
// that sorts on its own: that one is drawn in its own slot, not as part of this walk.
bool ReadNode(GameObject& go, bool isStart, float& alpha, NodeParts& out) {
    for (const auto& c : go.Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyPending()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (g->enabled()) out.graphics.push_back(g);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
            if (group->enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        } else if (auto* m = dynamic_cast<Mask*>(comp)) {
            if (m->enabled()) out.mask = m;
        } else if (auto* f = dynamic_cast<InputField*>(comp)) {
            out.fields.push_back(f);
        } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
            if (!isStart && canvas->enabled() && canvas->isRootCanvas()) return false;
        }
    }
    return true;
}
} // namespace

// Hashes everything that decides the pixels of each subtree (the graphics' draw lists, inherited alpha,
// world transforms, masks), mirroring DrawNode's walk, and records what each node draws for the damage.
Renderer::NodeSignature Renderer::Signature(GameObject& go, float alpha, bool isStart, const Rect* clip) {
    NodeSignature sig;
    if (!go.activeInHierarchy()) return sig;
    NodeParts parts;
    if (!ReadNode(go, isStart, alpha, parts)) return sig;
    const Mask* mask = parts.mask;
    const std::vector<Graphic*>& graphics = parts.graphics;
    Hasher hs;
    hs.Add(go.GetInstanceID());
    for (const InputField* f : parts.fields) {
        hs.Add(f->enabled() && f->caretVisible());
        hs.Add(f->caretPosition());
    }
    const RectTransform& rt = go.transform();
    hs.Add(alpha);
    hs.Add(rt.resolvedWorld);
    hs.Add(rt.resolvedRect);
    bool any = false;
    Rect bounds;
    auto grow = [&](const Rect& r) {
        if (!any) {
            bounds = r;
            any = true;
            return;
        }
        const float x0 = std::min(bounds.x, r.x), y0 = std::min(bounds.y, r.y);
        const float x1 = std::max(bounds.xMax(), r.xMax()), y1 = std::max(bounds.yMax(), r.yMax());
        bounds = {x0, y0, x1 - x0, y1 - y0};
    };
    if (mask) {
        hs.Add(mask->showMaskGraphic);
        hs.Add(rt.resolvedWorldRect);
    }
    if (alpha > 0 && (!mask || mask->showMaskGraphic)) {
        for (const Graphic* g : graphics) {
            const DrawList& list = g->DrawListFor(pass_, raster_.get());
            hs.Add(list.count);
            for (const DrawQuad& q : list)
                AddQuad(hs, q);
            ++sig.graphics;
            grow(rt.resolvedWorldRect);
            // A text may overflow its rectangle: its pixels are where its runs are drawn, each run
            // stretched to its quad (a pulsing label behind a panel would otherwise redraw the screen).
            if (auto* text = dynamic_cast<const Text*>(g);
                text && (text->horizontalOverflow == HorizontalWrapMode::Overflow ||
                         text->verticalOverflow == VerticalWrapMode::Overflow))
                for (const DrawQuad& q : list)
                    grow(WorldBounds(rt.resolvedWorld, q.local));
        }
    }
    for (const InputField* f : parts.fields)
        if (const Text* text = f->textComponent.Get()) grow(text->transform().resolvedWorldRect);
    // What this node draws itself, where, in which place of the drawing order and under which clip:
    // a change of any of them is what the next frame must redraw.
    if (any || !parts.fields.empty()) {
        Hasher dh;
        dh.Add(hs.h);
        dh.Add(drawOrder_);
        if (clip) dh.Add(*clip);
        Rect shown = any ? bounds : Rect{};
        if (clip && any) shown = shown.Intersect(*clip);
        const SDL_Rect px = any ? ScreenRect(shown, height_) : SDL_Rect{0, 0, 0, 0};
        damage_.Record(go.GetInstanceID(), dh.h, {px.x, px.y, px.w, px.h});
    }
    ++drawOrder_;
    Rect childClip;
    const Rect* inner = clip;
    if (mask) {
        childClip = clip ? clip->Intersect(rt.resolvedWorldRect) : rt.resolvedWorldRect;
        inner = &childClip;
    }
    LayerCache::PrefixSignature prefix;
    const bool prefixes = !mask && go.ChildCount() >= 2;
    if (prefixes) {
        prefix.own = hs.h;
        prefix.ownGraphics = sig.graphics;
        prefix.ownBounds = bounds;
        prefix.hashes.reserve(go.ChildCount());
        prefix.graphics.reserve(go.ChildCount());
        prefix.bounds.reserve(go.ChildCount());
    }
    for (const auto& child : go.Children()) {
        const NodeSignature c = Signature(*child, alpha, false, inner);
        hs.Add(c.hash);
        if (prefixes) {
            prefix.hashes.push_back(c.hash);
            prefix.graphics.push_back(c.graphics);
            prefix.bounds.push_back(c.bounds);
        }
        if (c.graphics == 0) continue;
        sig.graphics += c.graphics;
        // A mask keeps its children's pixels inside its own rectangle.
        grow(mask ? c.bounds.Intersect(rt.resolvedWorldRect) : c.bounds);
    }
    sig.hash = hs.h;
    sig.bounds = bounds;
    if (sig.graphics >= LayerCache::kMinCachedGraphics) {
        layers_.SetSignature(go.GetInstanceID(), sig);
        if (prefixes) layers_.SetPrefixSignature(go.GetInstanceID(), std::move(prefix));
    }
    return sig;
}

// Draws a subtree that has looked the same for a few frames from its cached picture, composing that
// picture first if needed. Returns false when the subtree must be drawn normally.
bool Renderer::DrawCached(GameObject& go, const Walk& parent) {
    Rect bounds;
    LayerCache::Layer* e = layers_.StableLayer(go.GetInstanceID(), stats_.frames, bounds);
    if (!e) return false;
    if (!e->texture || e->textureHash != e->hash) {
        if (composing_) return false;
        if (!ComposeLayer(go, parent, *e, bounds, kAllChildren)) return false;
    }
    BlitLayer(*e);
    return true;
}

void Renderer::BlitLayer(const LayerCache::Layer& e) {
    if (!e.texture || !Submitting()) return; // nothing of it is on the screen
    const SDL_Rect dst{e.x - static_cast<int>(originX_), e.y - static_cast<int>(originY_), e.w, e.h};
    SDL_SetTextureBlendMode(e.texture, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    BeforeDraw(&dst, e.opaque);
    ++stats_.drawCalls;
    SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
}

std::size_t Renderer::DrawCachedPrefix(GameObject& go, const Walk& parent) {
    Rect bounds;
    std::size_t length = 0;
    LayerCache::Layer* e = layers_.StablePrefix(go.GetInstanceID(), stats_.frames, bounds, length);
    if (!e) return 0;
    if (!e->texture || e->textureHash != e->hash) {
        if (composing_) return 0;
        if (!ComposeLayer(go, parent, *e, bounds, length)) return 0;
    }
    BlitLayer(*e);
    return length;
}

// Composes `go` with its children [0, childEnd) into the layer `e`, as drawn after `parent`.
bool Renderer::ComposeLayer(GameObject& go, const Walk& parent, LayerCache::Layer& e, const Rect& bounds,
                            std::size_t childEnd) {
    const Walk& walk = parent;
    SDL_Rect b = ScreenRect(bounds, height_);
    const SDL_Rect all{0, 0, width_, height_};
    SDL_Rect shown;
    if (b.w <= 0 || b.h <= 0 || !SDL_IntersectRect(&b, &all, &shown)) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        e.textureHash = e.hash;
        return true;
    }
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, shown.w, shown.h);
    if (!target) return false;
    const float ox = originX_, oy = originY_;
    originX_ = static_cast<float>(shown.x);
    originY_ = static_cast<float>(shown.y);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Walk inner = walk;
    inner.clipped = false;
    composing_ = true;
    // As the start of a walk: a root canvas composed as a layer must not skip itself.
    DrawNode(go, inner, true, true, childEnd);
    composing_ = false;
    // Blending onto a transparent picture leaves premultiplied colour; turn it back into straight colour
    // so that drawing the layer blends exactly as drawing its parts would.
    std::vector<std::uint32_t> px(static_cast<std::size_t>(shown.w) * static_cast<std::size_t>(shown.h));
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), shown.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, backend_ == RenderBackend::Software ? nullptr : target_);
    SDL_DestroyTexture(target);
    originX_ = ox;
    originY_ = oy;
    if (walk.clipped) {
        SDL_RenderSetClipRect(renderer_, &walk.clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (!read) return false;
    bool opaque = true;
    for (std::uint32_t& p : px) {
        const std::uint32_t a = p >> 24;
        if (a == 255) continue;
        opaque = false;
        if (a == 0) {
            p = 0;
            continue;
        }
        const std::uint32_t r = std::min(255u, ((p >> 16 & 255) * 255 + a / 2) / a);
        const std::uint32_t g = std::min(255u, ((p >> 8 & 255) * 255 + a / 2) / a);
        const std::uint32_t bl = std::min(255u, ((p & 255) * 255 + a / 2) / a);
        p = a << 24 | r << 16 | g << 8 | bl;
    }
    int tw = 0, th = 0;
    if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &tw, &th);
    if (!e.texture || tw != shown.w || th != shown.h) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, shown.w,
                                      shown.h);
        if (!e.texture) return false;
    }
    SDL_UpdateTexture(e.texture, nullptr, px.data(), shown.w * 4);
    e.x = shown.x, e.y = shown.y, e.w = shown.w, e.h = shown.h;
    e.opaque = opaque;
    e.textureHash = e.hash;
    ++stats_.layerComposes;
    return true;
}

void Renderer::SetLayerCaching(bool on) {
    layerCache_ = on;
    damage_.RedrawAll();
    if (!on) ClearLayers();
}

void Renderer::ClearLayers() {
    layers_.Clear();
}

// Walks the tree in draw order. It only reads the tree (no callbacks run while drawing).
void Renderer::DrawNode(GameObject& go, const Walk& parent, bool isStart, bool bypassCache,
                        std::size_t childEnd) {
    if (!go.activeInHierarchy()) return;
    Walk walk = parent;
    NodeParts parts;
    if (!ReadNode(go, isStart, walk.alpha, parts)) return;
    const Mask* mask = parts.mask;
    const InputField* field = nullptr;
    for (const InputField* f : parts.fields)
        if (f->enabled() && f->caretVisible()) field = f;
    std::vector<Graphic*>& graphics = parts.graphics;
    if (layerCache_ && !bypassCache && DrawCached(go, parent)) return;
    // A cached prefix holds the node's own graphics and its first children.
    const std::size_t from = layerCache_ && !bypassCache && !mask ? DrawCachedPrefix(go, parent) : 0;
    RectTransform& rt = go.transform();
    const float h = static_cast<float>(height_);
    if (from == 0 && walk.alpha > 0 && (!mask || mask->showMaskGraphic)) {
        GraphicDrawer d{*this, renderer_, h, rt.resolvedWorld, originX_, originY_};
        for (Graphic* g : graphics)
            for (const DrawQuad& q : g->DrawListFor(pass_, raster_.get()))
                d.Submit(q, walk.alpha);
    }
    if (go.Children().size() > from) DrawChildren(go, walk, parent, mask, from, childEnd);
    if (field && walk.alpha > 0 && childEnd == kAllChildren) DrawCaret(*field, walk.alpha);
}

void Renderer::DrawChildren(GameObject& go, Walk walk, const Walk& parent, const Mask* mask,
                            std::size_t begin, std::size_t end) {
    const RectTransform& rt = go.transform();
    if (mask) {
        const Rect wr = rt.resolvedWorldRect;
        SDL_Rect clip = ScreenRect(wr, height_);
        clip.x -= static_cast<int>(originX_);
        clip.y -= static_cast<int>(originY_);
        if (walk.clipped) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&walk.clip, &clip, &both)) return; // nothing of the children shows
            clip = both;
        }
        if (clip.w <= 0 || clip.h <= 0) return;
        walk.clipped = true;
        walk.clip = clip;
        SDL_RenderSetClipRect(renderer_, &walk.clip);
    }
    const auto& children = go.Children();
    for (std::size_t i = begin; i < children.size() && i < end; ++i)
        DrawNode(*children[i], walk, false, false);
    if (mask) SDL_RenderSetClipRect(renderer_, parent.clipped ? &parent.clip : nullptr);
}

// The caret of a focused input field: a thin bar after the caret's character, in the text's colour.
// Single-line fields; a wrapped text shows it on its first line.
void Renderer::DrawCaret(const InputField& field, float alpha) {
    const Text* text = field.textComponent.Get();
    if (!text || !text->gameObject()->activeInHierarchy() || !text_->Available()) return;
    const RectTransform& rt = text->transform();
    const float scale = std::sqrt(std::fabs(rt.resolvedWorld.Determinant()));
    if (scale <= 0) return;
    const int px = static_cast<int>(std::lround(text->fontSize * scale));
    const std::string& s = text->text;
    std::size_t bytes = 0;
    for (int i = 0; i < field.caretPosition() && bytes < s.size(); ++i) {
        ++bytes;
        while (bytes < s.size() && (static_cast<unsigned char>(s[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    const int style = TtfStyle(text->fontStyle);
    const float before = text_->Measure(s.substr(0, bytes), px, 0, style).x / scale;
    const float total = text_->Measure(s, px, 0, style).x / scale;
    const float line = static_cast<float>(text_->LineHeight(px)) / scale;
    const Rect rect = rt.resolvedRect;
    const float x = rect.x + std::max(0.0f, rect.width - total) * AnchorColumn(text->alignment) + before;
    const float top = rect.yMax() - std::max(0.0f, rect.height - line) * AnchorRow(text->alignment);
    GraphicDrawer d{*this, renderer_, static_cast<float>(height_), rt.resolvedWorld, originX_, originY_};
    d.SolidRect({x, top - line, std::max(2.0f / scale, 1.0f), line}, text->DrawColor(), alpha);
}

std::shared_ptr<Texture2D> Renderer::Capture(Rect screenRect, PngChannels channels) {
    // The picture is the rectangle's size truncated to whole pixels, read from the pixel its bottom-left
    // corner falls in, as a capture of a UI rectangle scaled to the screen expects (a 799.99-unit-wide
    // node gives 799 columns, never 801 because its edges straddle pixels).
    const int left = static_cast<int>(std::floor(screenRect.x));
    const int bottom = static_cast<int>(std::floor(screenRect.y));
    const int w = static_cast<int>(std::clamp(screenRect.width, 0.0f, static_cast<float>(kMaxSide)));
    const int h = static_cast<int>(std::clamp(screenRect.height, 0.0f, static_cast<float>(kMaxSide)));
    const SDL_Rect want{left, height_ - (bottom + h), w, h};
    const SDL_Rect all{0, 0, width_, height_};
    SDL_Rect rect;
    if (want.w <= 0 || want.h <= 0 || !SDL_IntersectRect(&want, &all, &rect)) {
        Log::Error("Capture: the rectangle is empty or lies outside the " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " frame");
        return nullptr;
    }
    if (backend_ != RenderBackend::Software) SDL_SetRenderTarget(renderer_, target_);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h) * 4);
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ABGR8888, pixels.data(), rect.w * 4) != 0) {
        Log::Error(std::string("Capture: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    if (channels == PngChannels::Rgb)
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    return std::make_shared<Texture2D>(rect.w, rect.h, std::move(pixels), "capture");
}

Renderer::Stats Renderer::GetStats() const {
    Stats s = stats_;
    s.textureUploads += textures_ ? textures_->Uploads() : 0;
    s.textRenders += text_ ? text_->Renders() : 0;
    s.stretches += textures_ ? textures_->StretchesMade() : 0;
    return s;
}
