#pragma once
// A behaviour that hosts routines and delayed calls. Routines started here stop when the behaviour
// is destroyed or its object is no longer active in the hierarchy (checked before each step; disabling
// the behaviour alone does not stop them). Delayed calls (Invoke) stop only when the behaviour is
// destroyed, so a call scheduled on a panel that is hidden still runs. A clone gets none of the
// original's routines.
#include "platform/scene/GameObject.h" // brings Behaviour with it
#include "platform/time/RoutineScheduler.h"

#include <functional>

class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}

    // Starts `routine` on the current scheduler; it runs up to its first wait before this returns.
    // Refused (logged, empty Coroutine) while the object is not active in the hierarchy.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Calls `fn` once after `delay` seconds of game time (at least one frame later).
    void Invoke(std::function<void()> fn, float delay);
    // Calls `fn` after `delay` seconds, then every `repeatRate` seconds (a rate of 0 or less: every frame).
    void InvokeRepeating(std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke();
    bool IsInvoking() const;

private:
    const void* InvokeKey() const { return &invokeKey_; }
    char invokeKey_ = 0; // its address tells this behaviour's delayed calls from its routines
};
