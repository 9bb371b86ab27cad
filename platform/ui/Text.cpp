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
    if (horizontalOverflow == HorizontalWrapMode::Wrap && wrap <= 0) wrap = 1; // collapsed: one glyph a line
    return measurer.Measure(text, Style(), wrap).y;
}
