/*
 * Connects a behaviour to the current routine scheduler. Routines and delayed calls both become
 * scheduler entries, each with an owner key for stopping or counting them and a check that tells
 * whether the behaviour can still run them. Routines are keyed by the behaviour itself and delayed
 * calls by InvokeKey, so stopping one group leaves the other running.
 */
#include "platform/time/MonoBehaviour.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace {
// True once the behaviour, its object or one of the object's ancestors is queued for destruction.
bool Doomed(const Behaviour* b) {
    if (!b || b->IsDestroyPending()) return true;
    for (const GameObject* g = b->gameObject(); g; g = g->parent())
        if (g->IsDestroyPending()) return true;
    return false;
}

// The callback is a by-value parameter because it must live in the coroutine frame until the wait
// ends.
Routine CallLater(std::function<void()> fn, float delay) {
    co_await WaitForSeconds{delay};
    fn();
}

Routine CallRepeatedly(std::function<void()> fn, float delay, float rate) {
    co_await WaitForSeconds{delay};
    for (;;) {
        fn();
        // The next wait begins after fn returns, so late frames add up instead of being caught up
        // with extra calls.
        if (rate > 0)
            co_await WaitForSeconds{rate};
        else
            co_await NextFrame{};
    }
}
} // namespace

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) {
        Log::Warning("A routine cannot start on \"" + (go ? go->name : std::string("?")) +
                     "\": the object is not active.");
        // The refused routine is destroyed unrun, since a Routine starts suspended and owns its
        // frame.
        return {};
    }
    Handle<Behaviour> self(this);
    // The check captures a Handle rather than this, because it can be asked after the behaviour is
    // gone; Doomed then treats null as a reason to stop.
    return RoutineScheduler::Current().Start(std::move(routine), this, [self] {
        Behaviour* b = self.Get();
        return !Doomed(b) && b->gameObject() && b->gameObject()->activeInHierarchy();
    });
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) {
    RoutineScheduler::Current().Stop(coroutine);
}

void MonoBehaviour::StopAllCoroutines() {
    RoutineScheduler::Current().StopAll(this);
}

void MonoBehaviour::Invoke(std::function<void()> fn, float delay) {
    if (!fn) return;
    Handle<Behaviour> self(this);
    RoutineScheduler::Current().Start(CallLater(std::move(fn), delay), InvokeKey(), [self] {
        Behaviour* b = self.Get();
        return !Doomed(b);
    });
}

void MonoBehaviour::InvokeRepeating(std::function<void()> fn, float delay, float repeatRate) {
    if (!fn) return;
    Handle<Behaviour> self(this);
    RoutineScheduler::Current().Start(CallRepeatedly(std::move(fn), delay, repeatRate), InvokeKey(), [self] {
        Behaviour* b = self.Get();
        return !Doomed(b);
    });
}

// Ends single and repeating calls alike, as both share the key.
void MonoBehaviour::CancelInvoke() {
    RoutineScheduler::Current().StopAll(InvokeKey());
}

bool MonoBehaviour::IsInvoking() const {
    return RoutineScheduler::Current().CountOwnedBy(InvokeKey()) > 0;
}
