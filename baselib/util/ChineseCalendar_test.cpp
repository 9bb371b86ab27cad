/*
 * Checks the two lunar converters, ChineseCalendar and ChinaDate, against a reference table,
 * against each other and against fixed dates. The first two tests walk the calendar day by day and
 * carry a running Gregorian date along, so a single wrong month length shifts everything after it
 * and shows up. The later tests pin names, holidays, solar terms, range limits and error texts
 * with chosen dates, many of them on either side of a boundary. LoadReference supplies the table,
 * and ThrowMessage turns an exception into text that can be compared.
 */
#include "baselib/util/ChinaDate.h"
#include "baselib/util/ChineseCalendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

using baselib::ChinaDate;
using baselib::ChineseCalendar;
using baselib::DateTime;

namespace {

// One line of the reference table: a lunar year, the Gregorian date it starts on and the lengths
// of its months.
struct RefYear {
    int year;
    DateTime newYear;
    // Number of the month that is repeated, 0 for a year without a leap month.
    int leap;
    std::string lengths; // L/S per month in calendar order, the leap month after its ordinary month
};

std::vector<RefYear> LoadReference() {
    // The macro must expand to a string literal, as it is joined to the path at compile time. If
    // the file cannot be opened, the result is an empty vector, which the size check in the first
    // test reports.
    std::ifstream in(ZD_SOURCE_DIR "/baselib/util/testdata/lunar_reference.txt");
    std::vector<RefYear> years;
    std::string line;
    while (std::getline(in, line)) {
        // Empty lines and lines starting with # carry no data.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        RefYear r;
        std::string date;
        s >> r.year >> date >> r.leap >> r.lengths;
        // An unreadable date fails the running test and prints the line, but loading goes on.
        EXPECT_TRUE(DateTime::TryParse(date, r.newYear)) << line;
        years.push_back(r);
    }
    return years;
}

// Returns the message of the std::exception thrown by f, or a fixed text when nothing is thrown,
// so one EXPECT_EQ checks both that a call fails and why.
std::string ThrowMessage(auto&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The text is copied into the returned string before the exception object is destroyed.
        return e.what();
    }
    return "no error";
}

} // namespace

// Every day from 1900-01-31 to 2050-01-22 against an independent calendar, both converters, and back.
TEST(ChineseCalendar, EveryDayMatchesIndependentCalendarAndRoundTrips) {
    const auto ref = LoadReference();
    // One entry for each lunar year from 1900 to 2049; a missing or shortened file ends the test
    // here.
    ASSERT_EQ(ref.size(), 150u);
    DateTime day(1900, 1, 31);
    int mismatches = 0;
    for (const auto& y : ref) {
        // The day reached by adding up the month lengths must be the new year named in the table,
        // which checks the table itself too.
        ASSERT_EQ(day, y.newYear) << "new year of " << y.year;
        int month = 0;
        for (size_t i = 0; i < y.lengths.size(); ++i) {
            // Positions count from 0, so with leap = 4 the ordinary months 1 to 4 take positions 0
            // to 3 and the leap month is position 4.
            const bool leap = y.leap != 0 && i == static_cast<size_t>(y.leap);
            // A leap month keeps the number of the month before it, so the counter stands still.
            if (!leap) ++month;
            const int len = y.lengths[i] == 'L' ? 30 : 29;
            // day advances in the loop header, so the continue below still moves it on.
            for (int d = 1; d <= len; ++d, day = day.AddDays(1)) {
                const auto e = ChinaDate::calElement(day.Year(), day.Month(), day.Day());
                // Elements 0 to 2 are the lunar year, month and day, and element 6 is the leap
                // flag; the cycle elements 3 to 5 are tested in CyclesAndHelpers.
                if (e[0] != y.year || e[1] != month || e[2] != d || e[6] != (leap ? 1 : 0)) {
                    ADD_FAILURE() << "ChinaDate " << day.ToString("yyyy-MM-dd") << " gives " << e[0] << "-"
                                  << e[1] << "-" << e[2] << (e[6] ? " leap" : "");
                    // Gives up after eleven mismatches, since one early error could otherwise
                    // repeat for tens of thousands of days.
                    if (++mismatches > 10) return;
                }
                // ChinaDate covers the lunar year 2049 to its end on 2050-01-22, but the Gregorian
                // constructor of ChineseCalendar stops at 2049-12-31 and would throw.
                if (day > ChineseCalendar::MaxDay()) continue;
                const ChineseCalendar c(day);
                if (c.ChineseYear() != y.year || c.ChineseMonth() != month || c.ChineseDay() != d ||
                    c.IsChineseLeapMonth() != leap || c.IsChineseLeapYear() != (y.leap != 0)) {
                    ADD_FAILURE() << "ChineseCalendar " << day.ToString("yyyy-MM-dd") << " gives "
                                  << c.ChineseYear() << "-" << c.ChineseMonth() << "-" << c.ChineseDay()
                                  << (c.IsChineseLeapMonth() ? " leap" : "");
                    if (++mismatches > 10) return;
                }
                // The way back needs the leap flag, because year, month and day alone name two
                // different days in a leap year's repeated month.
                const ChineseCalendar back(y.year, month, d, leap);
                if (back.Date() != day) {
                    ADD_FAILURE() << "lunar " << y.year << "-" << month << "-" << d << " gives "
                                  << back.Date().ToString("yyyy-MM-dd");
                    if (++mismatches > 10) return;
                }
            }
        }
    }
    // The day after the last lunar day of 2049, so the walk has covered the whole range without a
    // gap.
    EXPECT_EQ(day, DateTime(2050, 1, 23));
}

