/*
 * Sizes and draws a text. Preferred sizes come from a TextMeasurer in layout units, while
 * FillDrawList works in raster pixels: it multiplies by the world scale to describe the run, lets
 * the raster measure it, and divides by the same scale to place the quad in the rectangle.
 */
#include "platform/ui/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {
class EstimateMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const override {
        return Text::EstimateSize(utf8, style, wrapWidth);
    }
};
} // namespace

const TextMeasurer& Text::Estimate() {
    static const EstimateMeasurer estimate;
    return estimate;
}

// Breaks between characters, not words. At fontSize 20 and wrapWidth 30, "abcd" advances 11 a
// character; c would reach 33, so it starts a second line and the result is 22 x 48. A trailing
// newline adds a line too.
Vector2 Text::EstimateSize(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const float em = static_cast<float>(std::max(0, style.fontSize));
    const float lineHeight = em * 1.2f * (style.lineSpacing > 0 ? style.lineSpacing : 1);
    if (utf8.empty()) return {0, 0};
    float widest = 0, line = 0;
    int lines = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0xFFFD;
        Utf8::Next(utf8, i, cp);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        float w = cp < 0x80 ? 0.55f * em : em;
        // Without line > 0, a character wider than wrapWidth would first close an empty line.
        if (wrapWidth > 0 && line > 0 && line + w > wrapWidth) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += w;
    }
    widest = std::max(widest, line);
    return {std::ceil(widest), std::ceil(lines * lineHeight)};
}

float Text::preferredWidth(const TextMeasurer& measurer) const {
    return measurer.Measure(text, Style(), 0).x;
}

float Text::preferredHeight(const TextMeasurer& measurer) const {
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? transform().rect().width : 0;
    // A measurer takes 0 as no wrapping, so a collapsed rectangle would report the height of
    // unwrapped text.
    if (horizontalOverflow == HorizontalWrapMode::Wrap && wrap <= 0) wrap = 1; // collapsed: one glyph a line
    return measurer.Measure(text, Style(), wrap).y;
}

void Text::FillDrawList(DrawList& out, TextRaster* raster) const {
    out.Clear();
    if (text.empty() || !raster || !raster->Available()) return;
    const RectTransform& rt = transform();
    // The determinant is the area factor, so its root averages uneven axes: 2 by 0.5 gives 1. fabs
    // keeps mirrored texts drawable.
    const float scale = std::sqrt(std::fabs(rt.resolvedWorld.Determinant()));
    if (scale <= 0) return;
    const Rect rect = rt.resolvedRect;
    DrawQuad& q = out.Add();
    q.source = DrawQuad::Source::Text;
    q.run.text = text;
    q.run.pixelSize = static_cast<int>(std::lround(fontSize * scale));
    // At least 1, since 0 is the value used for no wrapping.
    q.run.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                          ? std::max(1, static_cast<int>(std::floor(rect.width * scale)))
                          : 0;
    const float column = AnchorColumn(alignment);
    q.run.align = column == 0   ? TextRun::LineAlign::Left
                  : column == 1 ? TextRun::LineAlign::Right
                                : TextRun::LineAlign::Center;
    q.run.style = fontStyle == FontStyle::Bold            ? 1
                  : fontStyle == FontStyle::Italic        ? 2
                  : fontStyle == FontStyle::BoldAndItalic ? 3
                                                          : 0;
    q.color = DrawColor();
    q.material = material;
    const Vector2 size = raster->RunSize(q);
    const int w = static_cast<int>(size.x);
    int h = static_cast<int>(size.y);
    // The quad is already in the list, so an empty run has to take it out again.
    if (w <= 0 || h <= 0) {
        out.Clear();
        return;
    }
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        const int line = std::max(1, raster->LineHeight(q.run.pixelSize));
        // With a rectangle 50 pixels high and lines of 20, 50 / 20 gives 2, so at most 40 pixels
        // remain.
        const int fit = std::max(1, static_cast<int>(rect.height * scale) / line) * line;
        h = std::min(h, fit);
    }
    q.texels = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    const float lw = w / scale, lh = h / scale;
    const float x = rect.x + (rect.width - lw) * column;
    // y grows upwards. With 60 to spare, row 0.5 lowers the top by 30; a block higher than the
    // rectangle then sticks out equally above and below.
    const float top = rect.yMax() - (rect.height - lh) * AnchorRow(alignment);
    q.local = {x, top - lh, lw, lh};
    q.picture = q.local;
    q.pictureTexels = q.texels;
}
