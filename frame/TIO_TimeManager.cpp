/*
 * Keeps named timestamps in the preferences and works out how long ago they were set. Setting a
 * counter reads the local clock as ticks, packs them with the kind bits and saves the number as
 * decimal text. Both getters reverse that path through ElapsedSeconds, then convert the seconds to
 * the requested unit. Stored and current times are both local wall-clock ticks, so they can be
 * subtracted directly.
 */
#include "frame/TIO_TimeManager.h"

#include "frame/PrefsData.h"
#include "platform/core/Log.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t EpochTicks = 621'355'968'000'000'000; // 1970-01-01 in ticks since 0001-01-01
constexpr std::uint64_t KindLocal = 2ull << 62;
constexpr std::uint64_t TicksMask = (1ull << 62) - 1;
} // namespace

std::int64_t TIO_TimeManager::ToBinary(std::int64_t localTicks) {
    // Kind 2 sets the sign bit, so the result is negative: 0 ticks becomes -9223372036854775808,
    // and the stored text starts with a minus.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(localTicks) & TicksMask) | KindLocal);
}

std::int64_t TIO_TimeManager::TicksOf(std::int64_t binary) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TicksMask);
}

std::int64_t TIO_TimeManager::NowLocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    // One microsecond is 10 ticks; a zone one hour ahead of UTC adds 3600 * 10,000,000 ticks.
    return EpochTicks + micros * 10 + static_cast<std::int64_t>(tm.tm_gmtoff) * TicksPerSecond;
}

void TIO_TimeManager::SetOfflineTime(const std::string& CounterType) {
    PrefsData::Instance().SetString(CounterType, std::to_string(ToBinary(NowLocalTicks())));
}

double TIO_TimeManager::ElapsedSeconds(const std::string& CounterType, bool log) {
    auto& prefs = PrefsData::Instance();
    const std::int64_t now = NowLocalTicks();
    // The default is built from the same now, so an absent counter gives exactly 0.
    const std::string text = prefs.GetString(CounterType, std::to_string(ToBinary(now)));
    std::int64_t binary = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // A number followed by other characters, such as 12x, is refused too; the counter then reads
    // as set now.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        Log::Error("offline time " + CounterType + " is not a stored time: " + text);
        binary = ToBinary(now);
    }
    const std::int64_t then = TicksOf(binary);
    if (log)
        Log::Info("offline time " + CounterType + ": stored " + std::to_string(then) + ", now " +
                  std::to_string(now));
    return static_cast<double>(now - then) / TicksPerSecond;
}

namespace {
double InUnit(TimeType type, double seconds) {
    switch (type) {
    case TimeType::Hour:
        return seconds / 3600.0;
    case TimeType::Second:
        return seconds;
    default:
        return seconds / 60.0;
    }
}
} // namespace

int TIO_TimeManager::GetOfflineTimeToInt(TimeType type, const std::string& CounterType) {
    // The cast drops the fraction: 119 seconds in minutes is 1.98 and returns 1.
    return static_cast<int>(InUnit(type, ElapsedSeconds(CounterType, true)));
}

double TIO_TimeManager::GetOfflineTimeToDouble(TimeType type, const std::string& CounterType) {
    return InUnit(type, ElapsedSeconds(CounterType, false));
}
