/*
 * Converts between hexadecimal text and Color. TryParse checks the length, then each digit, and
 * Parse relies on it having cleared the output when it fails. Format writes the eight-digit form,
 * which TryParse reads back to the same colour.
 */
#include "platform/core/ColorText.h"

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool ColorText::TryParse(std::string_view text, Color& out, std::uint8_t alpha) {
    out = Color::Clear();
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // The caller's alpha stays in the last place unless the text has a fourth channel to overwrite
    // it.
    std::uint8_t bytes[4] = {0, 0, 0, alpha};
    for (std::size_t i = 0; i < channels; ++i) {
        // A short form uses one digit for both halves: '8' gives 8 * 16 + 8 = 136.
        const int hi = HexDigit(text[shortForm ? i : 2 * i]);
        const int lo = HexDigit(text[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    // Assigned only after every digit has passed, so a bad last digit cannot leave a half-read
    // colour.
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

Color ColorText::Parse(std::string_view text, std::uint8_t alpha) {
    Color c;
    TryParse(text, c, alpha);
    return c;
}

std::string ColorText::Format(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(8, '0');
    const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return out;
}
