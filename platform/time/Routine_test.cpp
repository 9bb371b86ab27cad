/*
 * Tests the scheduler frame by frame on a manual clock, first directly and then through
 * MonoBehaviour. The routines at the top record what they did in a trace or a counter, and each
 * test starts them on a ManualTime, steps it and compares the record. Frame 0 is the state before
 * the first Step, so whatever runs inside Start is marked @0. The routines take their records by
 * reference, which is why those are locals of the test that outlive the steps.
 */
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/MonoBehaviour.h"
#include "platform/time/TimeTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Trace = std::vector<std::string>;

// Records the frame each step of a routine runs in.
void Mark(Trace& t, const std::string& what) {
    t.push_back(what + "@" + std::to_string(Time::frameCount()));
}

Routine Waits(Trace& t) {
    Mark(t, "begin");
    co_await NextFrame{};
    Mark(t, "next");
    co_await EndOfFrame{};
    Mark(t, "eof");
    co_await WaitForSeconds{0.5f};
    Mark(t, "0.5s");
    co_await WaitForSeconds{0};
    Mark(t, "0s");
}

Routine Inner(Trace& t, int n) {
    for (int i = 0; i < n; ++i) {
        co_await NextFrame{};
        Mark(t, "inner" + std::to_string(i));
    }
}

// Counts before it waits, so the counter is already 1 when Start returns; CountFrames waits first
// and is still at 0 then.
Routine Forever(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame{};
    }
}

Routine CountFrames(int& counter) {
    for (;;) {
        co_await NextFrame{};
        ++counter;
    }
}

// `self` is a reference because the handle is assigned only after Start returns, while the routine
// reads it one frame later.
Routine StopsItself(RoutineScheduler& s, Coroutine& self, int& b) {
    co_await NextFrame{};
    ++b;
    s.Stop(self); // finishes this step, then never runs again
    ++b;
    co_await NextFrame{};
    ++b;
}

Routine MixedWaits(Trace& t, bool& flag) {
    co_await WaitForRealSeconds{1};
    Mark(t, "real");
    co_await WaitUntil{[&flag] { return flag; }};
    Mark(t, "until");
    co_await WaitForSeconds{1};
    Mark(t, "scaled");
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// The exception comes from the awaited child, so `after` shows whether the parent was wrongly
// continued.
Routine AwaitsThrower(bool& after) {
    co_await Throws();
    after = true;
}

Routine SlowSteps(int& steps) {
    for (;;) {
        co_await WaitForSeconds{10}; // not due: the host check still drops it
        ++steps;
    }
}

Routine Nothing() {
    co_return;
}

Routine Outer(Trace& t) {
    Mark(t, "outer");
    co_await Inner(t, 2);
    Mark(t, "after");
    co_await Inner(t, 0); // finishes at once and does not cost a frame
    Mark(t, "done");
}
} // namespace

TEST(Routine, WaitsResumeAtTheExpectedFrames) {
    ManualTime mt;
    Trace t;
    Coroutine c = mt.routines.Start(Waits(t));
    EXPECT_TRUE(c);
    EXPECT_EQ(t, (Trace{"begin@0"})); // runs up to its first wait at once
    mt.StepN(8, 0.1);
    // Frame 1: next frame, then end of that frame; 0.5 s later is frame 6; a zero wait is one frame.
    EXPECT_EQ(t, (Trace{"begin@0", "next@1", "eof@1", "0.5s@6", "0s@7"}));
    EXPECT_FALSE(mt.routines.IsRunning(c));
    EXPECT_EQ(mt.routines.Count(), 0u);
}

TEST(Routine, NestedRoutinesRunToTheirEndFirst) {
    ManualTime mt;
    Trace t;
    mt.routines.Start(Outer(t));
    mt.StepN(3, 0.1);
    // inner1, after and done share frame 2: the end of a child continues its parent in the same
    // step, and the second Inner has no wait at all.
    EXPECT_EQ(t, (Trace{"outer@0", "inner0@1", "inner1@2", "after@2", "done@2"}));
}

TEST(Routine, ScaledRealAndConditionWaits) {
    ManualTime mt;
    Trace t;
    bool flag = false;
    mt.clock.SetTimeScale(0);
    mt.routines.Start(MixedWaits(t, flag));
    // Real time reaches 0.95 s in frame 1 and 1.0 s in frame 2, so the 1 s real wait ends in frame
    // 2 although game time is stopped.
    mt.clock.AdvanceRealTime(0.9); // time away, no frame
    mt.Step(0.05);
    EXPECT_TRUE(t.empty());
    mt.Step(0.05);
    EXPECT_EQ(t, (Trace{"real@2"}));
    mt.StepN(3, 0.1);
    // Frames 3 to 5 passed with the flag unset, so the condition first holds in frame 6.
    flag = true;
    mt.StepN(20, 0.1); // the scale is 0: game time stands still
    EXPECT_EQ(t, (Trace{"real@2", "until@6"}));
    mt.clock.SetTimeScale(2);
    // Frames 26 to 30 add 0.2 s of game time each at scale 2, which makes up the 1 s wait exactly
    // in frame 30.
    mt.StepN(5, 0.1);
    EXPECT_EQ(t, (Trace{"real@2", "until@6", "scaled@30"}));
}

