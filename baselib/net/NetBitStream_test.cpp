/*
 * Checks the stream's wire format byte by byte and its behaviour at the edges of the data.
 * Outgoing messages are compared with frames written out by hand, and incoming ones are loaded
 * from such frames, so a mistake made the same way in writing and reading still shows. The
 * remaining tests cover fields that do not fit, counts that do not match the data, invalid UTF-8,
 * and the clearing of a stream before reuse. No network is involved.
 */
#include "baselib/net/NetBitStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using baselib::NetBitStream;

namespace {

// Cuts the buffer down to the message, since the buffer itself has the full capacity: 10244 bytes
// for a default stream.
std::vector<std::uint8_t> Frame(const NetBitStream& s) {
    auto b = s.Buffers();
    return {b.begin(), b.begin() + s.Length()};
}

// A stream as the receive loop hands it over: the frame loaded into a pooled stream.
NetBitStream Received(const std::vector<std::uint8_t>& frame) {
    NetBitStream s;
    EXPECT_TRUE(s.LoadBytes(frame, 0, static_cast<int>(frame.size())));
    return s;
}

} // namespace

TEST(NetBitStream, BuildsTheDocumentedExampleFrame) {
    NetBitStream s;
    s.BeginSerialMsg(7);
    s.SerialInt32(1);
    s.SerialString("ab");
    s.EndSerialMsg();
    // The length 0x0B is 11: 1 for the id, 4 for the integer, 4 for the string count and 2 for
    // "ab". The header does not count itself.
    const std::vector<std::uint8_t> expected{0x0B, 0, 0, 0, 0x07, 1, 0, 0, 0, 2, 0, 0, 0, 0x61, 0x62};
    EXPECT_EQ(Frame(s), expected);
    EXPECT_EQ(s.Length(), 15);
}

TEST(NetBitStream, EveryFieldKindRoundTripsThroughTheWire) {
    NetBitStream out;
    out.BeginSerialMsg(200);
    out.SerialBoolean(true);
    out.SerialBoolean(false);
    out.SerialByte(0xFE);
    out.SerialShort(-2);
    out.SerialUShort(0xBEEF);
    out.SerialInt32(INT32_MIN);
    out.SerialUInt32(0xFFFFFFFFu);
    out.SerialFloat(-1.5f);
    // An empty string still takes four bytes, for its count of 0.
    out.SerialString("");
    // Five characters but six bytes, so a count of characters instead of bytes would be noticed.
    out.SerialString("h\xC3\xA9llo");
    out.EndSerialMsg();

    const auto frame = Frame(out);
    // Little-endian throughout; booleans are the characters '1' and '0'; -1.5f is 0xBFC00000.
    const std::vector<std::uint8_t> payload(frame.begin() + 4, frame.end());
    // These 20 bytes cover everything up to and including the float. The two strings after them
    // are checked by reading them back.
    const std::vector<std::uint8_t> expectedHead{200, 0x31, 0x30, 0xFE, 0xFE, 0xFF, 0xEF, 0xBE, 0,    0,
                                                 0,   0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0xC0, 0xBF};
    ASSERT_GE(payload.size(), expectedHead.size());
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin(), payload.begin() + expectedHead.size()),
              expectedHead);

    NetBitStream in = Received(frame);
    std::uint8_t id = 0, byte = 0;
    // The starting values are the opposite of what is expected, so a read that leaves its argument
    // alone fails the test.
    bool t = false, f = true;
    std::int16_t sh = 0;
    std::uint16_t ush = 0;
    std::int32_t i = 0;
    std::uint32_t u = 0;
    float fl = 0;
    std::string empty = "x", text;
    EXPECT_TRUE(in.DeserialByte(id));
    in.DeserialBoolean(t);
    in.DeserialBoolean(f);
    in.DeserialByte(byte);
    in.DeserialShort(sh);
    in.DeserialUShort(ush);
    in.DeserialInt32(i);
    in.DeserialUInt32(u);
    in.DeserialFloat(fl);
    in.DeserialString(empty);
    EXPECT_TRUE(in.DeserialString(text));
    EXPECT_EQ(id, 200);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(byte, 0xFE);
    EXPECT_EQ(sh, -2);
    EXPECT_EQ(ush, 0xBEEF);
    EXPECT_EQ(i, INT32_MIN);
    EXPECT_EQ(u, 0xFFFFFFFFu);
    EXPECT_EQ(fl, -1.5f);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(text, "h\xC3\xA9llo");
    // The reader has consumed exactly what was written: 20 bytes, then 4 for the empty string and
    // 10 for the text.
    EXPECT_EQ(in.Pos(), out.Pos());
}

