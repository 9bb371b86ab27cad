/*
 * Checks LunarLineToJson from the outside by searching its text for expected members and comparing
 * whole error objects. The first test covers a Gregorian line with a time, the second lunar input,
 * range limits and malformed lines.
 */
#include "baselib/util/LunarJson.h"

#include <gtest/gtest.h>

using baselib::LunarLineToJson;

// The trailing carriage return stands for a line read from a CRLF file and must be trimmed before
// parsing.
TEST(LunarJson, GregorianLineCarriesCalendarAndRecord) {
    const std::string json = LunarLineToJson("2024-02-10 12:30\r", false);
    for (const char* part : {"\"Date\": \"2024-02-10\"", "\"ChineseYear\": 2024",
                             "\"IsChineseLeapMonth\": false", "\"GanZhiDayString\": \"甲辰日\"",
                             "\"ChineseHour\": \"庚午\"", "\"ChineseConstellation\": \"氐土貉\"",
                             "\"ChinaDate\": {\"cnIntYear\": 2024", "\"cnFtvs\": \" 国际气象节\""})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    EXPECT_EQ(json.find('\n'), std::string::npos);
}

TEST(LunarJson, LunarLinesAndErrors) {
    // Lunar 2020 has an ordinary and a leap fourth month. The ordinary one has 30 days, so the
    // same day number lies 30 days later with the leap mark.
    EXPECT_NE(LunarLineToJson("2020-04-01 leap", true).find("\"Date\": \"2020-05-23\""), std::string::npos);
    EXPECT_NE(LunarLineToJson("2020-04-01", true).find("\"Date\": \"2020-04-23\""), std::string::npos);
    // MinDay converts, but the record functions start one day later.
    EXPECT_NE(LunarLineToJson("1900-01-30", false).find("\"ChinaDate\": {\"error\": \"超出可转换的日期\"}"),
              std::string::npos);
    const std::pair<const char*, bool> errors[] = {
        {"2050-01-01", false}, {"1900-01-29", false}, {"2024-04-01 leap", true}, {"2024-13-01", true}};
    const char* messages[] = {"超出可转换的日期", "超出可转换的日期", "非法农历日期", "非法农历日期"};
    for (size_t i = 0; i < std::size(errors); ++i)
        EXPECT_EQ(LunarLineToJson(errors[i].first, errors[i].second),
                  std::string("{\"error\": \"") + messages[i] + "\"}");
    EXPECT_EQ(LunarLineToJson("2025-01-30", true).rfind("{\"Date\"", 0), 0u);
    // The first lunar month has 30 days in 2025 but 29 in 2024, so day 30 is valid only in the
    // line above.
    EXPECT_EQ(LunarLineToJson("2024-01-30", true), "{\"error\": \"不合法的农历日期\"}");
    for (const char* bad : {"", "2024-02-30", "2024-2-1", "\"quoted\"", "2024-02-10 25:00", "2024-02-10x"})
        EXPECT_EQ(LunarLineToJson(bad, false).rfind("{\"error\": \"expected", 0), 0u) << bad;
    EXPECT_EQ(LunarLineToJson("2024-01-01 leapx", true).rfind("{\"error\": \"expected", 0), 0u);
}
