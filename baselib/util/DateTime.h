#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace baselib {

// A length of time in 100-nanosecond ticks, signed.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    int64_t ticks = 0;

    // Whole days, and the hour and minute parts, all truncated toward zero.
    constexpr int64_t Days() const { return ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A Gregorian date and time of day without a time zone, counted in 100-nanosecond
// ticks from 0001-01-01 00:00:00 (the value of a default-constructed DateTime, MinValue).
// Valid years are 1 to 9999.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for a field outside its range (month 13, 30 February, hour 24...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime d;
        d.m_ticks = ticks;
        return d;
    }
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // The current local date and time of the device.
    static DateTime Now();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Parses "yyyy-MM-dd" or "yyyy-MM-dd HH:mm" (optionally ":ss"); false for anything else.
    static bool TryParse(std::string_view text, DateTime& out);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr bool IsMin() const { return m_ticks == 0; }
    // Days since 0001-01-01.
    constexpr int64_t DayNumber() const { return m_ticks / TimeSpan::TicksPerDay; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((DayNumber() + 1) % 7); }
    // 1 for 1 January.
    int DayOfYear() const;
    void GetDate(int& year, int& month, int& day) const;

    DateTime Date() const { return FromTicks(m_ticks - m_ticks % TimeSpan::TicksPerDay); }
    // The Add* functions throw std::out_of_range when the result leaves years 1 to 9999.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddDays(int64_t days) const { return AddTicks(days * TimeSpan::TicksPerDay); }
    // Fractions are rounded to the nearest millisecond.
    DateTime AddMinutes(double minutes) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;

    // Formats with a pattern of the tokens yyyy, MM, M, dd, d, HH, H, hh, h, mm, ss and fff; every
    // other character (Chinese text included) is copied as it stands.
    std::string ToString(std::string_view pattern) const;

    friend constexpr TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return {a.m_ticks - b.m_ticks};
    }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_ticks = 0;
};

} // namespace baselib
