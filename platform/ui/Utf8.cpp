/*
 * Decodes, filters, counts and encodes UTF-8. Reading is built on Next, so Sanitize, Length and
 * Offset agree on where each character ends. Next moves on by at least one byte even when it
 * fails, which is what lets their loops finish on any input.
 */
#include "platform/ui/Utf8.h"

namespace Utf8 {

// The caller must keep `i` below the size, as the first byte is read unchecked. `cp` is written
// only on success.
bool Next(std::string_view s, std::size_t& i, char32_t& cp) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return false;
    }
    char32_t v = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Skipping just the lead byte lets the byte that broke the sequence be tried as a new
            // start.
            ++i;
            return false;
        }
        // For C3 A9 this gives (3 << 6) | 0x29 = 0xE9.
        v = (v << 6) | (b & 0x3F);
    }
    // Smallest value allowed for each length, indexed by `len`: C0 80 decodes to 0, below 0x80,
    // and is refused.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<std::size_t>(len);
    cp = v;
    return true;
}

std::string Sanitize(std::string_view s, bool* dropped) {
    std::string out;
    out.reserve(s.size());
    bool any = false;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t start = i;
        char32_t cp;
        if (Next(s, i, cp))
            out.append(s.substr(start, i - start));
        else
            any = true;
    }
    if (dropped) *dropped = any;
    return out;
}

int Length(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) {
        char32_t cp;
        Next(s, i, cp);
    }
    return n;
}

// An index of zero or less gives 0.
std::size_t Offset(std::string_view s, int index) {
    std::size_t i = 0;
    for (int n = 0; n < index && i < s.size(); ++n) {
        char32_t cp;
        Next(s, i, cp);
    }
    return i;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace Utf8
