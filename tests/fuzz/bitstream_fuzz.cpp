// The bit stream: a received frame read field by field in an order the input chooses, and the same
// fields written into a fresh stream and read back (what was written must come back unchanged).
#include "baselib/net/NetBitStream.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

using baselib::NetBitStream;

namespace {
// Puts the bit stream through two passes over one list of field kinds drawn from the input. First,
// arbitrary bytes are loaded over a range that may miss the frame's ends, and ReadField pulls the
// fields out with the results ignored. RoundTrip then writes the same kinds into a new stream and
// aborts the process when a value reads back changed. Both passes draw from one
// FuzzedDataProvider, so reordering the draws changes what a saved input means. kFields is the
// count of kinds and has to stay last.
enum Field : std::uint8_t { Boolean, Byte, Short, UShort, Int, UInt, Float, String, Type, kFields };

void ReadField(NetBitStream& s, Field f) {
    bool b;
    std::uint8_t u8;
    std::int16_t i16;
    std::uint16_t u16;
    std::int32_t i32;
    std::uint32_t u32;
    float x;
    std::string text;
    switch (f) {
    case Boolean:
        s.DeserialBoolean(b);
        break;
    case Byte:
        s.DeserialByte(u8);
        break;
    case Short:
        s.DeserialShort(i16);
        break;
    case UShort:
        s.DeserialUShort(u16);
        break;
    case Int:
        s.DeserialInt32(i32);
        break;
    case UInt:
        s.DeserialUInt32(u32);
        break;
    case Float:
        s.DeserialFloat(x);
        break;
    case String:
        try {
            s.DeserialString(text);
        } catch (const std::invalid_argument&) {
            // A negative count: refused as documented.
        }
        break;
    case Type:
        s.GetMsgType(u8);
        break;
    default:
        break;
    }
}

// The loop variable is unsigned because plain char may be signed, and a byte such as 0xC3 would
// then be negative and pass the test.
bool Ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Writes a value of the field's kind, then checks that a stream loaded from the frame reads it back.
void RoundTrip(FuzzedDataProvider& in, const std::vector<Field>& fields) {
    NetBitStream out(in.ConsumeIntegralInRange<int>(1, 256)); // room for the id at least
    out.BeginSerialMsg(7);
    // Only fields whose write succeeded are kept; bits is cut to the field's width so it can be
    // compared directly after reading.
    struct Written {
        Field f;
        std::uint32_t bits;
        std::string text;
    };
    std::vector<Written> written;
    for (Field f : fields) {
        Written w{f, in.ConsumeIntegral<std::uint32_t>(), {}};
        bool ok = false;
        switch (f) {
        case Boolean:
            ok = out.SerialBoolean(w.bits & 1);
            w.bits &= 1;
            break;
        case Byte:
            ok = out.SerialByte(static_cast<std::uint8_t>(w.bits));
            w.bits &= 0xff;
            break;
        case Short:
            ok = out.SerialShort(static_cast<std::int16_t>(w.bits));
            // Drawn bits 0x1FFFF are written as -1 and kept as 0xFFFF; the read casts -1 back to
            // 0xFFFF before comparing.
            w.bits &= 0xffff;
            break;
        case UShort:
            ok = out.SerialUShort(static_cast<std::uint16_t>(w.bits));
            w.bits &= 0xffff;
            break;
        case Int:
            ok = out.SerialInt32(static_cast<std::int32_t>(w.bits));
            break;
        case UInt:
            ok = out.SerialUInt32(w.bits);
            break;
        case String:
            w.text = in.ConsumeRandomLengthString(64);
            ok = out.SerialString(w.text);
            break;
        default:
            // Float and Type are not written, so this goes to the next field without recording
            // anything.
            continue;
        }
        if (ok) written.push_back(std::move(w));
        // A field that does not fit writes nothing, but a string may leave its count behind, which
        // a reader would take for the start of the next field.
        else if (f == String)
            break;
    }
    out.EndSerialMsg();
    NetBitStream back;
    if (!back.LoadBytes(out.Buffers(), 0, out.Length())) std::abort();
    std::uint8_t id = 0;
    // The id given to BeginSerialMsg comes first in the frame and must be consumed before the
    // fields line up.
    if (!back.DeserialByte(id) || id != 7) std::abort();
    for (const Written& w : written) {
        std::uint8_t u8;
        std::int16_t i16;
        std::uint16_t u16;
        std::int32_t i32;
        std::uint32_t u32;
        bool b;
        std::string text;
        bool same = false;
        switch (w.f) {
        case Boolean:
            // The && keeps b from being compared unless the read succeeded and set it; the other
            // cases rely on the same order.
            same = back.DeserialBoolean(b) && b == (w.bits != 0);
            break;
        case Byte:
            same = back.DeserialByte(u8) && u8 == w.bits;
            break;
        case Short:
            same = back.DeserialShort(i16) && static_cast<std::uint16_t>(i16) == w.bits;
            break;
        case UShort:
            same = back.DeserialUShort(u16) && u16 == w.bits;
            break;
        case Int:
            same = back.DeserialInt32(i32) && static_cast<std::uint32_t>(i32) == w.bits;
            break;
        case UInt:
            same = back.DeserialUInt32(u32) && u32 == w.bits;
            break;
        case String:
            // Text with bytes from 0x80 up need not come back equal, but its read must still
            // succeed.
            same = back.DeserialString(text) && (!Ascii(w.text) || text == w.text);
            break;
        default:
            same = true;
            break;
        }
        if (!same) std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<Field> fields(in.ConsumeIntegralInRange<std::size_t>(0, 16));
    for (Field& f : fields)
        f = static_cast<Field>(in.ConsumeIntegralInRange<int>(0, kFields - 1));
    const int start = in.ConsumeIntegralInRange<int>(-2, 8);
    const int extra = in.ConsumeIntegralInRange<int>(-2, 8);
    const std::vector<std::uint8_t> frame = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 4096));

    NetBitStream s;
    // extra is how far the range ends past the frame: 10 bytes, start 2 and extra 3 give length
    // 11, ending at 13. A refused range skips the reads.
    if (s.LoadBytes(frame, start, static_cast<int>(frame.size()) - start + extra)) {
        for (Field f : fields)
            ReadField(s, f);
        // Strings are tried even when the list has none, and after earlier reads failed.
        for (int i = 0; i < 4; ++i)
            ReadField(s, String);
    }
    RoundTrip(in, fields);
    return 0;
}
