/*
 * Implements the message stream over one byte vector: header first, then the payload, with a
 * position that moves past each field. Writers and readers go through one little-endian routine
 * each, which checks the remaining room before touching the buffer. Strings add a byte count in
 * front of their bytes. A separate mark records how far the buffer may hold non-zero bytes, so
 * whatever writes to the buffer must raise it, or a reset would leave old data behind.
 */
#include "baselib/net/NetBitStream.h"

#include "baselib/net/NetUtf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace baselib {

namespace {

// Only 0x31 reads as true; a byte of 0x01 reads as false.
constexpr std::uint8_t TRUE_BYTE = 0x31;
constexpr std::uint8_t FALSE_BYTE = 0x30;

// Keeps a negative size from turning into a huge one when it is cast to size_t.
int NonNegative(int value) {
    return value < 0 ? 0 : value;
}

} // namespace

NetBitStream::NetBitStream() : NetBitStream(MSG_DEFAULT_LENGTH) {}

NetBitStream::NetBitStream(int dataSize)
    : _buffers(static_cast<std::size_t>(NonNegative(dataSize)) + HEAD_LENGTH),
      _DataSize(NonNegative(dataSize)) {}

// The capacity is set before SetBuffers, which then lowers it to what the buffer holds: 100 with a
// 24-byte buffer becomes 20.
NetBitStream::NetBitStream(std::vector<std::uint8_t> buf, int dataSize) : _DataSize(NonNegative(dataSize)) {
    SetBuffers(std::move(buf));
}

void NetBitStream::SetBuffers(std::vector<std::uint8_t> buf) {
    if (buf.size() < static_cast<std::size_t>(HEAD_LENGTH)) buf.resize(HEAD_LENGTH);
    _buffers = std::move(buf);
    // The contents are unknown, so the next reset has to clear all of them.
    m_dirtyEnd = _buffers.size();
    const auto room = static_cast<std::int64_t>(_buffers.size()) - HEAD_LENGTH;
    if (_DataSize > room) _DataSize = static_cast<int>(room);
    // A loaded stream shorter than its header has a negative limit, and std::clamp needs its upper
    // bound to be no less than the lower one.
    _Pos = std::clamp(_Pos, 0, std::max(Limit(), 0));
}

std::span<std::uint8_t> NetBitStream::Buffers() {
    // Writes through the view cannot be tracked, so the whole buffer counts as written.
    m_dirtyEnd = _buffers.size();
    return _buffers;
}

void NetBitStream::Touch(std::size_t end) {
    m_dirtyEnd = std::max(m_dirtyEnd, end);
}

// Leaves _DataSize as it is, but from here on it means payload capacity again: a stream loaded
// with 9 bytes can then be built with up to 9 payload bytes. LoadBytes leaves enough room for
// that.
void NetBitStream::Reset() {
    _Pos = 0;
    m_loaded = false;
    std::memset(_buffers.data(), 0, std::min(m_dirtyEnd, _buffers.size()));
    m_dirtyEnd = 0;
}

void NetBitStream::BeginSerialMsg(std::uint8_t msgid) {
    Reset();
    SerialByte(msgid);
}

// Writes the low `width` bytes, lowest first: 0xBEEF with width 2 gives EF BE.
bool NetBitStream::WriteLE(std::uint32_t bits, int width) {
    if (!Fits(width)) return false;
    std::uint8_t* out = _buffers.data() + HEAD_LENGTH + _Pos;
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    _Pos += width;
    Touch(static_cast<std::size_t>(HEAD_LENGTH + _Pos));
    return true;
}

bool NetBitStream::ReadLE(std::uint32_t& bits, int width) {
    // Cleared before the check, because the typed readers pass this zero on when the field is
    // missing.
    bits = 0;
    if (!Fits(width)) return false;
    const std::uint8_t* in = _buffers.data() + HEAD_LENGTH + _Pos;
    for (int i = 0; i < width; ++i)
        bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    _Pos += width;
    return true;
}

bool NetBitStream::SerialBoolean(bool value) {
    return WriteLE(value ? TRUE_BYTE : FALSE_BYTE, BYTE_LEN);
}
bool NetBitStream::SerialByte(std::uint8_t value) {
    return WriteLE(value, BYTE_LEN);
}
bool NetBitStream::SerialShort(std::int16_t value) {
    // The value keeps its bit pattern: -2 is 0xFFFE and is written as FE FF.
    return WriteLE(static_cast<std::uint16_t>(value), SHORT16_LEN);
}
bool NetBitStream::SerialUShort(std::uint16_t value) {
    return WriteLE(value, SHORT16_LEN);
}
bool NetBitStream::SerialInt32(std::int32_t value) {
    return WriteLE(static_cast<std::uint32_t>(value), INT32_LEN);
}
bool NetBitStream::SerialUInt32(std::uint32_t value) {
    return WriteLE(value, INT32_LEN);
}
bool NetBitStream::SerialFloat(float value) {
    return WriteLE(std::bit_cast<std::uint32_t>(value), FLOAT_LEN);
}

