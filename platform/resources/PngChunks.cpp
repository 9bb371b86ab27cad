/*
 * Reads and writes PNG chunks as raw bytes: a big-endian length, four type bytes, the body and a
 * CRC, so 12 bytes surround each body. ScanPng makes one pass and proves that a chunk fits in the
 * buffer and matches its CRC before it interprets the contents; a failure at any step empties the
 * result. AddPngTextChunks checks only the start of its input and copies the rest unchanged. Both
 * use the same CRC helper, which leaves the final inversion to them.
 */
#include "platform/resources/PngChunks.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk's length field may not exceed 2^31 - 1.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFFu;

// Entry n is the CRC remainder of the single byte n after eight shift steps. For n = 128 the first
// seven only move the bit down to 1 and the eighth yields 0xEDB88320.
const std::array<std::uint32_t, 256>& CrcTable() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The CRC of a chunk covers its type and its data.
std::uint32_t Crc(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    const auto& table = CrcTable();
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    // This is the running value; callers still have to XOR it with 0xFFFFFFFF to get the CRC that
    // a file stores.
    return crc;
}

std::uint32_t Be32(const std::uint8_t* p) {
    // Each shifted byte is widened first, since shifting a promoted int by 24 could reach its sign
    // bit. The caller must have checked that four bytes are there.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

bool ValidKeyword(const std::string& k) {
    if (k.empty() || k.size() > 79) return false;
    // Bytes from 0x80 up fail either way: they are negative where char is signed and above 0x7E
    // where it is not.
    return std::all_of(k.begin(), k.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Makes arbitrary type bytes fit for an error message. ScanPng also compares the result with chunk
// names; as none of those contains '?', a replaced byte cannot cause a false match.
std::string Printable(const std::uint8_t* p, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += (p[i] >= 0x20 && p[i] <= 0x7E) ? static_cast<char>(p[i]) : '?';
    return s;
}
} // namespace

const std::string* PngScan::Text(const std::string& keyword) const {
    for (const auto& t : texts)
        if (t.keyword == keyword) return &t.text;
    // A found text is returned as a pointer into texts, so it lasts only until that vector
    // changes.
    return nullptr;
}

bool ScanPng(const void* data, std::size_t size, const std::vector<std::string>& wantedKeywords,
             const PngScanLimits& limits, PngScan& out, std::string* error) {
    out = PngScan{};
    // Clearing the result again here means a caller never sees the size or texts gathered before
    // the failure.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        out = PngScan{};
        return false;
    };
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!bytes || size < 8 || std::memcmp(bytes, kSignature, 8) != 0) return fail("not a PNG file");
    if (size > limits.maxFileBytes)
        return fail("the file is larger than " + std::to_string(limits.maxFileBytes >> 20) + " MiB");
    std::size_t pos = 8;
    bool sawEnd = false;
    for (int index = 0; pos < size; ++index) {
        if (size - pos < 12) return fail("the file is cut short");
        const std::uint32_t length = Be32(bytes + pos);
        const std::uint8_t* type = bytes + pos + 4;
        const std::string typeName = Printable(type, 4);
        if (length > kMaxChunkLength) return fail("chunk " + typeName + " has a bad length");
        // Subtracting from what is left cannot wrap, because at least 12 bytes are known to
        // remain, whereas adding length to pos could on a 32-bit size_t. With 100 bytes left, the
        // longest body accepted is 88.
        if (size - pos - 12 < length) return fail("the file is cut short (in chunk " + typeName + ")");
        const std::uint8_t* body = type + 4;
        // The XOR of the finished CRC and the stored one is zero only when they are equal.
        if (Crc(type, 4 + std::size_t{length}) ^ 0xFFFFFFFFu ^ Be32(body + length))
            return fail("chunk " + typeName + " is damaged (bad checksum)");
        // Moves on before the chunk is handled, so the continue statements below are enough to
        // reach the next one, and after IEND pos marks the end of that chunk for the trailing data
        // test.
        pos += 12 + std::size_t{length};

        if (index == 0) {
            if (typeName != "IHDR" || length != 13) return fail("the file does not start with a PNG header");
            const std::uint32_t w = Be32(body), h = Be32(body + 4);
            const auto side = static_cast<std::uint32_t>(limits.maxSide);
            if (w == 0 || h == 0 || w > side || h > side)
                return fail("the picture is " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels; at most " + std::to_string(side) + " on a side are read");
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
            continue;
        }
        if (typeName == "IHDR") return fail("the file has a second PNG header");
        if (typeName == "IEND") {
            sawEnd = true;
            break;
        }
        const bool isText = typeName == "tEXt", isIntl = typeName == "iTXt";
        if (!isText && !isIntl) continue;
        const auto* nul = static_cast<const std::uint8_t*>(std::memchr(body, 0, length));
        if (!nul) continue; // a text chunk without a keyword end is no chunk of ours
        const std::string keyword(reinterpret_cast<const char*>(body), static_cast<std::size_t>(nul - body));
        // Unwanted keywords leave here, before the checks below, so a compressed or very long text
        // under another keyword is not an error.
        if (std::find(wantedKeywords.begin(), wantedKeywords.end(), keyword) == wantedKeywords.end())
            continue;
        // The test covers both chunk types together: a tEXt and an iTXt with the same wanted
        // keyword count as a repeat.
        if (out.Text(keyword)) return fail("the file has more than one \"" + keyword + "\" chunk");
        const std::uint8_t* p = nul + 1;
        const std::uint8_t* end = body + length;
        if (isIntl) {
            // compression flag, compression method, language tag, translated keyword, then the text
            if (end - p < 2) return fail("chunk \"" + keyword + "\" is malformed");
            if (p[0] != 0) return fail("chunk \"" + keyword + "\" is compressed, which is not read");
            p += 2;
            // Skips the language tag and the translated keyword, each ended by a zero byte. If the
            // first ends right at the end of the body, the second search covers no bytes and the
            // chunk is malformed.
            for (int field = 0; field < 2; ++field) {
                const auto* z =
                    static_cast<const std::uint8_t*>(std::memchr(p, 0, static_cast<std::size_t>(end - p)));
                if (!z) return fail("chunk \"" + keyword + "\" is malformed");
                p = z + 1;
            }
        }
        const auto textBytes = static_cast<std::size_t>(end - p);
        if (textBytes > limits.maxTextBytes)
            return fail("chunk \"" + keyword + "\" holds " + std::to_string(textBytes) + " bytes; at most " +
                        std::to_string(limits.maxTextBytes) + " are read");
        // Copies the bytes as they are, zeros included, so the result does not depend on the
        // caller's buffer.
        out.texts.push_back({keyword, std::string(reinterpret_cast<const char*>(p), textBytes)});
    }
    if (!sawEnd) return fail("the file is cut short (no end chunk)");
    if (pos != size) return fail("the file has data after its end chunk");
    return true;
}

std::vector<std::uint8_t> AddPngTextChunks(const std::vector<std::uint8_t>& png,
                                           const std::vector<PngTextChunk>& chunks) {
    constexpr std::size_t kHeaderEnd = 8 + 12 + 13; // signature, then IHDR with its 13 bytes
    if (png.size() < kHeaderEnd || std::memcmp(png.data(), kSignature, 8) != 0 ||
        Be32(png.data() + 8) != 13 || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return {};
    // All chunks are checked before any output is built. The 5 counts the zero bytes written after
    // the keyword. Repeated keywords are accepted here, although ScanPng refuses them when they
    // are wanted.
    for (const auto& c : chunks)
        if (!ValidKeyword(c.keyword) || c.keyword.size() + 5 + c.text.size() > kMaxChunkLength) return {};
    std::vector<std::uint8_t> out(png.begin(), png.begin() + kHeaderEnd);
    for (const auto& c : chunks) {
        // An offset rather than a pointer, because the inserts below may reallocate out.
        const std::size_t start = out.size();
        PutBe32(out, static_cast<std::uint32_t>(c.keyword.size() + 5 + c.text.size()));
        out.insert(out.end(), {'i', 'T', 'X', 't'});
        out.insert(out.end(), c.keyword.begin(), c.keyword.end());
        // keyword end, no compression (flag and method), empty language tag and translated keyword
        out.insert(out.end(), {0, 0, 0, 0, 0});
        out.insert(out.end(), c.text.begin(), c.text.end());
        // The CRC starts at the type, past the four length bytes. For "zd.a" with "hello" the
        // length field is 4 + 5 + 5 = 14 and the whole chunk takes 26 bytes.
        PutBe32(out, Crc(out.data() + start + 4, out.size() - start - 4) ^ 0xFFFFFFFFu);
    }
    out.insert(out.end(), png.begin() + kHeaderEnd, png.end());
    return out;
}
