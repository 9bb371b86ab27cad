/*
 * Checks the chunk reader and writer on PNGs made in memory. SmallPng encodes a tiny picture, and
 * Chunk and WithChunk splice in chunks that AddPngTextChunks would not write, such as tEXt or
 * compressed ones. One test follows texts through writing, scanning and decoding; the other spoils
 * a good file in one way per case and expects a matching reason and no texts.
 */
#include "platform/resources/PngChunks.h"

#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
std::vector<std::uint8_t> SmallPng(int w = 5, int h = 3) {
    Texture2D t(w, h);
    // A fixed pattern that wraps at 256 (byte 9 is 279 - 256 = 23), so repeated calls of one size
    // hold the same pixels and can be compared after decoding.
    for (std::size_t i = 0; i < t.MutablePixels().size(); ++i)
        t.MutablePixels()[i] = static_cast<std::uint8_t>(i * 31);
    return EncodePng(t);
}

// A chunk written by hand, with a correct checksum unless told otherwise.
std::vector<std::uint8_t> Chunk(const char* type, const std::string& body) {
    std::vector<std::uint8_t> c;
    const auto len = static_cast<std::uint32_t>(body.size());
    for (int s = 24; s >= 0; s -= 8)
        c.push_back(static_cast<std::uint8_t>(len >> s));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), body.begin(), body.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    // Starts after the length field, which the CRC does not cover. Working bit by bit without a
    // table keeps this independent of the code under test.
    for (std::size_t i = 4; i < c.size(); ++i) {
        crc ^= c[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    for (int s = 24; s >= 0; s -= 8)
        c.push_back(static_cast<std::uint8_t>(crc >> s));
    return c;
}

// The PNG with `chunk` inserted after IHDR.
std::vector<std::uint8_t> WithChunk(const std::vector<std::uint8_t>& chunk) {
    auto png = SmallPng();
    // 33 is the 8-byte signature plus the 25 bytes of the IHDR chunk.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

bool Scan(const std::vector<std::uint8_t>& png, PngScan& out, std::string& error,
          const PngScanLimits& limits = {}) {
    // Only these two keywords are wanted, so a text under any other name must be passed over.
    return ScanPng(png.data(), png.size(), {"zd.a", "zd.b"}, limits, out, &error);
}
} // namespace

TEST(PngChunks, AddedTextChunksAreReadBackAndThePictureStillDecodes) {
    // The quotes and non-ASCII bytes must come back exactly as they went in.
    const std::string utf8 = "{\"Text\": \"\xE4\xBD\xA0\xE5\xA5\xBD\", \"n\": 0}";
    const auto png = AddPngTextChunks(SmallPng(), {{"zd.a", utf8}, {"zd.b", "1"}, {"other", "x"}});
    ASSERT_FALSE(png.empty());
    PngScan scan;
    std::string error;
    ASSERT_TRUE(Scan(png, scan, error)) << error;
    EXPECT_EQ(scan.width, 5);
    EXPECT_EQ(scan.height, 3);
    ASSERT_EQ(scan.texts.size(), 2u) << "only the wanted keywords";
    EXPECT_EQ(*scan.Text("zd.a"), utf8);
    EXPECT_EQ(*scan.Text("zd.b"), "1");
    EXPECT_EQ(scan.Text("other"), nullptr);
    auto decoded = DecodePng(png.data(), png.size());
    ASSERT_TRUE(decoded);
    const auto plain = SmallPng();
    auto original = DecodePng(plain.data(), plain.size());
    // Compared with a picture that never had the chunks, so the insertion must not disturb the
    // image data.
    EXPECT_EQ(decoded->Pixels(), original->Pixels());

    // Plain tEXt chunks of a wanted keyword are read too.
    ASSERT_TRUE(Scan(WithChunk(Chunk("tEXt", std::string("zd.b\0"
                                                         "2",
                                                         6))),
                     scan, error))
        << error;
    // The literal above is split because "\02" would be read as one octal escape, and its length
    // of 6 is given because the string would otherwise stop at the zero. The old scan is reused,
    // so this also shows that earlier texts are replaced.
    EXPECT_EQ(*scan.Text("zd.b"), "2");

    // Keywords a PNG cannot carry are refused on writing.
    EXPECT_TRUE(AddPngTextChunks(SmallPng(), {{"", "x"}}).empty());
    // 80 characters is one more than a keyword may have.
    EXPECT_TRUE(AddPngTextChunks(SmallPng(), {{std::string(80, 'k'), "x"}}).empty());
    EXPECT_TRUE(AddPngTextChunks(SmallPng(), {{"tab\tkey", "x"}}).empty());
    EXPECT_TRUE(AddPngTextChunks({1, 2, 3}, {{"k", "x"}}).empty());
}

TEST(PngChunks, DamagedOrHostileFilesAreRefusedWithAReason) {
    const auto good = AddPngTextChunks(SmallPng(), {{"zd.a", "hello"}});
    auto flipped = good;
    // The text chunk has its length at 33, its type at 37 and its body from 41, so this byte is
    // covered by the CRC, which no longer matches.
    flipped[45] ^= 0x20; // inside the text of the chunk
    auto trailing = good;
    trailing.push_back(0);
    auto hugeLength = good;
    // The length becomes 0x9000000E, above the 2^31 - 1 limit, so it is refused as bad before it
    // is compared with the bytes left.
    hugeLength[33] = 0x90; // the text chunk's length field
    // An IEND chunk has no body and takes 12 bytes, so the cut falls exactly between two chunks
    // and only the missing end gives it away.
    std::vector<std::uint8_t> noEnd(good.begin(), good.end() - 12);
    std::vector<std::uint8_t> header(good.begin(), good.begin() + 8);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The cut at 50 leaves 17 bytes of a 26-byte chunk. The malformed case has its flag and method
    // bytes but no zero to end the language tag. The picture 4097 wide is one pixel over the
    // default limit.
    const std::vector<Case> cases = {
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g', '!'}, "not a PNG file"},
        {"signature only", header, "cut short"},
        {"cut in the middle", std::vector<std::uint8_t>(good.begin(), good.begin() + 50), "cut short"},
        {"no end chunk", noEnd, "no end chunk"},
        {"bad checksum", flipped, "damaged"},
        {"data after the end", trailing, "after its end"},
        {"huge chunk length", hugeLength, "bad length"},
        {"compressed text", WithChunk(Chunk("iTXt", std::string("zd.a\0\1\0\0\0xx", 11))), "compressed"},
        {"text without its fields", WithChunk(Chunk("iTXt", std::string("zd.a\0\0\0", 7))), "malformed"},
        {"repeated keyword", AddPngTextChunks(SmallPng(), {{"zd.a", "1"}, {"zd.a", "2"}}), "more than one"},
        {"too big a picture", SmallPng(4097, 1), "at most 4096"},
    };
    for (const auto& c : cases) {
        PngScan scan;
        std::string error;
        EXPECT_FALSE(Scan(c.bytes, scan, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // Matters most for the repeated keyword, where the first text was already collected when
        // the scan failed.
        EXPECT_TRUE(scan.texts.empty()) << c.what;
    }

    PngScan scan;
    std::string error;
    PngScanLimits small;
    // "hello" has five bytes, one over this limit.
    small.maxTextBytes = 4;
    EXPECT_FALSE(Scan(good, scan, error, small));
    EXPECT_NE(error.find("at most 4"), std::string::npos) << error;
    // Back to the defaults, so that only the file size limit can be what fails next.
    small = {};
    small.maxFileBytes = good.size() - 1;
    EXPECT_FALSE(Scan(good, scan, error, small));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}
