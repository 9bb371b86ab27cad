#pragma once

#include "baselib/CErrCode.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace baselib {

// Yields the pieces of a character stream separated by one character, reading 32 characters at a time.
// An empty piece between two separators is yielded as empty text; at the end the rest is yielded only
// when it is not empty, so a trailing separator or an empty stream yields nothing more.
class StringPieceReader {
public:
    StringPieceReader(std::istream& reader, char splitor) : m_reader(reader), m_splitor(splitor) {}
    // False once the stream is exhausted. Throws what the stream throws.
    bool Next(std::string& piece);

private:
    std::istream& m_reader;
    char m_splitor;
    char m_buffer[32] = {};
    size_t m_size = 0;
    size_t m_pos = 0;
    bool m_done = false;
};

// Text-to-value conversion returning CErrCode values.
class TypeChangeHelper {
public:
    static constexpr char KEY_VALUE_SPRITER = ':';
    static constexpr char LIST_SPRITER = ',';
    static constexpr char MAP_SPRITER = ',';
    static constexpr int READER_FRAME_SIZE = 32;

    // The little-endian int of the first 4 bytes.
    static int BytesToInt32(const std::vector<uint8_t>& data, int& result);
    // Rewrites value from base `from` to base `to` (2, 8, 10 or 16; lower-case digits; outside base 10 a
    // negative number shows its 32-bit two's-complement pattern). Base-2 results of 3 to 7 digits are
    // padded to 8.
    static int ConvertBase(std::string_view value, int from, int to, std::string& outdata);
    static int RepairZero(std::string_view text, int limitedLength, std::string& result);
    template <typename T>
    static int ParseListToString(const std::vector<T>* list, std::string& result,
                                 std::string_view listSpriter = std::string_view(&LIST_SPRITER, 1));

    static StringPieceReader ReadStringFromReader(std::istream& reader, char splitor) {
        return StringPieceReader(reader, splitor);
    }

    template <typename T> static T GetDefault() { return T{}; }

    // Supports arithmetic kinds, std::string, bool (true unless the text is "0"), enumerations (by their
    // underlying number, names are not accepted), std::map<K, V> ("k:v,k:v") and std::vector<E> ("a,b").
    template <typename T> static int TryConvertValue(std::string_view value, T& result);

    template <typename T>
    static int ConvertStringToAnyList(std::string_view srcStr, std::vector<T>& result,
                                      char listSpriter = LIST_SPRITER);

    template <typename T, typename U>
    static int ConvertStringToAnyMap(std::string_view srcStr, std::map<T, U>& result,
                                     char keyValueSpriter = KEY_VALUE_SPRITER, char mapSpriter = MAP_SPRITER);

    static std::string_view Trim(std::string_view s);
    static bool ParseInteger(std::string_view text, long long& out);
    static bool ParseUnsigned(std::string_view text, unsigned long long& out);
    static bool ParseFloating(std::string_view text, double& out);

private:
    // Calls f(key, value) for each piece of the trimmed text that holds exactly one keyValueSpriter, in
    // the order written. False for an empty or blank text.
    template <typename F>
    static bool ForEachKeyValue(std::string_view srcStr, char keyValueSpriter, char mapSpriter, F&& f);

    template <typename T> struct IsVector : std::false_type {};
    template <typename E, typename A> struct IsVector<std::vector<E, A>> : std::true_type {};
    template <typename T> struct IsMap : std::false_type {};
    template <typename K, typename V, typename C, typename A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};

    template <typename T> static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, std::string>)
            return v;
        else if constexpr (std::is_same_v<T, bool>)
            return v ? "True" : "False";
        else if constexpr (std::is_floating_point_v<T>) {
            // The shortest text that reads back as the same value: 1.5 gives "1.5", 2.0 gives "2".
            char buf[64];
            const auto res = std::to_chars(buf, buf + sizeof buf, v);
            return std::string(buf, res.ptr);
        } else if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(v);
        else
            return std::string(v);
    }
};

template <typename T>
int TypeChangeHelper::ParseListToString(const std::vector<T>* list, std::string& result,
                                        std::string_view listSpriter) {
    result.clear();
    if (list == nullptr) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    for (size_t i = 0; i < list->size(); ++i) {
        if (i > 0) result += listSpriter;
        result += ToText<T>((*list)[i]);
    }
    return CErrCode::ERR_CommonSuccess;
}

