#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baselib {

// Text search and replace returning CErrCode values. An absent text (std::nullopt) is told apart from
// an empty one where the codes differ.
class StringHelper {
public:
    static int ReplaceFirst(std::string_view srcStr, std::string_view oldValue, std::string_view newValue,
                            std::string& result, int startIndex = 0);
    // Counts the occurrences of mark by removing them one at a time; removal may join pieces into a new
    // occurrence, which counts too ("aabb" holds "ab" twice).
    static int CountString(std::string_view srcStr, std::string_view mark, int& count, int startIndex = 0);
    // Everything before the last occurrence of mark. Throws std::invalid_argument when mark does not occur.
    static int DelLastChar(std::string_view srcStr, std::string_view mark, std::string& result);
    // 0 when the regular expression _express matches somewhere in _value. Throws std::regex_error for an
    // invalid expression.
    static int QuickValidate(std::string_view _express, std::optional<std::string_view> _value);
};

} // namespace baselib
