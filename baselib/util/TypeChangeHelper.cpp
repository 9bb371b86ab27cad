#include "baselib/util/TypeChangeHelper.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace baselib {

bool StringPieceReader::Next(std::string& piece) {
    piece.clear();
    bool any = false;
    while (true) {
        if (m_pos == m_size) {
            if (m_done) break;
            m_reader.read(m_buffer, TypeChangeHelper::READER_FRAME_SIZE);
            m_size = static_cast<size_t>(m_reader.gcount());
            m_pos = 0;
            if (m_size == 0) {
                m_done = true;
                break;
            }
        }
        const char c = m_buffer[m_pos++];
        if (c == m_splitor) return true;
        piece.push_back(c);
        any = true;
    }
    return any;
}

int TypeChangeHelper::BytesToInt32(const std::vector<uint8_t>& data, int& result) {
    result = 0;
    if (data.size() < 4) return CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR;
    const uint32_t v = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                       static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
    result = static_cast<int>(v);
    return CErrCode::ERR_CommonSuccess;
}

namespace {

bool ValidBase(int b) {
    return b == 2 || b == 8 || b == 10 || b == 16;
}

// Parses a 32-bit integer: base 10 is signed, the other bases read the unsigned 32-bit pattern (base 16
// may start with 0x).
bool ParseBase(std::string_view text, int base, int32_t& out) {
    if (base == 10) {
        long long v = 0;
        if (!TypeChangeHelper::ParseInteger(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty()) return false;
    uint64_t v = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        if (digit >= base) return false;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (v > UINT32_MAX) return false;
    }
    out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

std::string FormatBase(int32_t value, int base) {
    if (base == 10) return std::to_string(value);
    uint32_t v = static_cast<uint32_t>(value);
    if (v == 0) return "0";
    std::string digits;
    while (v != 0) {
        digits.insert(digits.begin(), "0123456789abcdef"[v % static_cast<uint32_t>(base)]);
        v /= static_cast<uint32_t>(base);
    }
    return digits;
}

} // namespace

int TypeChangeHelper::ConvertBase(std::string_view value, int from, int to, std::string& outdata) {
    outdata.clear();
    if (!ValidBase(from) || !ValidBase(to)) return CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR;
    int32_t parsed = 0;
    if (!ParseBase(value, from, parsed)) return CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR;
    outdata = FormatBase(parsed, to);
    if (to == 2 && outdata.size() >= 3 && outdata.size() <= 7) outdata.insert(0, 8 - outdata.size(), '0');
    return CErrCode::ERR_CommonSuccess;
}

int TypeChangeHelper::RepairZero(std::string_view text, int limitedLength, std::string& result) {
    result.assign(text);
    if (limitedLength > 0 && result.size() < static_cast<size_t>(limitedLength))
        result.insert(0, static_cast<size_t>(limitedLength) - result.size(), '0');
    return CErrCode::ERR_CommonSuccess;
}

std::string_view TypeChangeHelper::Trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool TypeChangeHelper::ParseInteger(std::string_view text, long long& out) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool TypeChangeHelper::ParseUnsigned(std::string_view text, unsigned long long& out) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '-') return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

bool TypeChangeHelper::ParseFloating(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(out);
}

} // namespace baselib
