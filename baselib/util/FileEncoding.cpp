#include "baselib/util/FileEncoding.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace baselib {

TextEncoding FileEncoding::GetType(const std::string& path) {
    // The stream library opens a folder for reading without complaint; reading it is no file's content.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot open " + path + ": a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return GetType(in);
}

TextEncoding FileEncoding::GetType(std::istream& fs) {
    std::vector<uint8_t> data;
    fs.seekg(0, std::ios::end);
    const auto end = fs.tellg();
    fs.seekg(0, std::ios::beg);
    if (end > 0 && static_cast<long long>(end) <= std::numeric_limits<int32_t>::max()) {
        data.resize(static_cast<size_t>(end));
        fs.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        data.resize(static_cast<size_t>(fs.gcount()));
    }
    if (IsUTF8Bytes(data)) return TextEncoding::UTF8;
    if (data.size() >= 3) {
        if (data[0] == 0xFF && data[1] == 0xFE && data[2] == 0x41) return TextEncoding::UTF16LE;
        if (data[0] == 0xFE && data[1] == 0xFF && data[2] == 0x00) return TextEncoding::UTF16BE;
        if (data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) return TextEncoding::UTF8;
    }
    return TextEncoding::Default;
}

bool FileEncoding::IsUTF8Bytes(const std::vector<uint8_t>& data) {
    int need = 1;
    for (uint8_t b : data) {
        if (need == 1) {
            if (b < 0x80) continue;
            if ((b & 0xC0) == 0x80) return false;
            int ones = 0;
            for (uint8_t m = 0x80; m != 0 && (b & m); m >>= 1)
                ++ones;
            if (ones > 6) return false;
            need = ones;
        } else {
            if ((b & 0xC0) != 0x80) return false;
            --need;
        }
    }
    if (need > 1) throw std::runtime_error("非预期的byte格式");
    return true;
}

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one code point of UTF-8 at pos, advancing pos; U+FFFD for a malformed sequence.
uint32_t NextCodePoint(std::string_view s, size_t& pos) {
    const auto b0 = static_cast<uint8_t>(s[pos++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (b0 >= 0xF5) extra = -1;
    if (extra < 0) return 0xFFFD;
    uint32_t cp = b0 & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size() || (static_cast<uint8_t>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<uint8_t>(s[pos++]) & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    return cp;
}

void AppendUnit(std::string& out, uint16_t unit, bool big) {
    const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
    out.push_back(big ? hi : lo);
    out.push_back(big ? lo : hi);
}

} // namespace

std::string EncodeText(std::string_view utf8, TextEncoding encoding, bool withMark) {
    if (encoding == TextEncoding::UTF8 || encoding == TextEncoding::Default) {
        std::string out = withMark && encoding == TextEncoding::UTF8 ? "\xEF\xBB\xBF" : "";
        out.append(utf8);
        return out;
    }
    const bool big = encoding == TextEncoding::UTF16BE;
    std::string out;
    out.reserve(utf8.size() * 2 + 2);
    if (withMark) AppendUnit(out, 0xFEFF, big);
    for (size_t pos = 0; pos < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, pos);
        if (cp >= 0x10000) {
            AppendUnit(out, static_cast<uint16_t>(0xD800 + ((cp - 0x10000) >> 10)), big);
            AppendUnit(out, static_cast<uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), big);
        } else {
            AppendUnit(out, static_cast<uint16_t>(cp), big);
        }
    }
    return out;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::UTF8 || encoding == TextEncoding::Default) {
        std::string out;
        out.reserve(bytes.size());
        for (size_t pos = 0; pos < bytes.size();)
            AppendUtf8(out, NextCodePoint(bytes, pos));
        return out;
    }
    const bool big = encoding == TextEncoding::UTF16BE;
    std::string out;
    auto unitAt = [&](size_t i) {
        const auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
        return static_cast<uint16_t>(big ? (a << 8 | b) : (b << 8 | a));
    };
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const uint16_t u = unitAt(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const uint16_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((static_cast<uint32_t>(u - 0xD800) << 10) | (low - 0xDC00)));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
    }
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

} // namespace baselib