template <typename T> int TypeChangeHelper::TryConvertValue(std::string_view value, T& result) {
    result = T{};
    if (value.empty()) return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    if constexpr (std::is_same_v<T, std::string>) {
        result.assign(value);
        return CErrCode::ERR_CommonSuccess;
    } else if constexpr (std::is_same_v<T, bool>) {
        result = value != "0";
        return CErrCode::ERR_CommonSuccess;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        const int code = TryConvertValue(value, raw);
        if (code == CErrCode::ERR_CommonSuccess) result = static_cast<T>(raw);
        return code;
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = 0;
        // A value beyond the kind's range is an error, not an infinity.
        if (!ParseFloating(value, v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
        result = static_cast<T>(v);
        return CErrCode::ERR_CommonSuccess;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long v = 0;
        if (!ParseInteger(value, v) || v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            v > static_cast<long long>(std::numeric_limits<T>::max()))
            return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
        result = static_cast<T>(v);
        return CErrCode::ERR_CommonSuccess;
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long v = 0;
        if (!ParseUnsigned(value, v) || v > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
            return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
        result = static_cast<T>(v);
        return CErrCode::ERR_CommonSuccess;
    } else if constexpr (IsMap<T>::value) {
        // The entries as texts first, in the order they are written (the first of equal key texts wins),
        // then converted: of keys that convert to the same value, the one written first wins.
        std::vector<std::pair<std::string_view, std::string_view>> texts;
        std::set<std::string_view> seen;
        const bool read = ForEachKeyValue(value, KEY_VALUE_SPRITER, MAP_SPRITER,
                                          [&](std::string_view k, std::string_view v) {
                                              if (!k.empty() && !v.empty() && seen.insert(k).second)
                                                  texts.emplace_back(k, v);
                                          });
        if (!read) return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
        for (const auto& [k, v] : texts) {
            typename T::key_type key{};
            typename T::mapped_type mapped{};
            if (TryConvertValue(k, key) == CErrCode::ERR_CommonSuccess &&
                TryConvertValue(v, mapped) == CErrCode::ERR_CommonSuccess)
                result.emplace(std::move(key), std::move(mapped));
        }
        return CErrCode::ERR_CommonSuccess;
    } else if constexpr (IsVector<T>::value) {
        std::vector<std::string> items;
        const int code = ConvertStringToAnyList(value, items);
        if (code != CErrCode::ERR_CommonSuccess) return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
        for (const auto& item : items) {
            typename T::value_type converted{};
            if (TryConvertValue(item, converted) == CErrCode::ERR_CommonSuccess)
                result.push_back(std::move(converted));
        }
        return CErrCode::ERR_CommonSuccess;
    } else {
        return CErrCode::ERR_BASE_TYPE_CHANGE_ERROR;
    }
}

template <typename T>
int TypeChangeHelper::ConvertStringToAnyList(std::string_view srcStr, std::vector<T>& result,
                                             char listSpriter) {
    result.clear();
    const std::string_view text = Trim(srcStr);
    if (text.empty()) return CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(listSpriter, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        T value{};
        if (TryConvertValue(piece, value) == CErrCode::ERR_CommonSuccess) result.push_back(std::move(value));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return CErrCode::ERR_CommonSuccess;
}

template <typename F>
bool TypeChangeHelper::ForEachKeyValue(std::string_view srcStr, char keyValueSpriter, char mapSpriter,
                                       F&& f) {
    const std::string_view text = Trim(srcStr);
    if (text.empty()) return false;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(mapSpriter, start);
        if (end == std::string_view::npos && start == text.size()) break; // a trailing separator
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (piece.empty()) continue;
        const size_t sep = piece.find(keyValueSpriter);
        if (sep == std::string_view::npos || piece.find(keyValueSpriter, sep + 1) != std::string_view::npos)
            continue;
        f(piece.substr(0, sep), piece.substr(sep + 1));
    }
    return true;
}

template <typename T, typename U>
int TypeChangeHelper::ConvertStringToAnyMap(std::string_view srcStr, std::map<T, U>& result,
                                            char keyValueSpriter, char mapSpriter) {
    result.clear();
    const bool read =
        ForEachKeyValue(srcStr, keyValueSpriter, mapSpriter, [&](std::string_view k, std::string_view v) {
            T key{};
            U value{};
            if (TryConvertValue(k, key) != CErrCode::ERR_CommonSuccess ||
                TryConvertValue(v, value) != CErrCode::ERR_CommonSuccess)
                return;
            result.emplace(std::move(key), std::move(value)); // the first occurrence of a key wins
        });
    return read ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_BASE_STRING_PARAMETER_ERROR;
}

} // namespace baselib
