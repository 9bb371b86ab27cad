#pragma once
// Colours written as text, the one reader and writer that templates, tables and saved data share.
// A colour text is hexadecimal digits in one of four forms, with or without one leading '#':
// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" (either case). A short form doubles each digit ("F80" is
// "FF8800"). A form without alpha takes the alpha the caller gives (opaque by default). Colours are
// stored as eight upper-case digits RRGGBBAA without '#'.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

class ColorText {
public:
    // False, with `out` set to transparent black, when the text is none of the four forms.
    static bool TryParse(std::string_view text, Color& out, std::uint8_t alpha = 255);
    // The colour, or transparent black when the text does not parse.
    static Color Parse(std::string_view text, std::uint8_t alpha = 255);
    // Eight upper-case digits RRGGBBAA, no '#'.
    static std::string Format(Color color);
};
