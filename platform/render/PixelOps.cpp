/*
 * Changes pixel bytes in place, four per pixel with alpha last, and keeps no state between calls.
 * ApplyMaterial picks the filter from the material's kind; the others can be called directly. The
 * float filters work on a 0..1 scale and go back to bytes through one clamping, rounding helper,
 * so separate passes round separately.
 */
#include "platform/render/PixelOps.h"

#include "platform/core/Material.h"

#include <algorithm>
#include <cmath>

namespace {
// Adding 127 rounds to the nearest byte: 200 * 128 gives 25727 / 255 = 100. Multiplying by 255
// gives the other byte back unchanged.
inline std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}
inline float Clamp01(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
// Clamping first keeps the cast in range: 1 becomes 255.5 and truncates to 255, 0.5 becomes 128.
inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}
} // namespace

namespace PixelOps {
void Tint(std::uint8_t* p, std::size_t n, Color c) {
    if (c == Color::White()) return;
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        p[0] = Mul(p[0], c.r);
        p[1] = Mul(p[1], c.g);
        p[2] = Mul(p[2], c.b);
        p[3] = Mul(p[3], c.a);
    }
}

void Grey(std::uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        // The weights add up to 1000 and the 500 rounds, so a pixel that is already grey keeps its
        // value.
        const unsigned y = (299u * p[0] + 587u * p[1] + 114u * p[2] + 500u) / 1000u;
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(y);
    }
}

void HsvAdjust(std::uint8_t* p, std::size_t n, Vector4 adj) {
    if (adj == Vector4{}) return;
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
        const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
        // Hue is in turns. A grey pixel has none and stays at 0, so raising only its saturation
        // tints it red.
        float h = 0;
        if (d > 0) {
            if (mx == r)
                h = (g - b) / d / 6.0f;
            else if (mx == g)
                h = ((b - r) / d + 2.0f) / 6.0f;
            else
                h = ((r - g) / d + 4.0f) / 6.0f;
        }
        float s = mx > 0 ? d / mx : 0, v = mx;
        h += adj.x;
        // Wraps both ways: a red leaning to blue starts below 0, and -1/6 becomes 5/6.
        h -= std::floor(h);
        s = Clamp01(s + adj.y);
        v = Clamp01(v + adj.z);
        const float h6 = h * 6.0f;
        // The remainder catches a tiny negative hue that rounds up to exactly 1 when wrapped; it
        // lands in sector 0 rather than 6.
        const int sector = static_cast<int>(h6) % 6;
        const float f = h6 - std::floor(h6);
        const float pp = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        float rr = v, gg = v, bb = v;
        // Red turned by 0.5 gives h6 = 3 and f = 0: sector 3 with pp = 0 and q = v = 1, which is
        // cyan.
        switch (sector) {
        case 0:
            rr = v, gg = t, bb = pp;
            break;
        case 1:
            rr = q, gg = v, bb = pp;
            break;
        case 2:
            rr = pp, gg = v, bb = t;
            break;
        case 3:
            rr = pp, gg = q, bb = v;
            break;
        case 4:
            rr = t, gg = pp, bb = v;
            break;
        default:
            rr = v, gg = pp, bb = q;
            break;
        }
        p[0] = ToByte(rr);
        p[1] = ToByte(gg);
        p[2] = ToByte(bb);
        // Alpha takes no part in the colour steps and uses the same expression as AddAlpha's
        // table. Keep the two alike, or colour first and alpha later stops matching a single pass.
        p[3] = ToByte(p[3] / 255.0f + adj.w);
    }
}

void ColorAdjust(std::uint8_t* p, std::size_t n, float saturation, float contrast, float brightness) {
    if (saturation == 1 && contrast == 1 && brightness == 1) return;
    // Brightness and contrast act on each channel alone: look them up.
    float table[256];
    // Entries stay unclamped floats, because saturation must still see values out of range: 255 at
    // contrast 2 is held as 1.5.
    for (int c = 0; c < 256; ++c)
        table[c] = (c / 255.0f * brightness - 0.5f) * contrast + 0.5f;
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const float r = table[p[0]], g = table[p[1]], b = table[p[2]];
        const float l = 0.299f * r + 0.587f * g + 0.114f * b;
        // Saturation 0 leaves the luminance, 1 the channel itself, and more than 1 moves it
        // further away.
        p[0] = ToByte(l + (r - l) * saturation);
        p[1] = ToByte(l + (g - l) * saturation);
        p[2] = ToByte(l + (b - l) * saturation);
    }
}

void AddAlpha(std::uint8_t* p, std::size_t n, float delta) {
    if (delta == 0) return;
    // The result depends on the alpha byte alone: look it up.
    std::uint8_t table[256];
    for (int a = 0; a < 256; ++a)
        table[a] = ToByte(a / 255.0f + delta);
    for (std::size_t i = 0; i < n; ++i, p += 4)
        p[3] = table[p[3]];
}

void ApplyMaterial(std::uint8_t* p, std::size_t n, const Material* m) {
    if (!m) return;
    switch (m->kind) {
    case Material::Kind::Default:
        return;
    case Material::Kind::Grey:
        Grey(p, n);
        return;
    case Material::Kind::HsvAdjust:
        HsvAdjust(p, n, m->GetVector(Material::kHsvProperty));
        return;
    case Material::Kind::ColorAdjust:
        ColorAdjust(p, n, m->Saturation(), m->Contrast(), m->Brightness());
        return;
    }
}

// Stops at the first alpha below 255; zero pixels count as opaque.
bool IsOpaque(const std::uint8_t* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (p[i * 4 + 3] != 255) return false;
    return true;
}
} // namespace PixelOps
