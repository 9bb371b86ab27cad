// LKRandom throughput, regenerations included.
#include "baselib/util/LKRandom.h"

#include <benchmark/benchmark.h>

namespace {

// Draws 1024 numbers per iteration from one generator with a fixed seed; using their sum keeps the
// compiler from dropping the calls.
void LKRandomNext(benchmark::State& state) {
    baselib::LKRandom r(20240210);
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int i = 0; i < 1024; ++i)
            sum += r.Next();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(LKRandomNext);

} // namespace

BENCHMARK_MAIN();
