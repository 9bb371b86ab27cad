// Lunar calendar conversions: Gregorian to lunar (construction from a date) and lunar to Gregorian.
#include "baselib/util/ChineseCalendar.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times both directions of the conversion over dates from 1900 to the end of 2049. The second
// benchmark gets its lunar inputs from the first direction before its timed loop, so each one,
// leap-month flag included, is a date the calendar itself produced.
void GregorianToLunar(benchmark::State& state) {
    const baselib::DateTime first(1900, 1, 30);
    const int64_t span = (baselib::DateTime(2049, 12, 31) - first).Days() + 1;
    int64_t i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with the span of 54758 days, so the steps scatter over the range
        // and reach each day once before repeating: i = 7 gives 55433 % 54758 = day 675.
        const baselib::ChineseCalendar c(first.AddDays((i * 7919) % span));
        benchmark::DoNotOptimize(c.ChineseDay());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GregorianToLunar);

void LunarToGregorian(benchmark::State& state) {
    struct Lunar {
        int y, m, d;
        bool leap;
    };
    std::vector<Lunar> dates;
    for (baselib::DateTime d(1900, 1, 31); d <= baselib::DateTime(2049, 12, 31); d = d.AddDays(13)) {
        const baselib::ChineseCalendar c(d);
        dates.push_back({c.ChineseYear(), c.ChineseMonth(), c.ChineseDay(), c.IsChineseLeapMonth()});
    }
    size_t i = 0;
    for (auto _ : state) {
        const Lunar& l = dates[i++ % dates.size()];
        const baselib::ChineseCalendar c(l.y, l.m, l.d, l.leap);
        benchmark::DoNotOptimize(c.Date());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LunarToGregorian);

} // namespace

BENCHMARK_MAIN();