TEST(NetBitStream, OnlyTheCharacterOneReadsAsTrue) {
    for (std::uint8_t b : {0x01, 0x00, 0x30, 0xFF}) {
        NetBitStream in = Received({1, 0, 0, 0, b});
        bool value = true;
        // Any byte is a readable boolean, so the call succeeds even though the value is false.
        EXPECT_TRUE(in.DeserialBoolean(value));
        EXPECT_FALSE(value) << int(b);
    }
    NetBitStream in = Received({1, 0, 0, 0, 0x31});
    bool value = false;
    in.DeserialBoolean(value);
    EXPECT_TRUE(value);
}

TEST(NetBitStream, GetMsgTypeConsumesTheIdAndTheByteAfterIt) {
    NetBitStream in = Received({3, 0, 0, 0, 9, 0, 5});
    std::uint8_t id = 0, next = 0;
    in.GetMsgType(id);
    EXPECT_EQ(id, 9);
    EXPECT_EQ(in.Pos(), 2);
    in.DeserialByte(next);
    // The 0 between the id and the 5 has been skipped.
    EXPECT_EQ(next, 5);

    NetBitStream idOnly = Received({1, 0, 0, 0, 9});
    idOnly.GetMsgType(id);
    EXPECT_EQ(id, 9);
    EXPECT_EQ(idOnly.Pos(), 1); // never past the data
}

TEST(NetBitStream, WritesPastTheCapacityAreSkipped) {
    // The id and one integer fill the five bytes exactly, so the short has no room left.
    NetBitStream s(5);
    s.BeginSerialMsg(1);
    EXPECT_TRUE(s.SerialInt32(42));
    EXPECT_FALSE(s.SerialShort(3));
    EXPECT_EQ(s.Pos(), 5);
    s.EndSerialMsg();
    // The header counts only what was written; the refused short leaves no bytes behind.
    EXPECT_EQ(Frame(s), (std::vector<std::uint8_t>{5, 0, 0, 0, 1, 42, 0, 0, 0}));
}

TEST(NetBitStream, StringCountAndBytesAgainstTheCapacity) {
    // Count fits, bytes do not: the count stays, the bytes are missing.
    NetBitStream tooLong(8);
    tooLong.BeginSerialMsg(1);
    EXPECT_FALSE(tooLong.SerialString("abcdef"));
    // 1 for the id and 4 for the count. The text would need positions up to 11 and the capacity is
    // 8.
    EXPECT_EQ(tooLong.Pos(), 5);

    // Count does not fit but the bytes would: nothing is written, or a reader would take the text
    // for a count.
    NetBitStream noCount(4);
    noCount.BeginSerialMsg(1);
    EXPECT_FALSE(noCount.SerialString("ab"));
    EXPECT_EQ(noCount.Pos(), 1);
    noCount.EndSerialMsg();
    EXPECT_EQ(Frame(noCount), (std::vector<std::uint8_t>{1, 0, 0, 0, 1}));
}

