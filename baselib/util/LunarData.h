#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The lunar year table and the solar-term data shared by ChineseCalendar and ChinaDate.
namespace baselib::lunar {

// One entry per lunar year from 1900 (index 0) to 2050:
//   bits 0-3   the leap month (1-12), 0 when the year has none;
//   bits 4-15  the ordinary months: month m has 30 days when bit (16 - m) is set, else 29;
//   bit 16     the leap month has 30 days when set, else 29.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;
// 1933, 1996 and 2033 were checked day by day against the new moons at UTC+8: 1933 has a long leap
// fifth month and a short sixth (the new moon of 1933-07-23 falls minutes after midnight), 1996's
// seventh month starts on 1996-08-14 and 2033's leap month is the eleventh.
inline constexpr std::array<uint32_t, 151> kYearInfo = {
    0x04bd8, 0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2, // 1900
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977, // 1910
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970, // 1920
    0x06566, 0x0d4a0, 0x0ea50, 0x16a95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950, // 1930
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557, // 1940
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5b0, 0x14573, 0x052b0, 0x0a9a8, 0x0e950, 0x06aa0, // 1950
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0, // 1960
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b6a0, 0x195a6, // 1970
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570, // 1980
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0, // 1990
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5, // 2000
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930, // 2010
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530, // 2020
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45, // 2030
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0, // 2040
    0x14b63,                                                                                  // 2050
};

// The 24 solar terms, starting with 小寒, and their offsets in minutes from the first term of a year.
extern const std::array<std::string_view, 24> kSolarTermNames;
extern const std::array<int, 24> kSolarTermMinutes;

inline constexpr uint32_t YearInfo(int year) {
    return kYearInfo[static_cast<size_t>(year - kFirstYear)];
}
inline constexpr int LeapMonth(int year) {
    return static_cast<int>(YearInfo(year) & 0xf);
}
inline constexpr int LeapMonthDays(int year) {
    return LeapMonth(year) == 0 ? 0 : ((YearInfo(year) & 0x10000) ? 30 : 29);
}
inline constexpr int MonthDays(int year, int month) {
    return (YearInfo(year) >> (16 - month)) & 1 ? 30 : 29;
}
inline constexpr int YearDays(int year) {
    return 348 + __builtin_popcount(YearInfo(year) & 0xfff0) + LeapMonthDays(year);
}

} // namespace baselib::lunar
