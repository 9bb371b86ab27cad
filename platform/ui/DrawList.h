#pragma once
// What a graphic draws, as the graphic itself describes it: a few quads in the graphic's local units
// (RectTransform::resolvedRect space, y up), each naming its source (a plain colour, texels of a
// texture, or a text run the renderer rasterises), its colour and its material. Graphic::FillDrawList
// fills one; the renderer maps the quads through the graphic's world transform and submits them, and
// the composed-layer cache hashes them. Nothing here knows how drawing is done: what a sprite's trim, an
// image's preserveAspect or a fill means is settled by the graphic before the renderer sees a quad.
//
// Masks are not in the list: a clip belongs to the graphic's ancestors, and the renderer applies it
// while it walks the tree. What a quad does carry is the picture it is part of (`picture`): a linear fill
// shows a clipped part of its picture, and a copy scaled to the drawn size is made of the whole picture,
// so that a fill moving over it draws parts of one copy.
#include "platform/core/Material.h"
#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A text to rasterise: the renderer renders it once per run (see TextRenderer) and draws its pixels.
struct TextRun {
    enum class LineAlign : std::uint8_t { Left, Center, Right };
    std::string text;
    int pixelSize = 0;                 // the font size in screen pixels
    int wrapWidth = 0;                 // screen pixels; 0: lines break only at '\n'
    LineAlign align = LineAlign::Left; // of the lines inside a wrapped block
    std::uint8_t style = 0;            // bold 1, italic 2
};

struct DrawQuad {
    enum class Source : std::uint8_t { Solid, Texture, Text };
    Source source = Source::Solid;
    // Source::Texture: the texture whose `texels` (whole numbers, origin top-left) are drawn.
    std::shared_ptr<Texture2D> texture;
    // Source::Text: the run whose rasterised pixels `texels` (from 0,0) are drawn.
    TextRun run;
    Rect texels;
    // Where the texels go (or the rectangle a solid quad fills).
    Rect local;
    // Multiplied with the texels (a solid quad's colour). The canvas groups' alpha is the renderer's.
    Color color = Color::White();
    std::shared_ptr<Material> material; // nullptr: the default
    // The whole picture this quad is part of, with its texels: equal to local/texels unless `part`.
    bool part = false;
    Rect picture, pictureTexels;
    // A radial fill: the shown polygon, a fan around fan[0] (local units), with the texel coordinates
    // of each point (fractional). Empty for a plain quad; `local` then still bounds the fan.
    std::vector<Vector2> fan, fanTexels;
};

// The quads of one graphic, drawn in order. Filled anew each frame into the same storage, so a
// steady screen allocates nothing.
struct DrawList {
    std::vector<DrawQuad> quads;
    std::size_t count = 0; // quads[0, count) are in use

    void Clear() { count = 0; }
    // The next quad, reset to its defaults except for the storage it already holds.
    DrawQuad& Add();
    const DrawQuad* begin() const { return quads.data(); }
    const DrawQuad* end() const { return quads.data() + count; }
    bool empty() const { return count == 0; }
};

// What a text needs of the renderer that will draw it: the exact pixel size of a run as rasterised,
// and the font's line height. Text::FillDrawList places its run with these.
class TextRaster {
public:
    virtual ~TextRaster() = default;
    virtual bool Available() const = 0;
    // The size in pixels of `quad.run` rasterised in `quad.color` with `quad.material`; 0 x 0 when it
    // cannot be rendered.
    virtual Vector2 RunSize(const DrawQuad& quad) = 0;
    virtual int LineHeight(int pixelSize) = 0;
};
