#include "platform/ui/Graphic.h"

#include <cmath>

Color Graphic::DrawColor() const {
    auto mul = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
    };
    Color c{mul(color.r, tintColor.r), mul(color.g, tintColor.g), mul(color.b, tintColor.b),
            mul(color.a, tintColor.a)};
    if (tintAlpha < 1) c.a = Color::ToByte(c.af() * (tintAlpha < 0 ? 0 : tintAlpha));
    return c;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    tintColor = useAlpha ? target : Color{target.r, target.g, target.b, tintColor.a};
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    tintAlpha = alpha;
}
