#pragma once

#include "baselib/util/DateTime.h"

#include <string>

namespace baselib {

struct LunarHolidayStruct {
    int Month;
    int Day;
    int Recess; // 1 marks a day off
    const char* HolidayName;
};

struct SolarHolidayStruct {
    int Month;
    int Day;
    int Recess;
    const char* HolidayName;
};

struct WeekHolidayStruct {
    int Month;
    int WeekAtMonth; // the n-th occurrence of WeekDay in the month
    int WeekDay;     // 1 = Sunday ... 7 = Saturday
    const char* HolidayName;
};

// A Chinese lunisolar calendar date, built from a Gregorian date-time (1900-01-30 to 2049-12-31) or
// from a lunar date (years 1900 to 2050). The lunar date is computed at construction; every other
// property is derived when asked and rendered as Chinese text.
//
// The solar terms come from a mean-year formula (a fixed year length and fixed offsets per term), an
// approximation: about 3 % of term dates fall one day off the astronomical ones.
//
// Construction throws std::invalid_argument with "超出可转换的日期" for a Gregorian date out of range,
// "非法农历日期" for invalid lunar parameters and "不合法的农历日期" for a lunar day beyond its month.
class ChineseCalendar {
public:
    static constexpr int MinYear = 1900;
    static constexpr int MaxYear = 2050;
    static constexpr int AnimalStartYear = 1900;
    static constexpr int GanZhiStartYear = 1864;
    static DateTime MinDay();                       // 1900-01-30, the day before lunar 1900-01-01
    static DateTime MaxDay();                       // 2049-12-31
    static DateTime GanZhiStartDay();               // 1899-12-22, a 甲子 day
    static DateTime ChineseConstellationReferDay(); // 2007-09-13, a day of the first mansion

    explicit ChineseCalendar(const DateTime& dt);
    ChineseCalendar(int cy, int cm, int cd, bool leapMonthFlag);

    static int GetChineseYearDays(int year);
    static int GetChineseLeapMonth(int year);
    static int GetChineseLeapMonthDays(int year);
    static int GetChineseMonthDays(int year, int month);
    // Throws std::invalid_argument for a position outside 0-31.
    static bool BitTest32(int num, int bitpostion);
    // 0 = Sunday ... 6 = Saturday to 1 = Sunday ... 7 = Saturday.
    static int ConvertDayOfWeek(int dayOfWeek);
    // A decimal digit as its Chinese numeral; anything else gives the empty string.
    static std::string ConvertNumToChineseNum(char c);
    static std::string GetChineseHour(const DateTime& dt);
    static bool CompareWeekDayHoliday(const DateTime& date, int month, int week, int day);
    static void CheckDateLimit(const DateTime& dt);
    static void CheckChineseDateLimit(int year, int month, int day, bool leapMonth);

    DateTime Date() const { return _date; }
    // Replaces only the Gregorian date; the lunar fields keep their values.
    void SetDate(const DateTime& date) { _date = date; }
    int WeekDay() const { return _date.DayOfWeek(); }
    std::string WeekDayStr() const;
    bool IsLeapYear() const { return DateTime::IsLeapYear(_date.Year()); }
    std::string DateString() const;
    std::string DateHoliday() const;
    std::string WeekDayHoliday() const;

    int ChineseYear() const { return _cYear; }
    int ChineseMonth() const { return _cMonth; }
    int ChineseDay() const { return _cDay; }
    bool IsChineseLeapMonth() const { return _cIsLeapMonth; }
    bool IsChineseLeapYear() const { return _cIsLeapYear; }
    std::string ChineseYearString() const;
    std::string ChineseMonthString() const;
    std::string ChineseDayString() const;
    std::string ChineseDateString() const;
    // The double hour of the time given at construction, its stem counted from the current Date.
    std::string ChineseHour() const;
    std::string newCalendarHoliday() const;
    std::string ChineseTwentyFourDay() const;
    std::string ChineseTwentyFourPrevDay() const;
    std::string ChineseTwentyFourNextDay() const;
    std::string Constellation() const;
    std::string ChineseConstellation() const;
    int Animal() const;
    std::string AnimalString() const;
    std::string GanZhiYearString() const;
    std::string GanZhiMonthString() const;
    std::string GanZhiDayString() const;
    std::string GanZhiDateString() const;

private:
    DateTime TermMoment(int year, int term) const;

    DateTime _date;
    DateTime _datetime;
    int _cYear = 0;
    int _cMonth = 0;
    int _cDay = 0;
    bool _cIsLeapMonth = false;
    bool _cIsLeapYear = false;
};

} // namespace baselib
