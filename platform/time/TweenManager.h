#pragma once
// The owner of the playing tweens, installed like the clock: the app host installs its own, tests use a
// ScopedTweenManager (or ManualTime from TimeTestSupport.h), and a process-wide one serves otherwise.
#include "platform/scene/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

class TweenCore;

// The playing tweens. The app host calls Update() once a frame, after the routines.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update();
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the playing tweens whose target is `target`; returns how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    // Tweens still playing (not counting those inside sequences).
    std::size_t Count() const;

    static TweenManager& Current();
    static TweenManager* SetCurrent(TweenManager* manager);

private:
    void Compact();
    std::vector<std::shared_ptr<TweenCore>> active_;
    int updating_ = 0;
};

class ScopedTweenManager {
public:
    explicit ScopedTweenManager(TweenManager& m) : previous_(TweenManager::SetCurrent(&m)) {}
    ~ScopedTweenManager() { TweenManager::SetCurrent(previous_); }
    ScopedTweenManager(const ScopedTweenManager&) = delete;
    ScopedTweenManager& operator=(const ScopedTweenManager&) = delete;

private:
    TweenManager* previous_;
};
