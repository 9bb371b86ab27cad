/*
 * Checks the clock's arithmetic and the easing curves without sleeping. Manual clocks are stepped
 * by chosen deltas, so totals can be compared directly, while the wall clock test uses only loose
 * bounds. The ease tests pair known points on some curves with endpoint, clamping and name checks
 * over the enum's range.
 */
#include "platform/time/Clock.h"
#include "platform/time/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Clock, ManualFramesMoveScaledUnscaledAndRealTime) {
    Clock c(Clock::Source::Manual);
    ScopedClock scope(c);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::deltaTime(), 0);
    c.Advance(0.25);
    c.Advance(0.25);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);

    Time::SetTimeScale(0.5f);
    // Half scale turns 0.5 s into 0.25 s of game time, so time goes from 0.5 to 0.75 while
    // unscaled time reaches 1.0.
    c.Advance(0.5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 0.75f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);

    Time::SetTimeScale(0);
    c.Advance(0.25);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0.75f);
    // Real time ignores the scale: 0.25 + 0.25 + 0.5 + 0.25 = 1.25.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.25f);

    // Time away from the app: real time moves, frames do not.
    c.AdvanceRealTime(30);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 31.25f);
    EXPECT_EQ(Time::frameCount(), 4);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST(Clock, StallIsCutForFramesButNotForRealTime) {
    Clock c(Clock::Source::Manual);
    c.SetMaximumDeltaTime(1.0 / 3.0);
    c.Advance(5.0);
    EXPECT_NEAR(c.deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(c.time(), 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(c.realtimeSinceStartup(), 5.0);
    c.Advance(-1);
    // Negative and NaN deltas still count as frames of zero length, which is why three frames are
    // expected.
    c.Advance(std::nan(""));
    EXPECT_EQ(c.deltaTime(), 0);
    EXPECT_EQ(c.frameCount(), 3);
}

TEST(Clock, WallSourceReadsTheWallClock) {
    Clock c(Clock::Source::Wall);
    double a = c.realtimeSinceStartup();
    c.AdvanceRealTime(100); // ignored: the wall decides
    // Had the 100 s been added, the difference would be at least 100; the wide bound leaves room
    // for a slow run.
    EXPECT_LT(c.realtimeSinceStartup() - a, 50);
    c.AdvanceFrame(123); // measured, not the manual value
    // Holds even after a long stall, because the wall source cuts its delta at 1/3 s.
    EXPECT_LT(c.unscaledDeltaTime(), 1.0f);
    EXPECT_EQ(c.frameCount(), 1);
}

TEST(Ease, KnownValues) {
    // For example, OutBounce at 0.5 falls in the second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
    // = 0.765625.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << EaseFunctions::Name(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
    // Relies on Linear being first, InOutBounce last and the values between them having no gaps.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(e, 0), 0) << EaseFunctions::Name(e);
        EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(e, 1), 1) << EaseFunctions::Name(e);
        EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(e, -2), 0) << EaseFunctions::Name(e);
        EXPECT_FLOAT_EQ(EaseFunctions::Evaluate(e, 7), 1) << EaseFunctions::Name(e);
        Ease back;
        // An ease absent from the name table would be called Linear, parse back as Linear and fail
        // the comparison below.
        ASSERT_TRUE(EaseFunctions::Parse(EaseFunctions::Name(e), back));
        EXPECT_EQ(back, e);
    }
    Ease out;
    EXPECT_FALSE(EaseFunctions::Parse("Wobbly", out));
}
