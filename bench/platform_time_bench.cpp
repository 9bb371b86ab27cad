// Cost of the timed work of one frame: many tweens, sequences and routines stepping together.
#include "platform/time/Clock.h"
#include "platform/time/DOTween.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
struct Frame {
    Clock clock{Clock::Source::Manual};
    ScopedClock c{clock};
    RoutineScheduler routines;
    ScopedRoutineScheduler r{routines};
    TweenManager tweens;
    ScopedTweenManager t{tweens};
    void Step() {
        clock.Advance(1.0 / 60);
        routines.RunFrame();
        tweens.Update();
        routines.RunEndOfFrame();
    }
};

Routine Ticker(int& n) {
    for (;;) {
        co_await NextFrame{};
        ++n;
    }
}
} // namespace

// N value tweens that loop for ever, advanced one frame per iteration.
static void BM_TweenFrame(benchmark::State& state) {
    Frame f;
    std::vector<float> values(state.range(0));
    for (auto& v : values)
        DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) f.Step();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// N click sequences (scale down, scale back, callback), restarted as they end.
static void BM_SequenceFrame(benchmark::State& state) {
    Frame f;
    std::vector<float> values(state.range(0), 1);
    int done = 0;
    for (auto& v : values) {
        Sequence s = DOTween::Sequence();
        s.Append(DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 0.9f, 0.1f))
            .Append(DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.1f))
            .AppendCallback([&done] { ++done; })
            .SetLoops(-1);
    }
    for (auto _ : state) f.Step();
    benchmark::DoNotOptimize(done);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequenceFrame)->Arg(100)->Arg(1000);

// N routines resumed every frame.
static void BM_RoutineFrame(benchmark::State& state) {
    Frame f;
    int n = 0;
    for (int i = 0; i < state.range(0); ++i) f.routines.Start(Ticker(n));
    for (auto _ : state) f.Step();
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineFrame)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
