// TCP frames: the bytes a peer sends, arriving in pieces whose sizes the input chooses, cut into
// frames and each frame loaded into a message and read as the client's caller would.
#include "baselib/net/NetBitStream.h"
#include "baselib/net/NetFrameReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

using baselib::NetBitStream;
using baselib::NetFrameReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto capacity = in.ConsumeIntegralInRange<std::size_t>(1, 64);
    const auto maxPayload = in.ConsumeIntegralInRange<std::int64_t>(0, 1 << 16);
    NetFrameReader reader(capacity);
    NetBitStream msg;
    std::size_t delivered = 0;
    const auto deliver = [&](std::span<const std::uint8_t> frame) {
        if (frame.size() < NetFrameReader::HEAD_LENGTH) std::abort();
        delivered += frame.size();
        if (!msg.LoadBytes(frame, 0, static_cast<int>(frame.size()))) std::abort();
        std::uint8_t id = 0;
        std::int32_t n = 0;
        std::string text;
        msg.DeserialByte(id);
        msg.DeserialInt32(n);
        try {
            msg.DeserialString(text);
        } catch (const std::invalid_argument&) {
        }
    };
    std::size_t fed = 0;
    while (in.remaining_bytes() > 0) {
        const auto piece = in.ConsumeIntegralInRange<std::size_t>(1, 512);
        const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(piece);
        for (std::size_t at = 0; at < bytes.size();) {
            const std::span<std::uint8_t> room = reader.Room();
            if (room.empty()) std::abort();
            const std::size_t n = std::min(room.size(), bytes.size() - at);
            std::memcpy(room.data(), bytes.data() + at, n);
            at += n;
            fed += n;
            std::string error;
            if (!reader.Commit(n, maxPayload, deliver, error)) return 0;
        }
    }
    // Every byte fed is either in a delivered frame or still held.
    if (delivered + reader.Pending() != fed) std::abort();
    return 0;
}
