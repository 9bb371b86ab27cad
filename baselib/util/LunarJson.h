#pragma once

#include <string>
#include <string_view>

namespace baselib {

// One line of the zandoro-lunar tool: a Gregorian date ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm") or, with
// fromLunar, a lunar date ("yyyy-MM-dd" with " leap" for a leap month), turned into a one-line JSON
// object holding every property of ChineseCalendar and, under "ChinaDate", the CNDate record. A date the
// calendar rejects gives {"error": "<message>"}.
std::string LunarLineToJson(std::string_view line, bool fromLunar);

} // namespace baselib
