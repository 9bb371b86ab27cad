/*
 * Copies pure ASCII input in one step and otherwise decodes byte by byte, with the lead byte
 * setting the expected length and range checks deciding between copying the sequence and writing
 * U+FFFD.
 */
#include "baselib/net/NetUtf8.h"

#include <algorithm>

namespace baselib::netdetail {

void AssignUtf8(std::string& out, const std::uint8_t* p, std::size_t n) {
    out.clear();
    if (std::all_of(p, p + n, [](std::uint8_t b) { return b < 0x80; })) {
        out.assign(reinterpret_cast<const char*>(p), n);
        return;
    }
    static constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t b = p[i];
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint8_t lo = 0x80;
        std::uint8_t hi = 0xBF;
        // Four leads narrow the second byte: E0 and F0 exclude overlong forms, ED surrogates, and
        // F4 values above U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b == 0xE0) {
            len = 3, lo = 0xA0;
        } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
            len = 3;
        } else if (b == 0xED) {
            len = 3, hi = 0x9F;
        } else if (b == 0xF0) {
            len = 4, lo = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            len = 4;
        } else if (b == 0xF4) {
            len = 4, hi = 0x8F;
        }
        if (len == 0) {
            out.append(REPLACEMENT);
            ++i;
            continue;
        }
        std::size_t j = 1;
        for (; j < len && i + j < n; ++j) {
            const std::uint8_t c = p[i + j];
            if (c < lo || c > hi) break;
            // The narrowed range holds for the second byte only.
            lo = 0x80;
            hi = 0xBF;
        }
        if (j == len)
            out.append(reinterpret_cast<const char*>(p + i), len);
        else
            out.append(REPLACEMENT);
        // After a break, j counts just the accepted bytes: E2 82 41 gives one U+FFFD, then 41 is
        // read afresh as 'A'.
        i += j;
    }
}

} // namespace baselib::netdetail
