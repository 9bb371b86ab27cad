/*
 * Checks the PNG codec by encoding generated pictures and decoding them again, in memory and
 * through a file, and by feeding the decoder input it must reject.
 */
#include "platform/resources/PngCodec.h"

#include "platform/core/Texture2D.h"
#include "platform/resources/TestFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Builds a picture whose channels each follow their own formula, so swapped channels or axes show
// up as differences. Values wrap at 256: at y = 20 green is 260, stored as 4. Alpha falls from 255
// as x grows, so it is not uniformly opaque.
Texture2D Gradient(int w, int h) {
    Texture2D t(w, h);
    auto& px = t.MutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return t;
}
} // namespace

TEST(PngCodec, RoundTripKeepsEveryPixel) {
    // Unequal sides, so mixing up width and height would fail the test.
    const Texture2D original = Gradient(37, 21);
    const auto bytes = EncodePng(original);
    ASSERT_FALSE(bytes.empty());
    auto decoded = DecodePng(bytes.data(), bytes.size(), "g");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 37);
    EXPECT_EQ(decoded->Height(), 21);
    EXPECT_EQ(decoded->Pixels(), original.Pixels());
    EXPECT_EQ(decoded->Name(), "g");
}

TEST(PngCodec, RgbDropsAlphaAndDecodesOpaque) {
    const Texture2D original = Gradient(8, 8);
    const auto bytes = EncodePng(original, PngChannels::Rgb);
    auto decoded = DecodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded);
    // Steps one pixel at a time and checks red and alpha. The source alpha runs from 255 down to
    // 248 across the row, so 255 everywhere shows that it was dropped.
    for (std::size_t i = 0; i < decoded->Pixels().size(); i += 4) {
        EXPECT_EQ(decoded->Pixels()[i], original.Pixels()[i]);
        EXPECT_EQ(decoded->Pixels()[i + 3], 255);
    }
}

TEST(PngCodec, RejectsWhatIsNotAPicture) {
    std::string error;
    // At 16 bytes the text passes the size test, so it is the signature check that refuses it.
    const std::string text = "hello, not a png";
    EXPECT_FALSE(DecodePng(text.data(), text.size(), "x", &error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos);

    // A real PNG cut in half: the header reads but the pixel data does not.
    auto bytes = EncodePng(Gradient(64, 64));
    bytes.resize(bytes.size() / 2);
    // Cleared so that the message from the first case cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(DecodePng(bytes.data(), bytes.size(), "x", &error));
    EXPECT_FALSE(error.empty());

    // No error string is passed, which covers the branch where the reason is discarded.
    EXPECT_FALSE(DecodePng(nullptr, 0));
}

TEST(PngCodec, SaveWritesAFileAndLeavesNoTemporary) {
    const TempFolder folder("zd-png-save");
    const auto& dir = folder.path;
    const auto path = (dir / "shot.png").string();
    ASSERT_TRUE(SavePng(Gradient(10, 10), path));
    const auto bytes = TestFixtures::ReadBytes(path);
    auto decoded = DecodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels(), Gradient(10, 10).Pixels());
    // The temporary's name is the target plus ".tmp"; a successful rename leaves nothing under it.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // A folder that does not exist fails cleanly.
    EXPECT_FALSE(SavePng(Gradient(4, 4), (dir / "missing" / "x.png").string()));
}
