/*
 * Plays tweens and sequences frame by frame under a hand-driven clock and checks the values,
 * callback order and handle state they leave. Every test builds a ManualTime first, because it
 * supplies the clock and the manager that tweens created afterwards run on. The tweens mostly read
 * and write the plain float in a Box, and mt.Step(dt) plays one frame, after which the test
 * samples that float. A step counts as a new frame, so a tween made just before it moves by the
 * whole dt. Steps of 0.25 and 0.5 add up without rounding, which lets loop and timeline boundaries
 * fall exactly on a frame.
 */
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/DOTween.h"
#include "platform/time/TimeTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The getter and setter capture this, so a Box must stay at its address and outlive the frames in
// which its tween can still play.
struct Box {
    float v = 0;
    Tween To(float end, float seconds) {
        return DOTween::To([this] { return v; }, [this](float x) { v = x; }, end, seconds);
    }
};
} // namespace

TEST(Tween, ValueTweenHitsExactValuesAndStartsTheFrameAfterCreation) {
    ManualTime mt;
    Box b;
    std::vector<std::string> events;
    Tween t = b.To(10, 1).SetEase(Ease::Linear);
    t.OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { events.push_back("update"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    mt.tweens.Update(); // same frame it was made in: nothing moves yet
    EXPECT_EQ(b.v, 0);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        mt.Step(0.25);
        seen.push_back(b.v);
    }
    // Linear 0 to 10 over 1 s gains 2.5 per 0.25 s frame and lands on 10 in the fourth. The fifth
    // frame finds the tween ended, so it adds neither a value change nor another "update" event.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10, 10}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "update", "update", "update", "complete",
                                                "kill"}));
    EXPECT_FALSE(t.IsActive());
    // Ending clears IsActive but not IsComplete, so a kept handle can still tell that the tween
    // reached its end.
    EXPECT_TRUE(t.IsComplete());
    t.SetEase(Ease::InQuad).Kill(); // harmless on an ended tween
    EXPECT_EQ(mt.tweens.Count(), 0u);
}

TEST(Tween, DefaultEaseIsOutQuadAndStartValueIsReadAfterTheDelay) {
    ManualTime mt;
    Box b;
    // The returned handle is dropped at once; the manager keeps the tween alive.
    b.To(4, 1).SetDelay(0.5f);
    mt.Step(0.25);
    b.v = 2; // changed during the delay: the tween starts from here
    mt.Step(0.25);
    // The two frames use up exactly the 0.5 s delay, leaving no time for the tween itself, so the
    // value is still its start.
    EXPECT_FLOAT_EQ(b.v, 2);
    mt.Step(0.5); // half way: OutQuad(0.5) = 0.75
    // The start was read as 2, giving 2 + (4 - 2) * 0.75 = 3.5. Had it been read at creation, as
    // 0, this would be 3.
    EXPECT_FLOAT_EQ(b.v, 3.5f);
    mt.Step(0.5);
    EXPECT_FLOAT_EQ(b.v, 4);
}

// A frame landing on a loop boundary already shows the next loop's beginning: at 1 s Restart shows
// 0, while Yoyo shows 10 because its second loop runs back from there. The last boundary shows the
// end instead: 10 for Restart, 0 for Yoyo with two loops, 10 with three. Incremental carries on
// from the previous end, so 1.5 s gives 10 + 5 = 15.
TEST(Tween, LoopsRestartYoyoIncrementalAndForever) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected; // after each 0.5 s step, a 1 s linear 0 -> 10 tween
    } cases[] = {
        {LoopType::Restart, 2, {5, 0, 5, 10, 10}},        {LoopType::Yoyo, 2, {5, 10, 5, 0, 0}},
        {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}},    {LoopType::Incremental, 2, {5, 10, 15, 20, 20}},
        {LoopType::Yoyo, -1, {5, 10, 5, 0, 5, 10, 5, 0}},
    };
    for (const auto& c : cases) {
        ManualTime mt;
        Box b;
        int steps = 0;
        Tween t =
            b.To(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            mt.Step(0.5);
            seen.push_back(b.v);
        }
        EXPECT_EQ(seen, c.expected) << "loops " << c.loops << " type " << static_cast<int>(c.type);
        // The endless case plays 8 steps of 0.5 s, which is four 1 s loops, so it reports four
        // steps and stays active.
        if (c.loops > 0) {
            EXPECT_EQ(steps, c.loops);
            EXPECT_FALSE(t.IsActive());
        } else {
            EXPECT_EQ(steps, 4);
            EXPECT_TRUE(t.IsActive());
        }
    }
}

