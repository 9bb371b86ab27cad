#include "baselib/util/TimeHelper.h"

#include "baselib/CErrCode.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <stdexcept>

namespace baselib {

namespace {

// The Unix epoch as a local date-time, with the time zone's offset at that instant.
DateTime LocalEpoch() {
    std::time_t zero = 0;
    std::tm local{};
    localtime_r(&zero, &local);
    return DateTime(1970, 1, 1).AddTicks(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

constexpr const char* kDatePatterns[] = {
    "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss",
    "yyyy/MM/dd", "yyyy年MM月dd日",
    "MM-dd",      "MM/dd",
    "MM月dd日",   "yyyy-MM",
    "yyyy/MM",    "yyyy年MM月",
};

} // namespace

DateTime TimeHelper::ConvertTimeStampToTime(double timeStamp) {
    const double ticks = std::round(timeStamp * static_cast<double>(TimeSpan::TicksPerSecond));
    if (!(std::fabs(ticks) < 3.2e18)) throw std::out_of_range("the date-time leaves the supported range");
    return LocalEpoch().AddTicks(static_cast<int64_t>(ticks));
}

double TimeHelper::ConvertTimeToTimestamp(const DateTime& time) {
    return (time - LocalEpoch()).TotalSeconds();
}

int TimeHelper::DateDiff(const DateTime& DateTime1, const DateTime& DateTime2, TimeSpan& result) {
    result = {};
    if (DateTime1.IsMin() || DateTime2.IsMin()) return CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR;
    const TimeSpan span = DateTime1 - DateTime2;
    result = {span.ticks < 0 ? -span.ticks : span.ticks};
    return CErrCode::ERR_CommonSuccess;
}

int TimeHelper::FormatDate(const DateTime& dateTime1, int dateMode, std::string& result) {
    result.clear();
    if (dateTime1.IsMin() || dateMode < 0 || dateMode > 9) return CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR;
    result = dateTime1.ToString(kDatePatterns[dateMode]);
    return CErrCode::ERR_CommonSuccess;
}

std::string TimeHelper::FormatTime(const DateTime& datetime) {
    return datetime.ToString("yyyy-MM-dd HH:mm:ss");
}

std::string TimeHelper::FormatTime(double binary) {
    if (!(std::fabs(binary) < 9.2e18)) throw std::out_of_range("not a binary date-time value");
    const auto value = static_cast<uint64_t>(static_cast<int64_t>(binary));
    const auto ticks = static_cast<int64_t>(value & 0x3FFFFFFFFFFFFFFFull);
    if (ticks > DateTime::MaxTicks) throw std::out_of_range("not a binary date-time value");
    return FormatTime(DateTime::FromTicks(ticks));
}

int TimeHelper::GetFormatDate(const DateTime& dt, std::string_view Separator, std::string& result) {
    const DateTime d = dt.IsMin() ? DateTime::Now() : dt;
    const std::string sep(Separator);
    result = d.ToString("yyyy") + sep + d.ToString("MM") + sep + d.ToString("dd");
    return CErrCode::ERR_CommonSuccess;
}

int TimeHelper::GetFormatTime(const DateTime& dt, std::string_view Separator, std::string& result) {
    const DateTime d = dt.IsMin() ? DateTime::Now() : dt;
    const std::string sep(Separator);
    result = d.ToString("hh") + sep + d.ToString("mm") + sep + d.ToString("ss");
    return CErrCode::ERR_CommonSuccess;
}

int TimeHelper::GetMonthLastDate(int year, int month, int& result) {
    result = 0;
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR;
    try {
        result = DateTime::DaysInMonth(year, month);
    } catch (const std::exception&) {
        result = -1;
        return CErrCode::ERR_BASE_TIMEDATE_EXCEPTION;
    }
    return CErrCode::ERR_CommonSuccess;
}

int TimeHelper::TimeDiff(const DateTime& DateTime1, const DateTime& DateTime2, std::string& result) {
    const TimeSpan span = DateTime2 - DateTime1;
    if (span.Days() > 0)
        result = std::to_string(span.Days()) + "日";
    else if (span.Hours() > 0)
        result = std::to_string(span.Hours()) + "小时前";
    else
        result = std::to_string(span.Minutes()) + "分钟前";
    return CErrCode::ERR_CommonSuccess;
}

} // namespace baselib
