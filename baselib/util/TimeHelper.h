#pragma once

#include "baselib/util/DateTime.h"

#include <string>
#include <string_view>

namespace baselib {

// Date and time conversion and formatting. DateTime::MinValue() stands for "no date" where the
// operations say so. Local time is the device's time zone.
class TimeHelper {
public:
    // The Unix epoch in local time plus timeStamp seconds (fractions kept).
    static DateTime ConvertTimeStampToTime(double timeStamp);
    // Seconds from the Unix epoch in local time to time (taken as local time).
    static double ConvertTimeToTimestamp(const DateTime& time);
    // The absolute difference of the two date-times.
    static int DateDiff(const DateTime& DateTime1, const DateTime& DateTime2, TimeSpan& result);
    // dateMode 0-9: yyyy-MM-dd, yyyy-MM-dd HH:mm:ss, yyyy/MM/dd, yyyy年MM月dd日, MM-dd, MM/dd, MM月dd日,
    // yyyy-MM, yyyy/MM, yyyy年MM月.
    static int FormatDate(const DateTime& dateTime1, int dateMode, std::string& result);
    static std::string FormatTime(const DateTime& datetime);
    // A binary date-time value (ticks in the low 62 bits, the time kind in the top 2) formatted as
    // "yyyy-MM-dd HH:mm:ss". Throws std::out_of_range for a tick count outside years 1 to 9999.
    static std::string FormatTime(double binary);
    // "yyyy{sep}MM{sep}dd"; MinValue means now.
    static int GetFormatDate(const DateTime& dt, std::string_view Separator, std::string& result);
    // "hh{sep}mm{sep}ss" on the 12-hour clock without an AM/PM mark; MinValue means now.
    static int GetFormatTime(const DateTime& dt, std::string_view Separator, std::string& result);
    static int GetMonthLastDate(int year, int month, int& result);
    // "N日", "N小时前" or "N分钟前" for DateTime2 - DateTime1.
    static int TimeDiff(const DateTime& DateTime1, const DateTime& DateTime2, std::string& result);
};

} // namespace baselib