// Every lunar date the converter accepts maps to a Gregorian day that maps back to it, and the
// lengths of every month are enforced.
TEST(ChineseCalendar, EveryLunarDateRoundTrips) {
    // Lunar 1900-01-01. It moves on by one for each lunar date, so the lunar dates must map to
    // consecutive days.
    DateTime expected(1900, 1, 31);
    for (int y = 1900; y <= 2049; ++y) {
        const int leap = ChineseCalendar::GetChineseLeapMonth(y);
        for (int m = 1; m <= 12; ++m) {
            // The leap month gets a second pass straight after the ordinary month. A year without
            // one reports 0, which matches no month.
            for (int pass = 0; pass < (m == leap ? 2 : 1); ++pass) {
                const bool isLeap = pass == 1;
                const int len = isLeap ? ChineseCalendar::GetChineseLeapMonthDays(y)
                                       : ChineseCalendar::GetChineseMonthDays(y, m);
                for (int d = 1; d <= len; ++d) {
                    const ChineseCalendar c(y, m, d, isLeap);
                    ASSERT_EQ(c.Date(), expected) << y << "-" << m << "-" << d << (isLeap ? " leap" : "");
                    // Lunar dates late in 2049 fall in January 2050. The lunar constructor accepts
                    // them, the Gregorian one does not.
                    if (expected <= ChineseCalendar::MaxDay()) {
                        const ChineseCalendar g(expected);
                        // Packs year, month and day into one number, so a single comparison covers
                        // the three.
                        ASSERT_EQ(g.ChineseYear() * 10000 + g.ChineseMonth() * 100 + g.ChineseDay(),
                                  y * 10000 + m * 100 + d);
                        ASSERT_EQ(g.IsChineseLeapMonth(), isLeap);
                    }
                    expected = expected.AddDays(1);
                }
                // Day 30 passes the general limit check and must be refused by the month's own
                // length, which has a different message.
                if (len == 29) {
                    EXPECT_EQ(ThrowMessage([&] { ChineseCalendar(y, m, 30, isLeap); }), "不合法的农历日期")
                        << y << "-" << m << (isLeap ? " leap" : "");
                }
            }
        }
    }
}

