#pragma once

#include "baselib/util/DateTime.h"

#include <array>
#include <cstdint>
#include <string>

namespace baselib {

// A lunar date with its names, as filled by ChinaDate::getChinaDate.
struct CNDate {
    int cnIntYear = 0;
    int cnIntMonth = 0;
    int cnIntDay = 0;
    std::string cnStrYear;   // stem-branch name of the (Gregorian) year
    std::string cnAnm;       // zodiac animal of the (Gregorian) year
    std::string cnStrMonth;  // lunar month name, a leap month not marked
    std::string cnStrDay;    // lunar day name
    std::string cnSolarTerm; // solar term falling on the day
    std::string cnFtvs;      // solar festival
    std::string cnFtvl;      // lunar festival
};

// Static lunar-date functions producing CNDate records, for Gregorian dates from 1900-01-31 to
// 2050-01-22 (the last day of lunar 2049). Functions taking a date throw std::invalid_argument for a
// date outside that range. Solar terms use a mean-year formula and may fall one day off.
class ChinaDate {
public:
    static CNDate getChinaDate(const DateTime& date);
    // Lunar year, month, day, year cycle, month cycle, day cycle, and 1 when the month is the leap month.
    static std::array<int64_t, 7> calElement(int y, int m, int d);
    static int lYearDays(int y);
    static int leapMonth(int y);
    static int leapDays(int y);
    static int monthDays(int y, int m);
    static std::string cyclical(int y);
    static std::string cyclicalm(int64_t num);
    static std::string AnimalsYear(int y);
    static std::string FormatDate(int m, int d);
    // The name of a lunar day number.
    static std::string getChinaDate(int day);
    static DateTime sTerm(int y, int n);
    static int GetDaysByMonth(int y, int m);
    static DateTime GetMondayDateByDate(const DateTime& date);
};

} // namespace baselib
