#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

// Expected values worked out by hand from the Hermite basis h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s,
// h01 = -2s^3 + 3s^2, h11 = s^3 - s^2 with s the fraction of the segment and tangents scaled by its length.
TEST(AnimationCurveTest, ValuesAtKnownTimes) {
    const float inf = std::numeric_limits<float>::infinity();
    // Leaves 0 with slope 2 over a segment of length 2, arrives at 1 flat, then falls to -1 at t = 3 with
    // slopes -2 (a straight line, which the spline reproduces exactly).
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 1, 0, -2}, {3, -1, -2, 0}});
    struct Case {
        float t, want;
    } cases[] = {
        {-1, 0},          // before the first key: its value
        {0, 0},           //
        {0.5f, 0.71875f}, // s = 1/4: h10 = 9/64, h01 = 5/32 -> 9/64 * 2 * 2 + 5/32
        {1, 1},           // s = 1/2: h10 = 1/8, h01 = 1/2 -> 1/8 * 4 + 1/2
        {1.5f, 1.03125f}, // s = 3/4: h10 = 3/64, h01 = 27/32 -> 3/64 * 4 + 27/32
        {2, 1},           //
        {2.5f, 0},        // the straight line from (2, 1) to (3, -1)
        {3, -1},          //
        {10, -1},         // after the last key: its value
    };
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.t), c.want, 1e-6f) << "t = " << c.t;

    // Flat tangents at both ends: smoothstep, 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 5, 30);
    EXPECT_NEAR(line.Evaluate(2), 15, 1e-5f);
    EXPECT_NEAR(line.Evaluate(4.5f), 27.5f, 1e-5f);

    // An infinite tangent makes a step that keeps the segment's first value.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);

    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 7, 1, 1}}).Evaluate(-5), 7);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve c({{2, 20, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(c.keys().front().time, 0);
    EXPECT_EQ(c.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(c.AddKey({5, 50, 0, 0}), 3);
    ASSERT_EQ(c.length(), 4);
    EXPECT_EQ(c.keys()[1].value, 10);
    // Two keys at one time make a jump: the curve is the later key's value from that time on.
    AnimationCurve jump({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 9, 0, 0}, {2, 9, 0, 0}});
    EXPECT_EQ(jump.Evaluate(0.999f), 0);
    EXPECT_EQ(jump.Evaluate(1), 9);
}