TEST(ChineseCalendar, CorrectedYearsAndKnownDates) {
    // A Gregorian date with the lunar date and leap flag expected for it. The last case is MinDay,
    // the day before lunar 1900-01-01, whose lunar day is 0.
    struct Case {
        DateTime date;
        int y, m, d;
        bool leap;
    } cases[] = {
        {DateTime(1996, 8, 14), 1996, 7, 1, false},  {DateTime(2033, 12, 22), 2033, 11, 1, true},
        {DateTime(1933, 7, 22), 1933, 5, 30, true},  {DateTime(1933, 7, 23), 1933, 6, 1, false},
        {DateTime(1900, 1, 31), 1900, 1, 1, false},  {DateTime(2024, 2, 10), 2024, 1, 1, false},
        {DateTime(2024, 2, 9), 2023, 12, 30, false}, {DateTime(2020, 5, 23), 2020, 4, 1, true},
        {DateTime(2020, 6, 21), 2020, 5, 1, false},  {DateTime(1900, 1, 30), 1900, 1, 0, false},
    };
    for (const auto& c : cases) {
        const ChineseCalendar cal(c.date);
        EXPECT_EQ(cal.ChineseYear(), c.y) << c.date.ToString("yyyy-MM-dd");
        EXPECT_EQ(cal.ChineseMonth(), c.m) << c.date.ToString("yyyy-MM-dd");
        EXPECT_EQ(cal.ChineseDay(), c.d) << c.date.ToString("yyyy-MM-dd");
        EXPECT_EQ(cal.IsChineseLeapMonth(), c.leap) << c.date.ToString("yyyy-MM-dd");
        // ChinaDate starts one day later than ChineseCalendar, so the MinDay case is moved to
        // 1900-01-31 to keep the call from throwing; its result is then not compared, as the
        // expected day is 0.
        const auto cn =
            ChinaDate::getChinaDate(c.date.Day() == 30 && c.y == 1900 ? c.date.AddDays(1) : c.date);
        if (c.d > 0) {
            EXPECT_EQ(cn.cnIntMonth * 100 + cn.cnIntDay, c.m * 100 + c.d);
        }
    }
    // The same numbers with and without the flag lie 30 days apart, the length of the ordinary
    // fourth month of 2020.
    EXPECT_EQ(ChineseCalendar(2020, 4, 1, true).Date(), DateTime(2020, 5, 23));
    EXPECT_EQ(ChineseCalendar(2020, 4, 1, false).Date(), DateTime(2020, 4, 23));
}

TEST(ChineseCalendar, NamesOfSpringFestival2024) {
    // The time matters for the double hour alone: 12:30 lies in 午, the seventh of the day, and a 甲
    // day gives it the stem 庚.
    const ChineseCalendar c(DateTime(2024, 2, 10, 12, 30));
    EXPECT_EQ(c.ChineseDateString(), "农历二零二四年正月初一");
    EXPECT_EQ(c.GanZhiYearString(), "甲辰年");
    EXPECT_EQ(c.GanZhiMonthString(), "丙寅月");
    EXPECT_EQ(c.newCalendarHoliday(), "春节");
    EXPECT_EQ(c.ChineseHour(), "庚午");
    EXPECT_EQ(c.AnimalString(), "龙");
    EXPECT_EQ(c.Animal(), 5);
    EXPECT_EQ(c.WeekDayStr(), "星期六");
    EXPECT_EQ(c.DateString(), "公元2024年2月10日");
    // The day before new year is day 30 of month 12 in lunar 2023, the last day of that month.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 9)).newCalendarHoliday(), "除夕");
    // 36534 days after the 甲子 start day leave 54 modulo 60: stem 4 戊, branch 6 午.
    EXPECT_EQ(ChineseCalendar(DateTime(2000, 1, 1)).GanZhiDayString(), "戊午日");
    EXPECT_EQ(ChineseCalendar(DateTime(2020, 5, 23)).ChineseDateString(), "农历二零二零年闰四月初一");
    // A leap month has no lunar holidays: leap 4th month day 15 vs. ordinary.
    EXPECT_EQ(ChineseCalendar(DateTime(1900, 1, 30)).ChineseDayString(), "");
}