TEST(NetBitStream, ReadsPastTheDataGiveZeroAndKeepThePosition) {
    // A received payload of two bytes: nothing beyond it is readable, header bytes included.
    NetBitStream in = Received({2, 0, 0, 0, 7, 8});
    std::uint8_t id = 0;
    in.DeserialByte(id);
    // Non-zero starting values show that a failed read sets its result to zero.
    std::int32_t i = 99;
    std::int16_t sh = 99;
    float fl = 9;
    std::string text = "x";
    // One byte is left and each of these reads needs more. None of them may consume it, as the
    // later DeserialByte still has to find it.
    EXPECT_FALSE(in.DeserialInt32(i));
    EXPECT_FALSE(in.DeserialShort(sh));
    EXPECT_FALSE(in.DeserialFloat(fl));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(sh, 0);
    EXPECT_EQ(fl, 0.0f);
    EXPECT_EQ(in.Pos(), 1);
    std::uint8_t last = 0;
    EXPECT_TRUE(in.DeserialByte(last));
    EXPECT_EQ(last, 8);
    EXPECT_FALSE(in.DeserialByte(last));
    // Fails on the count itself, so nothing is consumed and the position stays at 2. A count that
    // is present but too large is consumed.
    EXPECT_FALSE(in.DeserialString(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(in.Pos(), 2);
}

TEST(NetBitStream, HostileStringCounts) {
    // A count running past the data gives the empty string and consumes the count.
    NetBitStream past = Received({6, 0, 0, 0, 100, 0, 0, 0, 'a', 'b'});
    std::string text = "x";
    EXPECT_FALSE(past.DeserialString(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(past.Pos(), 4);

    // The count is INT32_MAX. Added to position 4 it would overflow a 32-bit integer, so the check
    // has to be made in a wider type.
    NetBitStream huge = Received({4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_FALSE(huge.DeserialString(text));
    EXPECT_EQ(huge.Pos(), 4);

    // The same four bytes read as a signed integer are -1, which is reported by an exception and
    // not by the return value.
    NetBitStream negative = Received({4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(negative.DeserialString(text), std::invalid_argument);
}

TEST(NetBitStream, InvalidUtf8ComesOutAsReplacementCharacters) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string text;
    } cases[] = {
        {{'a', 0xFF, 'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {{0xC3}, "\xEF\xBF\xBD"}, // truncated sequence
        {{0xE2, 0x82, 'x'},
         "\xEF\xBF\xBD"
         "x"}, // one replacement for the maximal subpart
        {{0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate is not UTF-8
        {{0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}, "\xE2\x82\xAC\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        // The header is filled in once the size is known: three text bytes give 4 + 4 + 3 = 11
        // bytes in all, so the first byte becomes 7.
        std::vector<std::uint8_t> frame{0, 0, 0, 0};
        const auto n = static_cast<std::uint8_t>(c.bytes.size());
        frame.insert(frame.end(), {n, 0, 0, 0});
        frame.insert(frame.end(), c.bytes.begin(), c.bytes.end());
        frame[0] = static_cast<std::uint8_t>(frame.size() - 4);
        NetBitStream in = Received(frame);
        std::string text;
        EXPECT_TRUE(in.DeserialString(text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(NetBitStream, LoadBytesChecksItsRangeAndGrowsTheBuffer) {
    NetBitStream s(4);
    const std::vector<std::uint8_t> small{1, 2, 3};
    // The range starts inside the data but only 2 bytes follow index 1.
    EXPECT_FALSE(s.LoadBytes(small, 1, 3));
    EXPECT_FALSE(s.LoadBytes(small, -1, 1));
    EXPECT_FALSE(s.LoadBytes(small, 0, -1));
    // Still the payload capacity from the constructor, so the refused loads changed nothing.
    EXPECT_EQ(s.DataSize(), 4);

    std::vector<std::uint8_t> big(4 + 20000, 0);
    big[0] = 0x20, big[1] = 0x4E; // 20000
    // Marks the last payload byte, so that reading it proves the grown buffer holds the whole
    // frame.
    big[4 + 19999] = 0xAB;
    ASSERT_TRUE(s.LoadBytes(big, 0, static_cast<int>(big.size())));
    // For a loaded stream the size includes the four header bytes.
    EXPECT_EQ(s.DataSize(), 20004);
    std::uint8_t b = 0;
    for (int i = 0; i < 19999; ++i)
        s.DeserialByte(b);
    EXPECT_TRUE(s.DeserialByte(b));
    EXPECT_EQ(b, 0xAB);
    EXPECT_FALSE(s.DeserialByte(b));
}

TEST(NetBitStream, ResetClearsEveryByte) {
    NetBitStream s(64);
    s.BeginSerialMsg(5);
    s.SerialString("some text");
    s.EndSerialMsg();
    // Written through the view, far beyond the message built above. Reset clears it only because
    // asking for the writable view marks the whole buffer as used.
    s.Buffers()[60] = 0x77;
    s.Reset();
    for (std::uint8_t b : s.Buffers())
        ASSERT_EQ(b, 0);
    EXPECT_EQ(s.Pos(), 0);

    // A pooled stream reused for a shorter message keeps nothing of the longer one.
    NetBitStream pooled = Received({5, 0, 0, 0, 1, 2, 3, 4, 5});
    // Without this reset, the bytes 2 to 5 of the longer message would remain at indexes 5 to 8,
    // since loading overwrites only the new frame's length.
    pooled.Reset();
    ASSERT_TRUE(pooled.LoadBytes(std::vector<std::uint8_t>{1, 0, 0, 0, 9}, 0, 5));
    for (std::size_t i = 5; i < pooled.Buffers().size(); ++i)
        ASSERT_EQ(pooled.Buffers()[i], 0);
}
