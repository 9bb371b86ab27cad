#pragma once
// Offline-time counters in the preferences: the time a counter was set, and the time elapsed since.
// Times are stored as the 64-bit binary date form (100-ns ticks since 0001-01-01 with the date kind in
// the top two bits), written as decimal text.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"

#include <cstdint>
#include <string>

ZD_ENUM(TimeType, int, Hour = 0, Minute = 1, Second = 2)

class TIO_TimeManager : public SingleTon<TIO_TimeManager> {
public:
    void SetOfflineTime(const std::string& CounterType);
    // Elapsed time since the stored time in hours, seconds or (any other type) minutes; an absent
    // counter is set to now first, so the result is 0.
    int GetOfflineTimeToInt(TimeType type, const std::string& CounterType);
    double GetOfflineTimeToDouble(TimeType type, const std::string& CounterType);

    // The binary form of a local time given as 100-ns ticks since 0001-01-01, and back.
    static std::int64_t ToBinary(std::int64_t localTicks);
    static std::int64_t TicksOf(std::int64_t binary);
    static std::int64_t NowLocalTicks();

private:
    double ElapsedSeconds(const std::string& CounterType, bool log);
};