TEST(ChineseCalendar, DayNames) {
    // Covers each tens prefix and the three days with names of their own.
    const std::pair<int, const char*> days[] = {{1, "初一"},  {10, "初十"}, {15, "十五"}, {20, "二十"},
                                                {21, "廿一"}, {29, "廿九"}, {30, "三十"}};
    for (auto [d, name] : days) {
        // Month 12 of lunar 2023 has 30 days, so day 30 can be constructed.
        EXPECT_EQ(ChineseCalendar(2023, 12, d, false).ChineseDayString(), name) << d;
        EXPECT_EQ(ChinaDate::getChinaDate(d), name) << d;
    }
}

TEST(ChineseCalendar, DoubleHourStartsOnTheOddHour) {
    // 2024-02-10 is a 甲 day (stem 0): the double hours run 甲子, 乙丑, 丙寅, ...
    const std::pair<int, const char*> hours[] = {
        {0, "甲子"},   {59, "甲子"},  {60, "乙丑"},   {179, "乙丑"},  {180, "丙寅"},  {720, "庚午"},
        {779, "庚午"}, {780, "辛未"}, {1379, "乙亥"}, {1380, "甲子"}, {1439, "甲子"},
    };
    for (auto [minutes, name] : hours) {
        const DateTime t = DateTime(2024, 2, 10).AddMinutes(minutes);
        EXPECT_EQ(ChineseCalendar::GetChineseHour(t), name) << t.ToString("HH:mm");
    }
}

// Writing Date moves only the Gregorian date: the lunar fields stay, the day-based names follow the new
// date, and the double hour keeps the time given at construction with the new day's stem.
TEST(ChineseCalendar, SettingDateKeepsLunarFields) {
    ChineseCalendar c(DateTime(2024, 2, 10, 12, 30));
    // Moves the date one day past the one the lunar fields were computed from.
    c.SetDate(DateTime(2024, 2, 11));
    EXPECT_EQ(c.Date(), DateTime(2024, 2, 11));
    EXPECT_EQ(c.ChineseDateString(), "农历二零二四年正月初一");
    EXPECT_EQ(c.GanZhiDayString(), "乙巳日");
    // Still 12:30, hence 午, but the new day has stem 1 乙: 2 * 1 + 6 = 8, 壬.
    EXPECT_EQ(c.ChineseHour(), "壬午");
    EXPECT_EQ(c.WeekDayStr(), "星期日");
}

TEST(ChineseCalendar, MansionsConstellationsAndTerms) {
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 9, 13)).ChineseConstellation(), "角木蛟");
    // One day before the reference day gives a remainder of -1, which has to wrap to the last of
    // the 28 mansions.
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 9, 12)).ChineseConstellation(), "轸水蚓");
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 9, 15)).ChineseConstellation(), "氐土貉");
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 9, 22)).ChineseConstellation(), "女土蝠");
    // 28 days after the reference day, so the cycle is back at its first entry.
    EXPECT_EQ(ChineseCalendar(DateTime(2007, 10, 11)).ChineseConstellation(), "角木蛟");
    // Two dates before the reference day and a full cycle apart must agree.
    EXPECT_EQ(ChineseCalendar(DateTime(1950, 1, 1)).ChineseConstellation(),
              ChineseCalendar(DateTime(1950, 1, 29)).ChineseConstellation());

    // Days on which a sign begins or ends. December 22 and January 19 belong to one sign that runs
    // across the new year.
    const std::pair<DateTime, const char*> signs[] = {
        {DateTime(2024, 3, 21), "白羊座"},  {DateTime(2024, 3, 20), "双鱼座"},
        {DateTime(2024, 12, 22), "摩羯座"}, {DateTime(2024, 1, 19), "摩羯座"},
        {DateTime(2024, 1, 20), "水瓶座"},  {DateTime(2024, 2, 19), "双鱼座"},
    };
    for (auto [d, name] : signs)
        EXPECT_EQ(ChineseCalendar(d).Constellation(), name) << d.ToString("MM-dd");

    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 4)).ChineseTwentyFourDay(), "立春");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 12, 21)).ChineseTwentyFourDay(), "冬至");
    // The last term of 2024 falls on this very day, and the search for the next one does not go on
    // into 2025.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 12, 21)).ChineseTwentyFourNextDay(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 5)).ChineseTwentyFourDay(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 5)).ChineseTwentyFourPrevDay(), "立春[2024-02-04]");
    // The day's own term, 立春, is passed over because the next term must lie strictly later.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 2, 4)).ChineseTwentyFourNextDay(), "雨水[2024-02-19]");
    // No term of 2024 comes before January 2, and the previous year is not searched.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 1, 2)).ChineseTwentyFourPrevDay(), "");
}

