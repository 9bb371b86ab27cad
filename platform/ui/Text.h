#pragma once
// A UTF-8 text drawn in the rectangle. Its preferred size comes from the TextMeasurer layout is given
// (the renderer's measures with the real font; Text::Estimate() is a rough one for when there is none).
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <string_view>

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextStyle {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
};

// Measures laid-out text in layout units. wrapWidth <= 0 means no wrapping (lines break only at '\n').
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Vector2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) const = 0;
};

class Text : public Graphic {
public:
    Text() { color = Color{50, 50, 50, 255}; }
    ZD_COMPONENT_CLONE(Text)

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;

    TextStyle Style() const { return {fontSize, fontStyle, lineSpacing}; }

    // The unwrapped width, and the height when wrapped to the current width (Wrap) or unwrapped.
    float preferredWidth(const TextMeasurer& measurer) const override;
    float preferredHeight(const TextMeasurer& measurer) const override;

    // One quad of the text's run at the pixel size its world scale gives, placed in the rectangle by the
    // alignment; a truncated text shows whole lines only (as many as fit, at least one). Nothing without
    // a raster, for an empty text, or at zero scale.
    void FillDrawList(DrawList& out, TextRaster* raster) const override;

    // A measurer that answers EstimateSize, for layout without a renderer (tools, tests). Stateless.
    static const TextMeasurer& Estimate();
    // The fallback: 0.55 em for narrow (ASCII) characters, 1 em for others, lines of 1.2 em.
    static Vector2 EstimateSize(std::string_view utf8, const TextStyle& style, float wrapWidth);
};