bool NetBitStream::SerialString(std::string_view value) {
    if (value.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    const auto count = static_cast<std::int32_t>(value.size());
    // A count that does not fit must not be followed by its bytes: the reader would take the
    // text for a count.
    if (!SerialInt32(count)) return false;
    // The position is already past the count here. With capacity 8, an id and "abcdef", it is 5
    // and 5 + 6 exceeds 8, so the call fails and the position stays at 5.
    if (!Fits(count)) return false;
    // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
    if (count > 0) std::memcpy(_buffers.data() + HEAD_LENGTH + _Pos, value.data(), value.size());
    _Pos += count;
    Touch(static_cast<std::size_t>(HEAD_LENGTH + _Pos));
    return true;
}

// Does not move the position, so Length() stays correct. A field added afterwards needs another
// call to be counted.
void NetBitStream::EndSerialMsg() {
    const auto n = static_cast<std::uint32_t>(_Pos);
    for (int i = 0; i < HEAD_LENGTH; ++i)
        _buffers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    Touch(HEAD_LENGTH);
}

bool NetBitStream::DeserialBoolean(bool& value) {
    std::uint32_t bits = 0;
    const bool ok = ReadLE(bits, BYTE_LEN);
    value = bits == TRUE_BYTE;
    return ok;
}

bool NetBitStream::DeserialByte(std::uint8_t& value) {
    std::uint32_t bits = 0;
    const bool ok = ReadLE(bits, BYTE_LEN);
    value = static_cast<std::uint8_t>(bits);
    return ok;
}

bool NetBitStream::DeserialShort(std::int16_t& value) {
    std::uint32_t bits = 0;
    const bool ok = ReadLE(bits, SHORT16_LEN);
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    return ok;
}

bool NetBitStream::DeserialUShort(std::uint16_t& value) {
    std::uint32_t bits = 0;
    const bool ok = ReadLE(bits, SHORT16_LEN);
    value = static_cast<std::uint16_t>(bits);
    return ok;
}

bool NetBitStream::DeserialInt32(std::int32_t& value) {
    std::uint32_t bits = 0;
    const bool ok = ReadLE(bits, INT32_LEN);
    value = static_cast<std::int32_t>(bits);
    return ok;
}

bool NetBitStream::DeserialUInt32(std::uint32_t& value) {
    return ReadLE(value, INT32_LEN);
}

bool NetBitStream::DeserialFloat(float& value) {
    std::uint32_t bits = 0;
    const bool ok = ReadLE(bits, FLOAT_LEN);
    value = std::bit_cast<float>(bits);
    return ok;
}

bool NetBitStream::DeserialString(std::string& value) {
    value.clear();
    std::int32_t count = 0;
    if (!DeserialInt32(count)) return false;
    // The count has been consumed and `value` is empty when this is thrown.
    if (count < 0)
        throw std::invalid_argument("NetBitStream: negative string length " + std::to_string(count));
    // Fits() adds in 64 bits, so a count of INT32_MAX cannot wrap around and pass.
    if (!Fits(count)) return false;
    netdetail::AssignUtf8(value, _buffers.data() + HEAD_LENGTH + _Pos, static_cast<std::size_t>(count));
    // Advances by the bytes on the wire, not by the size of the text: one invalid byte turns into
    // three bytes of U+FFFD.
    _Pos += count;
    return true;
}

void NetBitStream::GetMsgType(std::uint8_t& msgid) {
    // The second byte is skipped only if it exists: a payload of {9, 0, 5} ends at position 2, a
    // payload of {9} at position 1.
    if (DeserialByte(msgid) && Fits(BYTE_LEN)) _Pos += BYTE_LEN;
}

bool NetBitStream::LoadBytes(std::span<const std::uint8_t> buffer, int start, int length) {
    // The start is checked first, so the subtraction cannot go below zero; comparing this way also
    // avoids adding start and length.
    if (start < 0 || length < 0 || static_cast<std::size_t>(start) > buffer.size() ||
        static_cast<std::size_t>(length) > buffer.size() - static_cast<std::size_t>(start))
        return false;
    // Room for the frame plus one header's worth, so every read below the loaded size stays inside.
    const std::size_t need = static_cast<std::size_t>(length) + HEAD_LENGTH;
    if (_buffers.size() < need) {
        // The old contents are not needed, and the new buffer is all zero, so the mark starts
        // again at 0. A buffer that is large enough keeps its old bytes beyond `length`, so a
        // reused stream is reset before loading.
        _buffers.assign(need, 0);
        m_dirtyEnd = 0;
    }
    if (length > 0) std::memcpy(_buffers.data(), buffer.data() + start, static_cast<std::size_t>(length));
    Touch(static_cast<std::size_t>(length));
    // From here the size includes the header, and m_loaded makes Limit() subtract it: 6 loaded
    // bytes leave 2 readable.
    _DataSize = length;
    m_loaded = true;
    return true;
}

} // namespace baselib