TEST(ChineseCalendar, Holidays) {
    // May 2024 starts on a Wednesday, so its Sundays are the 5th, 12th and 19th. The table lists
    // the second and third, which is why the 5th below gives nothing.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 5, 12)).WeekDayHoliday(), "母亲节");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 5, 19)).WeekDayHoliday(), "全国助残日");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 5, 5)).WeekDayHoliday(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 11, 28)).WeekDayHoliday(), "感恩节");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 6, 16)).WeekDayHoliday(), "父亲节");
    // Months whose first day falls on or before the holiday's week day: October 2024 starts on a
    // Tuesday, September 2024 on a Sunday.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 10, 2)).WeekDayHoliday(), "国际减轻自然灾害日");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 10, 7)).WeekDayHoliday(), "国际住房日");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 9, 17)).WeekDayHoliday(), "国际和平日");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 9, 22)).WeekDayHoliday(), "国际聋人节");
    // The third Sunday of September; the table has rows for the third Tuesday and the fourth
    // Sunday.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 9, 15)).WeekDayHoliday(), "");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 1, 1)).DateHoliday(), "元旦");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 10, 1)).DateHoliday(), "国庆节 国际音乐日");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 9, 10)).DateHoliday(), "教师节");
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 1, 2)).DateHoliday(), "");
    // This day also carries a weekday holiday, checked above; the two lookups do not affect each
    // other.
    EXPECT_EQ(ChineseCalendar(DateTime(2024, 9, 17)).newCalendarHoliday(), "中秋节");
    // 2023 has a leap second month: its 15th day is no lantern festival.
    EXPECT_EQ(ChineseCalendar(2023, 2, 15, true).newCalendarHoliday(), "");
}

TEST(ChineseCalendar, RejectsOutOfRangeInput) {
    // The first day outside the range at either end.
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(DateTime(1900, 1, 29)); }), "超出可转换的日期");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(DateTime(2050, 1, 1)); }), "超出可转换的日期");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(1899, 1, 1, false); }), "非法农历日期");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(2051, 1, 1, false); }), "非法农历日期");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(2024, 13, 1, false); }), "非法农历日期");
    // Day 31 exists in no lunar month, so the general limit check refuses it before any month
    // length is looked up.
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(2024, 1, 31, false); }), "非法农历日期");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(2024, 1, 0, false); }), "非法农历日期");
    // 2024 has no leap month, so the flag itself makes the date invalid.
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(2024, 4, 1, true); }), "非法农历日期");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar::BitTest32(1, 32); }), "Error Param: bitpostion[0-31]:32");
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar::BitTest32(1, -1); }), "Error Param: bitpostion[0-31]:-1");
    // ChinaDate refuses 1900-01-30, which ChineseCalendar accepts as its MinDay.
    EXPECT_EQ(ThrowMessage([] { ChinaDate::getChinaDate(DateTime(1900, 1, 30)); }), "超出可转换的日期");
    EXPECT_EQ(ThrowMessage([] { ChinaDate::getChinaDate(DateTime(2050, 1, 23)); }), "超出可转换的日期");
    // Thirteen months in a leap year against twelve in an ordinary one.
    EXPECT_EQ(ChineseCalendar::GetChineseYearDays(2020), 384);
    EXPECT_EQ(ChineseCalendar::GetChineseYearDays(2024), 354);
    EXPECT_THROW(ChineseCalendar::GetChineseYearDays(1899), std::out_of_range);
    EXPECT_THROW(ChineseCalendar::GetChineseLeapMonth(2051), std::out_of_range);
    // Month 17 asks for bit 16 - 17 = -1, so the error comes from BitTest32.
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar::GetChineseMonthDays(2024, 17); }),
              "Error Param: bitpostion[0-31]:-1");
    // 2020's ordinary fourth month has 30 days, its leap fourth month 29: day 30 exists only in the
    // ordinary one, and is bounded by the month the flag names.
    ASSERT_EQ(ChineseCalendar::GetChineseMonthDays(2020, 4), 30);
    ASSERT_EQ(ChineseCalendar::GetChineseLeapMonthDays(2020), 29);
    // The last day before the leap month, which starts on 2020-05-23.
    EXPECT_EQ(ChineseCalendar(2020, 4, 30, false).Date(), DateTime(2020, 5, 22));
    EXPECT_EQ(ThrowMessage([] { ChineseCalendar(2020, 4, 30, true); }), "不合法的农历日期");
}

