#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace baselib {

// Cuts the byte stream of a connection into frames: a 4-byte little-endian signed payload length, then
// the payload. Bytes arrive in pieces of any size: the socket reads into Room(), Commit says how many
// came, and each complete frame (header included) is handed to `deliver` whole, in order. The partial
// rest waits at the start of the buffer, which grows to hold the frame under way. A length below zero
// or above `maxPayload` is refused before anything is allocated for it; the reader must then be Reset
// before it is used again. Not thread-safe.
class NetFrameReader {
public:
    static constexpr std::size_t HEAD_LENGTH = 4;
    using Deliver = std::function<void(std::span<const std::uint8_t> frame)>;

    // The buffer starts with `capacity` bytes (at least one header's worth).
    explicit NetFrameReader(std::size_t capacity);

    // Forgets any partial frame (a new connection).
    void Reset();
    // Where the next bytes go; never empty.
    std::span<std::uint8_t> Room();
    // `bytes` more bytes were written to the start of Room(). False, with the reason in `error`, on a
    // length the reader does not accept; frames complete before it were delivered.
    bool Commit(std::size_t bytes, std::int64_t maxPayload, const Deliver& deliver, std::string& error);
    // Bytes held of a frame not yet complete.
    std::size_t Pending() const { return m_pos; }

private:
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_pos = 0;        // bytes held
    bool m_readingSize = true;    // the header of the next frame is not complete yet
    std::size_t m_bodyLength = 0; // payload length of the frame under way
};

} // namespace baselib
