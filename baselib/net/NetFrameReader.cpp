/*
 * Turns the bytes a caller has written into the free tail of one buffer into complete
 * length-prefixed frames. Commit adds the new bytes to the held count, hands over the frames that
 * are now complete, moves the unfinished rest to the front and enlarges the buffer if that frame
 * needs it. The parse state survives between calls, so one frame may be spread over many commits.
 */
#include "baselib/net/NetFrameReader.h"

#include <algorithm>
#include <cstring>

namespace baselib {

namespace {
std::int32_t ReadInt32LE(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}
} // namespace

NetFrameReader::NetFrameReader(std::size_t capacity) : m_buffer(std::max(capacity, HEAD_LENGTH)) {}

void NetFrameReader::Reset() {
    m_pos = 0;
    m_readingSize = true;
    m_bodyLength = 0;
}

std::span<std::uint8_t> NetFrameReader::Room() {
    return std::span<std::uint8_t>(m_buffer).subspan(m_pos);
}

bool NetFrameReader::Commit(std::size_t bytes, std::int64_t maxPayload, const Deliver& deliver,
                            std::string& error) {
    m_pos += std::min(bytes, m_buffer.size() - m_pos);
    std::size_t offset = 0;
    for (;;) {
        const std::size_t available = m_pos - offset;
        if (m_readingSize) {
            if (available < HEAD_LENGTH) break;
            const std::int32_t length = ReadInt32LE(m_buffer.data() + offset);
            if (length < 0 || length > maxPayload) {
                error = "message length " + std::to_string(length) + " out of range";
                return false;
            }
            m_bodyLength = static_cast<std::size_t>(length);
            m_readingSize = false;
        }
        const std::size_t frame = HEAD_LENGTH + m_bodyLength;
        // With an 8-byte buffer and a 300-byte payload, frame is 304: the loop stops here and the
        // resize below makes the buffer 304 bytes.
        if (available < frame) break;
        // The span points into m_buffer, whose bytes are moved below, so a receiver must copy what
        // it wants to keep.
        deliver(std::span<const std::uint8_t>(m_buffer.data() + offset, frame));
        offset += frame;
        m_readingSize = true;
    }
    if (offset > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + offset, m_pos - offset);
        m_pos -= offset;
    }
    // Room for the rest of the frame under way (a partial header always fits: the buffer holds one).
    if (!m_readingSize && m_buffer.size() < HEAD_LENGTH + m_bodyLength)
        m_buffer.resize(HEAD_LENGTH + m_bodyLength);
    return true;
}

} // namespace baselib
