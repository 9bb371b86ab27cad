#include "platform/render/PixelOps.h"

#include <gtest/gtest.h>

#include <vector>

// The texture cache adjusts an HSV material's colour once and redoes only the alpha when just the alpha
// adjust changes; that split must give exactly what the adjustment in one pass gives.
TEST(PixelOps, HsvColourThenAlphaEqualsTheWholeAdjustment) {
    std::vector<std::uint8_t> picture;
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 85)
            for (int b = 0; b < 256; b += 64)
                for (int a : {0, 1, 100, 254, 255})
                    picture.insert(picture.end(),
                                   {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)});
    const std::size_t n = picture.size() / 4;
    const Vector4 adjustments[] = {{0, 0, 0, -1},      {-0.8f, 1, 1, -0.8f}, {0.25f, -0.5f, 0.2f, 0},
                                   {0.5f, 0, 0, 0.3f}, {0, 0, 0, -0.37f},    {1.5f, 0.1f, -0.1f, -0.2f}};
    for (const Vector4& adj : adjustments) {
        SCOPED_TRACE(testing::Message() << adj.x << "," << adj.y << "," << adj.z << "," << adj.w);
        auto whole = picture;
        PixelOps::HsvAdjust(whole.data(), n, adj);
        auto split = picture;
        PixelOps::HsvAdjust(split.data(), n, {adj.x, adj.y, adj.z, 0});
        PixelOps::AddAlpha(split.data(), n, adj.w);
        EXPECT_EQ(split, whole);
    }
}

// The picture filters' colour adjustment, worked out by hand: brightness multiplies, contrast spreads
// from mid-grey, saturation pushes from the luminance (0.299 r + 0.587 g + 0.114 b), then clamping.
TEST(PixelOps, ColorAdjustMultipliesBrightnessContrastAndSaturation) {
    struct Case {
        std::uint8_t in[4];
        float saturation, contrast, brightness;
        std::uint8_t want[4];
    };
    const Case cases[] = {
        // 200,100,50 x1.1 = 220,110,55; contrast 1.2: 238.5,106.5,40.5; luminance 138.44; halfway to it.
        {{200, 100, 50, 255}, 0.5f, 1.2f, 1.1f, {188, 122, 89, 255}},
        // Saturation 2 doubles the distance from luminance 95.21: red and green clamp; alpha is kept.
        {{250, 10, 128, 128}, 2, 1, 1, {255, 0, 161, 128}},
        // Saturation 0: the luminance 29.9 + 88.05 + 22.8 = 140.75 in every channel.
        {{100, 150, 200, 255}, 0, 1, 1, {141, 141, 141, 255}},
        // Contrast 1.5 around 127.5: 40 -> -3.75 (clamped), 80 -> 56.25, 120 -> 116.25.
        {{40, 80, 120, 7}, 1, 1.5f, 1, {0, 56, 116, 7}},
        // Brightness 2.5: 100, 200, 300 (clamped).
        {{40, 80, 120, 0}, 1, 1, 2.5f, {100, 200, 255, 0}},
        // Factors of 1 leave the picture alone.
        {{1, 2, 3, 4}, 1, 1, 1, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::uint8_t px[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        PixelOps::ColorAdjust(px, 1, c.saturation, c.contrast, c.brightness);
        EXPECT_EQ(std::vector<std::uint8_t>(px, px + 4), std::vector<std::uint8_t>(c.want, c.want + 4))
            << "in " << int(c.in[0]) << "," << int(c.in[1]) << "," << int(c.in[2]) << " s " << c.saturation
            << " c " << c.contrast << " b " << c.brightness;
    }
}
