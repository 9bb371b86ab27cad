#pragma once
// A curve through key frames, as animation curves are in the usual engines: each key has a time, a value
// and the slopes (value per unit of time) with which the curve arrives at it (inTangent) and leaves it
// (outTangent). Between two keys the curve is the cubic Hermite spline of their values and tangents;
// before the first key and after the last it holds their values (clamped). An infinite tangent on either
// side of a segment makes it a step: the segment keeps its first key's value. No keys evaluates to 0.
// Used for settings such as a tween's custom easing or a size over time read from templates.
#include <vector>

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in time order (sorted here; keys of equal time keep their order, making a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    // Adds a key in time order and returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};
