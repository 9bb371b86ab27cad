#pragma once
// Text drawn with SDL_ttf. The font is WenQuanYi Micro Hei (Latin and CJK), or the file $ZD_FONT names,
// falling back to DejaVu Sans when neither exists. A rendered text is kept as a texture keyed by its
// text, pixel size, colour, wrap width and alignment, and rendered again only when one of them changes;
// entries unused for a while are dropped.
#include "platform/core/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

class TextRenderer {
public:
    // Horizontal alignment of the lines inside a wrapped block.
    enum class LineAlign { Left, Center, Right };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0; // pixels
    };

    // The font file in use: $ZD_FONT, else WenQuanYi Micro Hei, else DejaVu Sans ("" if none exists).
    static std::string FontPath();

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool Available() const { return !fontPath_.empty(); }
    // The texture of `text` at `pixelSize`; wrapWidth 0 means one line per '\n' with no wrapping.
    // `style` is a TTF_STYLE_* mask (0: normal; bold and italic are synthesised from the one font).
    Rendered Get(const std::string& text, int pixelSize, Color color, int wrapWidth, LineAlign align,
                 int style = 0);
    // The pixel size of `text` laid out the same way, without rendering it.
    Vector2 Measure(const std::string& text, int pixelSize, int wrapWidth, int style = 0);
    int LineHeight(int pixelSize);

    void EndFrame();
    std::uint64_t Renders() const { return renders_; }
    std::size_t CachedCount() const { return cache_.size(); }

private:
    TTF_Font* Font(int pixelSize);
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
    bool ttfReady_ = false;
};