TEST(Routine, StopFromOutsideFromInsideAndByOwner) {
    ManualTime mt;
    int a = 0, b = 0, c = 0;
    Coroutine ca = mt.routines.Start(Forever(a));
    Coroutine self;
    self = mt.routines.Start(StopsItself(mt.routines, self, b));
    // Only the address of this variable matters; it serves as the owner key.
    int owner = 0;
    mt.routines.Start(CountFrames(c), &owner);
    mt.Step(0.1);
    mt.routines.Stop(ca);
    mt.routines.StopAll(&owner);
    mt.StepN(3, 0.1);
    // `a` counts once in Start and once in frame 1. `b` gets both increments of the step that
    // stops itself, but not the one after the next wait. `c` counts only in frame 1.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(mt.routines.Count(), 0u);
}

TEST(Routine, ExceptionIsLoggedAndEndsTheWholeChain) {
    ManualTime mt;
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, std::string_view s) {
        if (l == LogLevel::Error) errors.emplace_back(s);
    });
    bool after = false;
    mt.routines.Start(AwaitsThrower(after));
    mt.StepN(3, 0.1);
    // The sink captures the local vector, so it is replaced before the ASSERT below, which can
    // leave the test early.
    Log::SetSink(nullptr);
    EXPECT_FALSE(after);
    // One error for a chain of two routines: the parent is destroyed without being resumed, so it
    // reports nothing itself.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(mt.routines.Count(), 0u);
}

TEST(Routine, HostCheckDropsTheRoutineWithoutRunningIt) {
    ManualTime mt;
    bool alive = true;
    int steps = 0;
    mt.routines.Start(SlowSteps(steps), nullptr, [&] { return alive; });
    mt.Step(0.1);
    alive = false;
    // The 10 s wait is far from over, so the drop must come from the host walk at the start of
    // RunFrame and not from a due resumption.
    mt.Step(0.1);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(mt.routines.Count(), 0u);
}

namespace {
struct Host : MonoBehaviour {
    ZD_COMPONENT_CLONE(Host)
};

struct Touch {
    Handle<GameObject> obj;
    int steps = 0;
};

// The check comes right after the wait, the point where a resumption for a deleted object would
// show.
Routine TouchEveryFrame(Touch& t) {
    for (;;) {
        co_await NextFrame{};
        EXPECT_NE(t.obj.Get(), nullptr); // the scheduler never resumes a routine of a dead host
        if (!t.obj.Get()) co_return;
        ++t.steps;
    }
}
} // namespace

TEST(MonoBehaviourRoutines, DestroyedHostStopsRoutinesAndDelayedCalls) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("host");
    auto* host = go->AddComponent<Host>();
    Touch t{Handle<GameObject>(go)};
    host->StartCoroutine(TouchEveryFrame(t));
    int invoked = 0;
    host->Invoke([&] { ++invoked; }, 0.5f);
    EXPECT_TRUE(host->IsInvoking());
    mt.Step(0.1);
    EXPECT_EQ(t.steps, 1);
    Destroy(go); // queued: the routine stops now, before the object is deleted
    mt.Step(0.1);
    Scene::FlushDestroyed();
    // Goes well past the 0.5 s of the delayed call, so a call that had survived would have fired
    // by now.
    mt.StepN(10, 0.1);
    EXPECT_EQ(t.steps, 1);
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(mt.routines.Count(), 0u);
}

TEST(MonoBehaviourRoutines, InactiveObjectStopsRoutinesButNotDelayedCalls) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("panel");
    auto* host = go->AddComponent<Host>();
    int frames = 0, invoked = 0, repeated = 0;
    host->StartCoroutine(CountFrames(frames));
    host->Invoke([&] { ++invoked; }, 0.3f);
    host->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.2f);
    mt.Step(0.1);
    go->SetActive(false);
    mt.StepN(6, 0.1); // t = 0.7: repeats at 0.1, 0.3, 0.5, 0.7
    // Only the frame before SetActive(false) is counted, while the delayed and repeating calls
    // below keep their times.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(repeated, 4);
    EXPECT_FALSE(host->StartCoroutine(Nothing()));
    host->CancelInvoke();
    mt.StepN(5, 0.1);
    EXPECT_EQ(repeated, 4);
    EXPECT_FALSE(host->IsInvoking());

    go->SetActive(true);
    int n = 0;
    host->StartCoroutine(CountFrames(n));
    host->SetEnabled(false); // disabling the behaviour alone does not stop its routines
    mt.Step(0.1);
    EXPECT_EQ(n, 1);
    host->StopAllCoroutines();
    mt.Step(0.1);
    EXPECT_EQ(n, 1);
}

namespace {
// The condition is evaluated by the scheduler and not inside the coroutine, so this reaches the
// catch block of RunPhase, not the promise's unhandled_exception.
Routine WaitsOnABadCondition(bool& after) {
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }};
    after = true;
}
} // namespace

TEST(Routine, AThrowingConditionEndsItsRoutine) {
    ManualTime mt;
    Log::SetSink([](LogLevel, std::string_view) {});
    bool after = false;
    int other = 0;
    mt.routines.Start(WaitsOnABadCondition(after));
    mt.routines.Start(CountFrames(other));
    mt.StepN(2, 0.1);
    Log::SetSink(nullptr);
    EXPECT_FALSE(after);
    // The second routine runs in both frames, including the one in which the first one's condition
    // threw, and it is the one still counted below.
    EXPECT_EQ(other, 2);
    EXPECT_EQ(mt.routines.Count(), 1u);
}
