/*
 * Converts between calendar fields, text and a single tick count of 100 ns units starting at
 * 0001-01-01 00:00. The constructor and TryParse turn fields into ticks through DaysFromCivil; the
 * getters and ToString go back through GetDate and CivilFromDays. Arithmetic in milliseconds,
 * seconds and minutes ends in AddTicks, which checks the range. No time zone is stored with the
 * value.
 */
#include "baselib/util/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace baselib {

namespace {

// Days from 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Groups years into 400-year cycles of 146097 days, rounding down for negative years as well.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, 1 January 306. For 0001-01-01 the year becomes
    // 0 and doe 306, so the result is 306 - 719468 + 719162 = 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970-01-01 - 719468.
    return era * 146097 + doe - 719468 + 719162;
}

// Inverse of DaysFromCivil. Day 0 gives z = 306, yoe = 0, doy = 306 and mp = 10, which is 1
// January of year 1.
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the cycle's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Moves January and February back into the calendar year they open.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The width is a minimum: 7 at width 2 gives "07", while 2024 at width 2 stays "2024".
void AppendNumber(std::string& out, int value, int width) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    for (int n = static_cast<int>(res.ptr - buf); n < width; ++n)
        out.push_back('0');
    out.append(buf, res.ptr);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The month is tested before DaysInMonth is called, which throws for a bad month with a
    // different message.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("date or time field out of range");
    m_ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(micros / 1'000'000);
    std::tm local{};
    // Gives the UTC offset in force at this moment, daylight saving included.
    localtime_r(&secs, &local);
    const int64_t utcOffset = local.tm_gmtoff;
    const int64_t unixTicks = DaysFromCivil(1970, 1, 1) * TimeSpan::TicksPerDay;
    // The result is local clock time. Microseconds times 10 are ticks, so an offset of 3600
    // seconds adds 36,000,000,000.
    return FromTicks(unixTicks + (micros + utcOffset * 1'000'000) * 10);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The check also guards the table index below.
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    // Reads exactly len digits and checks the bounds itself; signs and spaces are refused.
    auto num = [&](size_t pos, size_t len, int& v) {
        if (pos + len > text.size()) return false;
        for (size_t i = pos; i < pos + len; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        std::from_chars(text.data() + pos, text.data() + pos + len, v);
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order protects the indexing: the length test comes before text[4] and text[7] are read.
    // Accepted forms are "2024-03-01", "2024-03-01 12:30" and "2024-03-01 12:30:45".
    if (!num(0, 4, y) || text.size() < 10 || text[4] != '-' || !num(5, 2, mo) || text[7] != '-' ||
        !num(8, 2, d))
        return false;
    if (text.size() != 10) {
        if (text[10] != ' ' || !num(11, 2, h) || text.size() < 16 || text[13] != ':' || !num(14, 2, mi))
            return false;
        // Only lengths 16 and 19 pass, so trailing characters are refused.
        if (text.size() != 16 && (text.size() != 19 || text[16] != ':' || !num(17, 2, s))) return false;
    }
    // Digits alone cannot give negative values or a year above 9999, so these tests cover the
    // constructor's ranges and it does not throw. out is written only after they pass.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return false;
    out = DateTime(y, mo, d, h, mi, s);
    return true;
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    // Days since 1 January, counted from 1: 1 March 2024 is 60 days after it, so the result is 61.
    return static_cast<int>(DayNumber() - DaysFromCivil(y, 1, 1)) + 1;
}

void DateTime::GetDate(int& year, int& month, int& day) const {
    CivilFromDays(DayNumber(), year, month, day);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result = 0;
    // The built-in catches 64-bit overflow, which a range test on the wrapped sum could miss.
    if (__builtin_add_overflow(m_ticks, ticks, &result) || result < 0 || result > MaxTicks)
        throw std::out_of_range("the date-time leaves the supported range");
    return FromTicks(result);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Rounds to whole milliseconds, halves away from zero: 0.4 adds nothing, 0.5 adds one.
    const double ms = std::round(milliseconds);
    // Written as a negated comparison so that NaN throws too. The limit lies just above the span
    // of 9999 years and keeps the cast and multiplication below within 64 bits.
    if (!(std::fabs(ms) < 3.2e14)) throw std::out_of_range("the date-time leaves the supported range");
    return AddTicks(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60000.0);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000.0);
}

std::string DateTime::ToString(std::string_view pattern) const {
    int y, mo, d;
    GetDate(y, mo, d);
    std::string out;
    out.reserve(pattern.size() + 8);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        // A run of one repeated character is handled as a unit, and its length becomes the minimum
        // width: "MM" gives "03" for March, "M" gives "3".
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c) {
        case 'y':
            AppendNumber(out, y, static_cast<int>(run));
            break;
        case 'M':
            AppendNumber(out, mo, static_cast<int>(run));
            break;
        case 'd':
            AppendNumber(out, d, static_cast<int>(run));
            break;
        case 'H':
            AppendNumber(out, Hour(), static_cast<int>(run));
            break;
        case 'h':
            // Twelve-hour clock: 0 and 12 both give 12, and 13 gives 1.
            AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, static_cast<int>(run));
            break;
        case 'm':
            AppendNumber(out, Minute(), static_cast<int>(run));
            break;
        case 's':
            AppendNumber(out, Second(), static_cast<int>(run));
            break;
        case 'f':
            // Three digits whatever the run length, so "f" and "fff" give the same text.
            AppendNumber(out, Millisecond(), 3);
            break;
        default:
            // Other characters are copied as they stand. There is no escape, so a field letter
            // inside literal text is replaced as well.
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace baselib