TEST(ChinaDate, RecordOfSpringFestival2024) {
    const auto cd = ChinaDate::getChinaDate(DateTime(2024, 2, 10));
    EXPECT_EQ(cd.cnIntYear, 2024);
    EXPECT_EQ(cd.cnIntMonth, 1);
    EXPECT_EQ(cd.cnIntDay, 1);
    EXPECT_EQ(cd.cnStrYear, "甲辰");
    EXPECT_EQ(cd.cnAnm, "龙");
    EXPECT_EQ(cd.cnStrMonth, "正月");
    EXPECT_EQ(cd.cnStrDay, "初一");
    // ChinaDate words some festivals differently: ChineseCalendar names this day 春节.
    EXPECT_EQ(cd.cnFtvl, "农历春节");
    // The expected text begins with a space, and so do the other solar festivals below.
    EXPECT_EQ(cd.cnFtvs, " 国际气象节");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 9)).cnFtvl, "除夕");
    // The last day ChinaDate accepts, already beyond the Gregorian limit of ChineseCalendar.
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2050, 1, 22)).cnFtvl, "除夕");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 3, 21)).cnFtvs, " 世界森林日 消除种族歧视国际日");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 12, 25)).cnFtvs, " 圣诞节");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 2, 4)).cnSolarTerm, "立春");
    EXPECT_EQ(ChinaDate::getChinaDate(DateTime(2024, 11, 23)).cnStrMonth, "十月");
}

TEST(ChinaDate, CyclesAndHelpers) {
    const auto e = ChinaDate::calElement(1900, 1, 31);
    // The cycle numbers 36, 14 and 40 are those of year, month and day. Taken modulo 10 and 12
    // they give the names below: 36 is stem 6 庚 and branch 0 子.
    EXPECT_EQ((std::vector<int64_t>(e.begin(), e.end())), (std::vector<int64_t>{1900, 1, 1, 36, 14, 40, 0}));
    EXPECT_EQ(ChinaDate::cyclicalm(e[3]) + ChinaDate::cyclicalm(e[4]) + ChinaDate::cyclicalm(e[5]),
              "庚子戊寅甲辰");
    // Day cycles agree with the calendar's day names everywhere.
    for (DateTime d(1900, 2, 1); d <= DateTime(2049, 12, 31); d = d.AddDays(997)) {
        const auto el = ChinaDate::calElement(d.Year(), d.Month(), d.Day());
        EXPECT_EQ(ChinaDate::cyclicalm(el[5]) + "日", ChineseCalendar(d).GanZhiDayString());
    }
    EXPECT_EQ(ChinaDate::FormatDate(1, 5), "0105");
    // 2024-02-11 is a Sunday and belongs to the week begun on the Monday before it, not to the one
    // starting next day.
    EXPECT_EQ(ChinaDate::GetMondayDateByDate(DateTime(2024, 2, 11)), DateTime(2024, 2, 5));
    EXPECT_EQ(ChinaDate::GetMondayDateByDate(DateTime(2024, 2, 13)), DateTime(2024, 2, 12));
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2024, 2), 29);
    // 1900 is divisible by 100 but not by 400, so its February has 28 days.
    EXPECT_EQ(ChinaDate::GetDaysByMonth(1900, 2), 28);
    EXPECT_EQ(ChinaDate::AnimalsYear(2024), "龙");
}
