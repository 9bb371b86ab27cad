#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace baselib {

// Builder and reader of one length-prefixed message. The buffer holds the 4-byte little-endian
// payload length followed by the payload; fields follow one another with no padding. Positions
// count from the first payload byte. A number that does not fit is not written and a number read past
// the data gives zero; neither moves the position. Strings are the exception on both sides: their count
// is written, or consumed, even when their bytes do not fit (see SerialString and DeserialString).
// Not thread-safe: one thread uses a stream at a time.
class NetBitStream {
public:
    static constexpr int HEAD_LENGTH = 4;
    static constexpr int BYTE_LEN = 1;
    static constexpr int SHORT16_LEN = 2;
    static constexpr int INT32_LEN = 4;
    static constexpr int FLOAT_LEN = 4;
    static constexpr int MSG_DEFAULT_LENGTH = 10240;

    NetBitStream();
    // A stream able to hold `dataSize` payload bytes (a negative size counts as 0).
    explicit NetBitStream(int dataSize);
    // Wraps `buf` (header area included); the capacity is `dataSize`, limited to what `buf` holds.
    NetBitStream(std::vector<std::uint8_t> buf, int dataSize);

    // Resets the stream and writes the message id as the first payload byte.
    void BeginSerialMsg(std::uint8_t msgid);
    // Each appends one number and returns false, writing nothing, when it does not fit.
    bool SerialBoolean(bool value);
    bool SerialByte(std::uint8_t value);
    bool SerialShort(std::int16_t value);
    bool SerialUShort(std::uint16_t value);
    bool SerialInt32(std::int32_t value);
    bool SerialUInt32(std::uint32_t value);
    bool SerialFloat(float value);
    // Writes the UTF-8 byte count (an int), then the bytes; false when they do not all fit. A text
    // longer than INT32_MAX bytes, or a count that does not fit, writes nothing. A count that fits whose
    // bytes do not is still written (the position moves past it) and the bytes are not: a reader takes
    // the count, finds the bytes missing and gives the empty string, as DeserialString says. The bytes
    // are never written without their count.
    bool SerialString(std::string_view value);
    // Records the payload length in the header; call it after the last field, before sending.
    void EndSerialMsg();

    // Each sets `value` to zero (false, empty) first and returns false when the field is not there.
    bool DeserialBoolean(bool& value);
    bool DeserialByte(std::uint8_t& value);
    bool DeserialShort(std::int16_t& value);
    bool DeserialUShort(std::uint16_t& value);
    bool DeserialInt32(std::int32_t& value);
    bool DeserialUInt32(std::uint32_t& value);
    bool DeserialFloat(float& value);
    // Reads a count and that many bytes. A count running past the data gives the empty string (the
    // count is consumed); invalid UTF-8 sequences come out as U+FFFD. Throws std::invalid_argument
    // when the count is negative.
    bool DeserialString(std::string& value);
    // Reads the message id and skips the byte after it: this protocol's readers consume two bytes
    // here, one more than BeginSerialMsg writes. Use DeserialByte to read the id alone.
    void GetMsgType(std::uint8_t& msgid);

    // Position 0 and every byte of the buffer zero.
    void Reset();
    // Loads a received frame (header and payload): `length` bytes from `buffer[start]`. The
    // buffer grows when needed; the position is left as it is. Returns false, changing nothing,
    // when the range is not inside `buffer`.
    bool LoadBytes(std::span<const std::uint8_t> buffer, int start, int length);

    // Size of the frame to send: header plus the payload written so far.
    int Length() const { return _Pos + HEAD_LENGTH; }
    std::span<const std::uint8_t> Buffers() const { return _buffers; }
    // Writable view of the whole buffer; its size cannot change through it.
    std::span<std::uint8_t> Buffers();
    // Replaces the buffer; capacity and position are limited to what it can hold.
    void SetBuffers(std::vector<std::uint8_t> buf);

    // Built stream: the payload capacity. Loaded stream: the bytes loaded, header included.
    int DataSize() const { return _DataSize; }
    int Pos() const { return _Pos; }

private:
    // Last payload position a field may end at: the capacity of a built stream, the payload of a
    // loaded one.
    int Limit() const { return m_loaded ? _DataSize - HEAD_LENGTH : _DataSize; }
    bool Fits(std::int64_t width) const { return _Pos + width <= Limit(); }
    bool WriteLE(std::uint32_t bits, int width);
    bool ReadLE(std::uint32_t& bits, int width);
    void Touch(std::size_t end);

    std::vector<std::uint8_t> _buffers;
    int _DataSize = 0;
    int _Pos = 0;
    bool m_loaded = false;
    // Bytes that may be non-zero lie below this offset, so Reset clears only them.
    std::size_t m_dirtyEnd = 0;
};

} // namespace baselib
