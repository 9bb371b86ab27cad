/*
 * Computes eased progress from linear progress and converts eases to and from their names.
 * Evaluate settles the ends of the range first, so the formulas in its switch only see values
 * strictly between 0 and 1. The bounce and elastic families are built from one Out helper each,
 * mirrored for In and joined at the midpoint for InOut. Nothing here keeps state between calls.
 */
#include "platform/time/Ease.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. Since n = d * d, the first reaches 1 at t = 1/d; the
// second starts there with 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1, and the added constants are the low
// points of the later arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine around 1 whose swing shrinks as 2^(-10t). The quarter-period shift makes the sine -1 at t
// = 0, so the curve starts at 0; the guard at 1 removes the small swing still left there.
float OutElastic(float t, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

struct Entry {
    Ease ease;
    const char* name;
};
// Name and Parse both search this table, so a new ease needs a row here as well as a case in
// Evaluate.
constexpr Entry kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};
} // namespace

namespace EaseFunctions {

float Evaluate(Ease ease, float t, float s) {
    // The two early returns make the ends exact: InExpo's formula would give 2^-10 at 0. They also
    // keep the circular eases from taking the root of a negative number.
    if (!(t > 0)) return 0; // also NaN
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        // The second half is the first turned about (0.5, 0.5): t = 0.75 gives 1 - 0.5^2 / 2 =
        // 0.875. The other power eases join their halves the same way.
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic:
        // An In ease is its Out ease run backwards and flipped, so only the Out shape needs a
        // helper.
        return 1 - OutElastic(1 - t, 0.3f);
    case Ease::OutElastic:
        return OutElastic(t, 0.3f);
    case Ease::InOutElastic:
        return t < 0.5f ? (1 - OutElastic(1 - 2 * t, 0.45f)) / 2 : (1 + OutElastic(2 * t - 1, 0.45f)) / 2;
    case Ease::InBack:
        // Negative while t < s / (s + 1), so callers must accept results below 0: with the default
        // s, t = 0.5 gives about -0.0877.
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        float s2 = s * 1.525f;
        float u = 2 * t;
        if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
        // The second half runs u from -1 to 0; at u = -1 the result is 0.5 * (-1 + 2) = 0.5, which
        // meets the first half.
        u -= 2;
        return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is no enumerator, such as a bad cast; it then acts as Linear,
    // matching the fallback in Name.
    return t;
}

const char* Name(Ease ease) {
    for (const auto& e : kNames)
        if (e.ease == ease) return e.name;
    return "Linear";
}

// The match is exact and case-sensitive, and out keeps its old value on failure.
bool Parse(const char* name, Ease& out) {
    if (!name) return false;
    for (const auto& e : kNames)
        if (std::strcmp(e.name, name) == 0) {
            out = e.ease;
            return true;
        }
    return false;
}

} // namespace EaseFunctions