TEST(Tween, OneLongFrameCrossesSeveralLoopsAndLandsOnTheEnd) {
    ManualTime mt;
    Box b;
    int steps = 0, completes = 0;
    b.To(1, 0.1f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    // One 5 s frame covers all 0.3 s of the tween. Each of the three loops still reports its step,
    // completion is reported once, and an odd number of Yoyo loops ends on the forward value, 1.
    mt.Step(5);
    EXPECT_EQ(b.v, 1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST(Sequence, ItemsAndCallbacksRunInTimelineOrder) {
    ManualTime mt;
    Box a, b;
    std::vector<std::string> log;
    // The label is copied into the callback but the boxes are held by reference, so the logged
    // numbers are the values at the moment the callback runs, cut to whole numbers.
    auto note = [&](std::string s) {
        return [&log, &a, &b, s] {
            log.push_back(s + " a=" + std::to_string(int(a.v)) + " b=" + std::to_string(int(b.v)));
        };
    };
    Sequence s = DOTween::Sequence();
    s.AppendCallback(note("begin"))
        .Append(a.To(10, 1).SetEase(Ease::Linear))
        .Join(b.To(20, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(note("after a"))
        .AppendInterval(0.5f)
        .AppendCallback(note("after gap"))
        .Append(a.To(0, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, note("at 1.5")) // moved by the prepended second
        .PrependInterval(1)
        .OnComplete(note("complete"));
    // Before the prepend the timeline is a for 1 s (b alongside), a 0.5 s gap and 0.5 s back, 2 s
    // in all. PrependInterval(1) shifts every item, callbacks included, and makes it 3.
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    std::vector<float> av;
    for (int i = 0; i < 7; ++i) {
        mt.Step(0.5);
        av.push_back(a.v);
    }
    EXPECT_EQ(av, (std::vector<float>{0, 0, 5, 10, 10, 0, 0}));
    // At 1.5 s the callback sees a=5 and b=20, so the tweens have been moved to that time before
    // it runs. OnComplete comes after the last values are in place.
    EXPECT_EQ(log, (std::vector<std::string>{"begin a=0 b=0", "at 1.5 a=5 b=20", "after a a=10 b=20",
                                             "after gap a=10 b=20", "complete a=0 b=20"}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, InsertPlacesTweensAtTheirTimeAndJoinFollowsTheLastInsert) {
    ManualTime mt;
    Box a, b, c;
    Sequence s = DOTween::Sequence();
    s.Append(a.To(10, 1).SetEase(Ease::Linear))
        .Insert(0.5f, b.To(10, 1).SetEase(Ease::Linear))    // overlaps the second half of a
        .Join(c.To(10, 0.5f).SetEase(Ease::Linear))         // starts with b, not with a
        .Insert(2.5f, a.To(0, 0.5f).SetEase(Ease::Linear)); // past the end: a gap, then a goes back
    // The last insert starts at 2.5 and lasts 0.5, so it sets the length to 3, although the items
    // before it end at 1.5.
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    struct Frame {
        float a, b, c;
    };
    std::vector<Frame> seen;
    for (int i = 0; i < 5; ++i) {
        mt.Step(0.5);
        seen.push_back({a.v, b.v, c.v});
    }
    // Columns are a, b, c. At 1 s b is half way (it began at 0.5) and c is already done. At 2.5 s
    // the second tween of a is only just reached, so a still reads 10.
    const Frame expected[] = {{5, 0, 0}, {10, 5, 10}, {10, 10, 10}, {10, 10, 10}, {10, 10, 10}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].a, expected[i].a) << "frame " << i;
        EXPECT_FLOAT_EQ(seen[i].b, expected[i].b) << "frame " << i;
        EXPECT_FLOAT_EQ(seen[i].c, expected[i].c) << "frame " << i;
    }
    mt.Step(0.5);
    EXPECT_FLOAT_EQ(a.v, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, ClickScaleTwoStepsReadTheirStartWhenReached) {
    // Down to 0.9 of the current value, back to it, then the callback: the second step starts from
    // wherever the first one left the value, even when one frame covers both.
    for (double dt : {0.05, 0.3}) {
        ManualTime mt;
        Box b;
        b.v = 2;
        bool done = false;
        Sequence s = DOTween::Sequence();
        s.Append(b.To(1.8f, 0.1f)).Append(b.To(2, 0.1f)).AppendCallback([&] { done = true; });
        mt.Step(dt);
        // At 0.05 s the first step is half way: OutQuad gives 0.75, so the value is 2 - 0.2 * 0.75
        // = 1.85. Four more frames bring the total to 0.25 s, past the 0.2 s the sequence needs.
        // With dt 0.3 the single frame has already done it all.
        if (dt < 0.1) {
            EXPECT_GT(b.v, 1.8f);
            EXPECT_LT(b.v, 2.0f);
            mt.StepN(4, dt);
        }
        EXPECT_FLOAT_EQ(b.v, 2);
        EXPECT_TRUE(done);
    }
}

TEST(Sequence, RestartLoopsRewindAndRerunCallbacks) {
    ManualTime mt;
    Box b;
    int calls = 0;
    Sequence s = DOTween::Sequence();
    s.Append(b.To(10, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(2);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        mt.Step(0.5);
        seen.push_back(b.v);
    }
    // At 1 s the value is already rewound to 0 for the second loop, yet the callback at the end of
    // the first loop has run, hence two calls in all.
    EXPECT_EQ(seen, (std::vector<float>{5, 0, 5, 10}));
    EXPECT_EQ(calls, 2);
    s.Append(b.To(3, 1)); // too late: refused, nothing breaks
}

TEST(Sequence, YoyoPlaysTheTimelineBack) {
    ManualTime mt;
    Box b;
    Sequence s = DOTween::Sequence();
    s.Append(b.To(10, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        mt.Step(0.5);
        seen.push_back(b.v);
    }
    // At the 1 s turn the value stays at 10, unlike a Restart loop, which would show 0 there.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 5, 0}));
}

TEST(Tween, KillCompleteAndKillByTarget) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("t");
    Box a, b, c;
    std::vector<std::string> events;
    Tween ta = a.To(10, 1).SetTarget(go).OnComplete([&] { events.push_back("a complete"); });
    Tween tb = b.To(10, 1).SetTarget(go).OnKill([&] { events.push_back("b kill"); });
    Tween tc = c.To(10, 1);
    mt.Step(0.5);
    EXPECT_TRUE(DOTween::IsTweening(go));
    // Killing with complete set jumps both tweens to 10 and fires their OnComplete and OnKill. The
    // return value counts the tweens killed, so c, which has no target, is neither counted nor
    // touched.
    EXPECT_EQ(DOTween::Kill(go, true), 2);
    EXPECT_EQ(a.v, 10);
    EXPECT_EQ(b.v, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "b kill"}));
    EXPECT_FALSE(DOTween::IsTweening(go));
    EXPECT_TRUE(tc.IsActive());
    float before = c.v;
    tc.Kill(); // no jump
    mt.Step(0.5);
    EXPECT_EQ(c.v, before);

    // A callback may kill its own tween.
    Tween self;
    int updates = 0;
    // The lambda captures self by reference because the handle is still empty while the tween is
    // being built; it is filled before the first frame runs the callback. A copy would stay empty
    // and kill nothing.
    self = a.To(0, 1).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    mt.StepN(3, 0.1);
    EXPECT_EQ(updates, 1);
}

TEST(Tween, DestroyedTargetStopsWithoutTouchingIt) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("panel");
    Handle<GameObject> h(go);
    int touched = 0, callbacks = 0;
    // The handle gives null once the object is destroyed, so the EXPECT_NE fails if a tween writes
    // after that, without the test touching a dead object.
    auto setter = [&, h](float v) {
        EXPECT_NE(h.Get(), nullptr);
        if (auto* g = h.Get()) g->transform().anchoredPosition.x = v;
        ++touched;
    };
    auto getter = [h] { return h.Get() ? h->transform().anchoredPosition.x : 0.f; };
    DOTween::To(getter, setter, 100, 1)
        .SetTarget(&go->transform())
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    Box other;
    Sequence s = DOTween::Sequence();
    // The tween with the doomed target is the second step and is not reached when the target goes,
    // at 0.1 s of the first step's 0.2 s. It must still bring the whole sequence down.
    s.Append(other.To(1, 0.2f)).Append(DOTween::To(getter, setter, 5, 1).SetTarget(go)).AppendCallback([&] {
        ++callbacks;
    });
    mt.Step(0.1);
    int before = touched;
    // Taken while the object is alive, since go may not be dereferenced after the flush. From then
    // on it serves purely as an address to look up.
    const Object* goneTarget = &go->transform();
    Destroy(go);
    Scene::FlushDestroyed();
    // Before the next frame drops them, the tweens are no longer found by the address of their dead
    // target (which a new object may reuse).
    EXPECT_FALSE(DOTween::IsTweening(goneTarget));
    EXPECT_EQ(DOTween::Kill(goneTarget), 0);
    // Two more seconds exceed what either had left (0.9 s for the tween, 1.1 s for the sequence),
    // so a survivor would have shown up in the counts.
    mt.StepN(20, 0.1);
    EXPECT_EQ(touched, before);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(mt.tweens.Count(), 0u);
}

TEST(Tween, TimeScaleZeroStopsAllButUnscaledTweens) {
    ManualTime mt;
    Box scaled, unscaled;
    scaled.To(1, 1).SetEase(Ease::Linear);
    unscaled.To(1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Box delayed;
    // The final true puts the delay on unscaled time: it fires after two 0.25 s frames although
    // the time scale is 0.
    DOVirtual::DelayedCall(
        0.5f, [&] { delayed.v = 1; }, true);
    mt.clock.SetTimeScale(0);
    mt.StepN(2, 0.25);
    EXPECT_EQ(scaled.v, 0);
    EXPECT_FLOAT_EQ(unscaled.v, 0.5f);
    EXPECT_EQ(delayed.v, 1);
    mt.clock.SetTimeScale(2);
    mt.Step(0.25);
    // At scale 2 a 0.25 s frame gives the scaled tween 0.5 s, while the unscaled one moves by 0.25
    // to 0.75.
    EXPECT_FLOAT_EQ(scaled.v, 0.5f);
    EXPECT_FLOAT_EQ(unscaled.v, 0.75f);
}

TEST(Tween, FromPausesZeroDurationAndVirtualHelpers) {
    ManualTime mt;
    Box b;
    b.v = 1;
    b.To(0, 1).From().SetEase(Ease::Linear); // plays 0 -> 1
    mt.Step(0.5);
    EXPECT_FLOAT_EQ(b.v, 0.5f);

    Box z;
    bool done = false;
    // A zero duration still waits for the next frame, then sets the end value and completes in it,
    // however short that frame is.
    z.To(7, 0).OnComplete([&] { done = true; });
    mt.Step(0.01);
    EXPECT_EQ(z.v, 7);
    EXPECT_TRUE(done);

    Box p;
    Tween tp = p.To(1, 1).SetEase(Ease::Linear);
    tp.Pause();
    mt.Step(0.5);
    EXPECT_EQ(p.v, 0);
    tp.Play();
    mt.Step(0.5);
    // The 0.5 s spent paused does not count, so the tween is half way rather than finished.
    EXPECT_FLOAT_EQ(p.v, 0.5f);

    std::vector<float> values;
    DOVirtual::Float(10, 20, 1, [&](float v) { values.push_back(v); });
    int calls = 0;
    DOVirtual::DelayedCall(0.3f, [&] { ++calls; }).SetLoops(3);
    mt.StepN(10, 0.1);
    EXPECT_EQ(values.back(), 20);
    // 11 after 0.1 s means DOVirtual::Float runs linearly here; OutQuad would give 11.9.
    EXPECT_FLOAT_EQ(values.front(), 11);
    // With loops a delayed call fires once per loop, here around 0.3, 0.6 and 0.9 s, all within
    // the 1 s played.
    EXPECT_EQ(calls, 3);
}

TEST(Sequence, NestedSequenceLoopsWithItsCallbacksOncePerLoop) {
    ManualTime mt;
    Box a, b;
    std::vector<std::string> log;
    Sequence inner = DOTween::Sequence();
    inner.AppendCallback([&] { log.push_back("inner start"); })
        .Append(a.To(1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("inner end"); });
    Sequence outer = DOTween::Sequence();
    outer.Append(inner)
        .AppendInterval(0.5f)
        .Join(b.To(2, 0.5f).SetEase(Ease::Linear)) // alongside the interval, not the inner sequence
        .SetLoops(2)
        .OnStepComplete([&] { log.push_back("loop"); });
    std::vector<float> av, bv;
    for (int i = 0; i < 8; ++i) {
        mt.Step(0.25);
        av.push_back(a.v);
        bv.push_back(b.v);
    }
    // At 1 s the second loop begins: everything is back at its start.
    EXPECT_EQ(av, (std::vector<float>{0.5f, 1, 1, 0, 0.5f, 1, 1, 1}));
    // b starts at 0.5 s with the interval and reaches 1 at 0.75 s. At 1 s the rewind hides its end
    // value, so 2 shows only in the last frame, when no loop follows.
    EXPECT_EQ(bv, (std::vector<float>{0, 0, 1, 0, 0, 0, 1, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "loop", "inner start", "inner end",
                                             "loop"}));
}

TEST(Tween, RestartPlaysAgainFromTheFirstStartValue) {
    ManualTime mt;
    Box b;
    int completes = 0;
    Tween t = b.To(10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    mt.StepN(5, 0.25);
    EXPECT_EQ(b.v, 10);
    EXPECT_TRUE(t.IsActive());
    // With auto-kill off a finished tween is active but not playing, the state from which Restart
    // is allowed.
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    // Restart writes the start value back at once, before any frame has run.
    EXPECT_EQ(b.v, 0);
    mt.Step(0.25); // the next frame plays from the start
    EXPECT_FLOAT_EQ(b.v, 2.5f);
    mt.StepN(3, 0.25);
    EXPECT_EQ(completes, 2);
    // A tween with auto-kill off has to be killed by hand. The count drops without waiting for
    // another frame.
    t.Kill();
    EXPECT_EQ(mt.tweens.Count(), 0u);

    // A queue timer restarted before it fires keeps waiting its full time.
    int fired = 0;
    Tween timer = DOVirtual::DelayedCall(0.5f, [&] { ++fired; }).SetAutoKill(false);
    mt.StepN(4, 0.1);
    timer.Restart();
    mt.StepN(4, 0.1);
    // 0.8 s have passed in total, more than the 0.5 s delay, but just 0.4 s since the restart. The
    // next 0.1 s frame completes the wait.
    EXPECT_EQ(fired, 0);
    mt.Step(0.1);
    EXPECT_EQ(fired, 1);
}

TEST(Sequence, ACallbackInsideMayKillTheSequence) {
    ManualTime mt;
    Box a, b;
    Sequence s = DOTween::Sequence();
    int after = 0;
    // The inner tweens have no handle of their own: the sequence holds the only reference.
    s.Append(a.To(1, 0.5f).SetEase(Ease::Linear).OnUpdate([&s, &a] {
         if (a.v > 0.6f) s.Kill(); // on the second frame, once the manager has let go of it
     }))
        .Join(b.To(1, 0.5f))
        .AppendCallback([&] { ++after; });
    mt.StepN(3, 0.25);
    EXPECT_FALSE(s.IsActive());
    // The first frame brings a to 0.5 and b to 0.75. In the second a reaches 1 and kills the
    // sequence before b, added later, gets its turn, so b keeps its first-frame value.
    EXPECT_FLOAT_EQ(b.v, 0.75f); // OutQuad at half way; nothing ran after the kill
    EXPECT_EQ(after, 0);
}

TEST(Tween, CallbacksMayKillOtherTweensWhileTheManagerUpdates) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("t");
    Box a;
    // Sized up front: the tweens keep pointers to these boxes, so the vector must not grow once
    // they exist.
    std::vector<Box> boxes(20);
    int killed = 0;
    // This kill runs from inside the manager's own update, so twenty entries end while it is still
    // working through its tweens.
    a.To(1, 0.1f).OnComplete([&] { killed = DOTween::Kill(go); });
    for (auto& b : boxes)
        b.To(1, 1).SetTarget(go);
    mt.StepN(3, 0.1);
    EXPECT_EQ(killed, 20);
    EXPECT_EQ(mt.tweens.Count(), 0u);
    // One 0.1 s frame gives OutQuad(0.1) = 0.19 and a second would give 0.36, so the bound allows
    // at most one frame of movement. It also shows that Kill without a second argument does not
    // jump to the end.
    for (auto& b : boxes)
        EXPECT_LT(b.v, 0.2f);
}

TEST(Tween, AThrowingCallbackEndsOnlyItsOwnTween) {
    ManualTime mt;
    // The thrown error is logged, so an empty sink keeps it out of the test output. The sink is
    // set through a static call and has to be put back before the test ends.
    Log::SetSink([](LogLevel, std::string_view) {});
    Box a, b;
    a.To(1, 1).OnUpdate([] { throw std::runtime_error("bad callback"); });
    b.To(1, 1).SetEase(Ease::Linear);
    mt.StepN(2, 0.25);
    Log::SetSink(nullptr);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
    // Only b is left: the tween whose callback threw was dropped, and b went on to 0.5
    // undisturbed.
    EXPECT_EQ(mt.tweens.Count(), 1u);
}
