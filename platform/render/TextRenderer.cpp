/*
 * Turns strings into SDL textures and keeps them in a map, so a repeated request costs a lookup
 * instead of a render. The constructor settles the font path and starts SDL_ttf; without both,
 * Font returns null and callers get empty results. Get and Measure share one open font per pixel
 * size. Each lookup stamps its entry with the frame counter, which EndFrame advances and uses to
 * drop idle entries, so EndFrame belongs once after each frame's drawing.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {
constexpr std::uint64_t kIdleFrames = 300;
constexpr std::uint64_t kSweepEvery = 60;
constexpr int kMinPixelSize = 1, kMaxPixelSize = 512;

bool Exists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}
} // namespace

std::string TextRenderer::FontPath() {
    if (const char* env = std::getenv("ZD_FONT"); env && Exists(env)) return env;
    for (const char* p : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (Exists(p)) return p;
    return {};
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer), fontPath_(FontPath()) {
    if (fontPath_.empty()) {
        Log::Error("text: no font found (set ZD_FONT); texts are not drawn");
        return;
    }
    if (const char* env = std::getenv("ZD_FONT"); env && *env && fontPath_ != env)
        Log::Warning(std::string("text: ZD_FONT ") + env + " not found, using " + fontPath_);
    if (TTF_Init() != 0) {
        Log::Error(std::string("text: TTF_Init failed: ") + TTF_GetError());
        // An empty path makes Available() report false after a failed init too.
        fontPath_.clear();
        return;
    }
    ttfReady_ = true;
}

TextRenderer::~TextRenderer() {
    // SDL frees a renderer's textures along with it, so this object must be destroyed before the
    // renderer. Fonts must likewise be closed before TTF_Quit.
    for (auto& [key, e] : cache_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize) {
    if (!ttfReady_) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) Log::Error("text: cannot open " + fontPath_ + ": " + TTF_GetError());
    // A failed open is stored as null, so each size is tried and logged once, not on every call.
    fonts_[pixelSize] = font;
    return font;
}

int TextRenderer::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

Vector2 TextRenderer::Measure(const std::string& text, int pixelSize, int wrapWidth, int style) {
    TTF_Font* font = Font(pixelSize);
    if (!font || text.empty()) return {0, 0};
    // The style is state on the shared font, so whatever the last call left there must be
    // overwritten before measuring.
    TTF_SetFontStyle(font, style);
    const int lineSkip = TTF_FontLineSkip(font);
    int width = 0, lines = 0;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        int w = 0, h = 0;
        if (wrapWidth <= 0 || line.empty()) {
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
            width = std::max(width, w);
            ++lines;
            continue;
        }
        // Greedy fitting, line by line, as the wrapped renderer does.
        std::string rest = line;
        while (!rest.empty()) {
            int extent = 0, count = 0;
            TTF_MeasureUTF8(font, rest.c_str(), wrapWidth, &extent, &count);
            // When not even one character fits, one is taken anyway; otherwise rest would never
            // shrink and the loop would not end.
            if (count <= 0) count = 1;
            // count is in characters; advance that many UTF-8 code points.
            std::size_t bytes = 0;
            for (int c = 0; c < count && bytes < rest.size(); ++c) {
                ++bytes;
                // Bytes of the form 10xxxxxx continue a character: for E4 B8 AD the lead byte is
                // counted, then two more, giving bytes = 3.
                while (bytes < rest.size() && (static_cast<unsigned char>(rest[bytes]) & 0xC0) == 0x80)
                    ++bytes;
            }
            if (bytes < rest.size()) {
                // Breaks after the last space at or before the cut. For "hello world" with 8
                // characters fitting, the space at 5 gives bytes = 6, leaving "world"; a word
                // without a space is cut where it stops fitting.
                const auto space = rest.rfind(' ', bytes);
                if (space != std::string::npos && space > 0) bytes = space + 1;
            }
            std::string piece = rest.substr(0, bytes);
            TTF_SizeUTF8(font, piece.c_str(), &w, &h);
            // The piece keeps its trailing space, which may reach past the wrap width, hence the
            // cap.
            width = std::max(width, std::min(w, wrapWidth));
            ++lines;
            rest.erase(0, bytes);
        }
    }
    // getline yields no empty last line, so "a\n" counts one line in the loop and the second here.
    if (!text.empty() && text.back() == '\n') ++lines;
    return {static_cast<float>(width), static_cast<float>(lines * lineSkip)};
}

TextRenderer::Rendered TextRenderer::Get(const std::string& text, int pixelSize, Color color, int wrapWidth,
                                         LineAlign align, int style) {
    if (text.empty()) return {};
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    std::string key;
    key.reserve(text.size() + 24);
    key.append(text);
    key.push_back('\x1f');
    key.append(std::to_string(pixelSize)).push_back(',');
    key.append(std::to_string(wrapWidth)).push_back(',');
    key.push_back(static_cast<char>('0' + static_cast<int>(align)));
    key.push_back(static_cast<char>('0' + (style & 15)));
    key.append(reinterpret_cast<const char*>(&color), sizeof color);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    // The entry is stored even if rendering fails, so a bad text is not retried and logged every
    // frame; its texture stays null.
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(pixelSize)) {
        TTF_SetFontStyle(font, style);
        TTF_SetFontWrappedAlign(font, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                   : TTF_WRAPPED_ALIGN_RIGHT);
        const SDL_Color c{color.r, color.g, color.b, color.a};
        // Wrapped rendering with width 0 still breaks at '\n' only.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c,
                                                              static_cast<Uint32>(std::max(0, wrapWidth)));
        ++renders_;
        if (!surface) {
            Log::Warning(std::string("text: cannot render \"") + text.substr(0, 40) +
                         "\": " + TTF_GetError());
        } else {
            entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.rendered.width = surface->w;
            entry.rendered.height = surface->h;
            if (entry.rendered.texture) SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    return cache_.emplace(std::move(key), entry).first->second.rendered;
}

void TextRenderer::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // With sweeps every 60 frames, an entry goes after 301 to 360 idle frames: last used at
        // 10, it survives frame 300 (290 idle) and goes at 360 (350). Textures from Get are owned
        // here, so ask again each frame rather than keeping them.
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}
