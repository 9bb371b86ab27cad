/*
 * Drives the reader as a socket loop would: one helper encodes frames, another copies a stream
 * into Room() piece by piece and commits each piece. The tests compare the collected frames byte
 * for byte, first over several piece sizes, then around a refused length followed by a Reset.
 */
#include "baselib/net/NetFrameReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using baselib::NetFrameReader;

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes Frame(const Bytes& payload) {
    // The length goes out low byte first: 300 is 0x12c, giving the header 2c 01 00 00.
    const auto n = static_cast<std::uint32_t>(payload.size());
    Bytes f{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
            static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

// Feeds `stream` in pieces of at most `piece` bytes (as the socket would) and collects the frames.
std::vector<Bytes> Feed(NetFrameReader& reader, const Bytes& stream, std::size_t piece, bool& ok,
                        std::string& error) {
    std::vector<Bytes> frames;
    ok = true;
    for (std::size_t at = 0; at < stream.size() && ok;) {
        auto room = reader.Room();
        // The room can be smaller than the piece: an 8-byte buffer cuts the first piece of 1000 to
        // 8 bytes.
        const std::size_t n = std::min({piece, room.size(), stream.size() - at});
        std::memcpy(room.data(), stream.data() + at, n);
        at += n;
        ok = reader.Commit(
            n, 1000, [&](std::span<const std::uint8_t> f) { frames.emplace_back(f.begin(), f.end()); },
            error);
    }
    return frames;
}
} // namespace

TEST(NetFrameReaderTest, DeliversWholeFramesWhateverThePiecesAndGrowsForLargeOnes) {
    const Bytes big(300, 0xab);
    Bytes stream = Frame({1, 2, 3});
    for (const Bytes& part : {Frame({}), Frame(big), Frame({9})})
        stream.insert(stream.end(), part.begin(), part.end());
    // Pieces of 1 split every header, while 1000 is more than the whole stream of 7 + 4 + 304 + 5
    // = 320 bytes.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{1000}}) {
        NetFrameReader reader(8);
        bool ok = false;
        std::string error;
        const auto frames = Feed(reader, stream, piece, ok, error);
        ASSERT_TRUE(ok) << error;
        ASSERT_EQ(frames.size(), 4u) << "pieces of " << piece;
        EXPECT_EQ(frames[0], Frame({1, 2, 3}));
        EXPECT_EQ(frames[1], Frame({}));
        EXPECT_EQ(frames[2], Frame(big));
        EXPECT_EQ(frames[3], Frame({9}));
        EXPECT_EQ(reader.Pending(), 0u);
    }
}

TEST(NetFrameReaderTest, RefusesNegativeAndOversizedLengthsAfterTheFramesBeforeThem) {
    // Four 0xff bytes read as -1, and 1001 is one above the limit of 1000 that Feed passes.
    for (const Bytes& head : {Bytes{0xff, 0xff, 0xff, 0xff}, Bytes{0xe9, 0x03, 0, 0} /* 1001 */}) {
        NetFrameReader reader(64);
        Bytes stream = Frame({5});
        stream.insert(stream.end(), head.begin(), head.end());
        bool ok = true;
        std::string error;
        const auto frames = Feed(reader, stream, 64, ok, error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
        EXPECT_EQ(frames, std::vector<Bytes>{Frame({5})});
        // The refusing Commit returns before it moves the rest forward, so the bad header is still
        // held until this call.
        reader.Reset();
        EXPECT_EQ(Feed(reader, Frame({6}), 64, ok, error), std::vector<Bytes>{Frame({6})});
        EXPECT_TRUE(ok);
    }
}
