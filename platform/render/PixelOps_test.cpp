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
