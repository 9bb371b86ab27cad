#pragma once
// Test support: a manual clock, a routine scheduler and a tween manager installed for one test, and a
// Step() that runs one frame of them in the app host's order.
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TweenManager.h"

struct ManualTime {
    Clock clock{Clock::Source::Manual};
    ScopedClock clockScope{clock};
    RoutineScheduler routines;
    ScopedRoutineScheduler routineScope{routines};
    TweenManager tweens;
    ScopedTweenManager tweenScope{tweens};

    // Starts the next frame, `dt` seconds after the last one, and runs its timed work.
    void Step(double dt) {
        clock.Advance(dt);
        routines.RunFrame();
        tweens.Update();
        routines.RunEndOfFrame();
    }
    void StepN(int frames, double dt) {
        for (int i = 0; i < frames; ++i)
            Step(dt);
    }
};
