#pragma once
// The tween factories: value tweens over a getter and a setter, sequences, delayed calls, and killing
// tweens by their target. Every tween made here joins TweenManager::Current() and starts with the next
// frame (see Tween.h for the timing rules).
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/time/Sequence.h"
#include "platform/time/Tween.h"

#include <functional>

struct DOTween {
    // Value tweens: read the start with `getter` when the tween starts, write every step with `setter`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                    float duration);
    static ::Sequence Sequence();
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
};

struct DOVirtual {
    // Calls `fn` after `delay` seconds (game time, or real frame time with ignoreTimeScale).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
    // Runs a value from `from` to `to`, handing every step to `onUpdate`.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
};
