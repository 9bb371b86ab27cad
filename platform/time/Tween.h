#pragma once
// Tweens: values animated over time by the frame clock, in the style app code expects:
//
//     DOScale(transform(), 0.9f, 0.1f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//     Sequence s = DOTween::Sequence();
//     s.Append(DOScale(rect, 0.9f, 0.1f)).Append(DOScale(rect, 1.0f, 0.1f)).AppendCallback(done);
//
// Tween, Sequence (and the alias Tweener) are handles: cheap to copy, safe to keep after the tween has
// ended (every call on an ended tween does nothing). The TweenManager owns playing tweens.
//
// Timing: a tween starts with the frame after the one it was created in and moves by that frame's
// delta time (unscaled delta with SetUpdate(true)); the start value is read when the tween starts
// playing (after its delay). Tweens ease OutQuad unless told otherwise; a sequence plays its timeline
// linearly. The last step lands exactly on the end value. With loops the ease runs in
// every loop; Yoyo plays every other loop backwards, Restart jumps back to the start value, Incremental
// adds the change again each loop. Callbacks run in the order OnStart, OnUpdate, OnStepComplete,
// OnComplete, OnKill.
//
// A tween with a target (SetTarget, set by every DO... shortcut) or a link (SetLink) that has been
// destroyed is killed silently: nothing of it runs again, its callbacks included. A sequence holding a
// tween whose target has been destroyed is killed the same way. A callback that throws ends its tween
// (logged); the others go on.
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/time/Ease.h"

#include <functional>
#include <memory>
#include <vector>

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore;

// What every tween handle can do; the setters live in TweenSettings so that they chain with the
// handle's own type.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // False once the tween has been killed (which completing does, unless SetAutoKill(false)), and for
    // an empty handle.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // The duration of one loop, or with loops and delay (infinite loops give infinity).
    float Duration(bool includeLoops = true) const;
    // Seconds played so far, the delay included.
    float Elapsed() const;
    int CompletedLoops() const;

    // Stops the tween for good. With `complete` it first jumps to the end (values and OnComplete).
    void Kill(bool complete = false) const;
    // Jumps to the end and ends the tween (not for infinite loops, which are left as they are).
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Plays again from the beginning (start values as read the first time), with the next frame. A
    // tween that completed can only be restarted when it was told SetAutoKill(false).
    void Restart() const;

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    void DoSetEase(Ease ease, float overshoot) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(float seconds) const;
    void DoSetUpdate(bool ignoreTimeScale) const;
    void DoSetTarget(const Object* target) const;
    void DoSetLink(const Object* link) const;
    void DoFrom() const;
    void DoSetAutoKill(bool autoKill) const;
    void DoCallback(int which, std::function<void()> fn) const;

    std::shared_ptr<TweenCore> core_;
};

template <class Self> class TweenSettings : public TweenBase {
public:
    using TweenBase::TweenBase;
    Self& SetEase(Ease ease, float overshoot = 1.70158f) { return DoSetEase(ease, overshoot), self(); }
    // `loops` -1 repeats for ever. Only before the tween starts.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { return DoSetLoops(loops, type), self(); }
    Self& SetDelay(float seconds) { return DoSetDelay(seconds), self(); }
    // true: the tween runs on unscaled time, so it keeps moving while the time scale is 0.
    Self& SetUpdate(bool ignoreTimeScale) { return DoSetUpdate(ignoreTimeScale), self(); }
    // The object DOTween::Kill(target) finds this tween by; the tween is killed once it is destroyed.
    Self& SetTarget(const Object* target) { return DoSetTarget(target), self(); }
    // Ties the tween's life to `link` (killed once it is destroyed) without changing the target.
    Self& SetLink(const Object* link) { return DoSetLink(link), self(); }
    // Plays from the given value to the value found at start (tweeners only).
    Self& From() { return DoFrom(), self(); }
    // false: the tween stays alive (complete, showing its end) after it ends, so it can be restarted;
    // kill it when it is no longer needed.
    Self& SetAutoKill(bool autoKill) { return DoSetAutoKill(autoKill), self(); }
    Self& OnStart(std::function<void()> fn) { return DoCallback(0, std::move(fn)), self(); }
    Self& OnUpdate(std::function<void()> fn) { return DoCallback(1, std::move(fn)), self(); }
    Self& OnStepComplete(std::function<void()> fn) { return DoCallback(2, std::move(fn)), self(); }
    Self& OnComplete(std::function<void()> fn) { return DoCallback(3, std::move(fn)), self(); }
    Self& OnKill(std::function<void()> fn) { return DoCallback(4, std::move(fn)), self(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings<Tween>::TweenSettings;
};
using Tweener = Tween;

// A timeline of tweens, callbacks and intervals played as one tween. Items can only be added before the
// sequence starts playing; a tween added to a sequence is played by the sequence alone from then on.
// Infinite loops of a tween inside a sequence play once.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings<Sequence>::TweenSettings;
    // Adds `tween` at the end of the timeline.
    Sequence& Append(const TweenBase& tween);
    // Adds `tween` at the start time of the item (tween, callback or interval) added last, to play
    // alongside it.
    Sequence& Join(const TweenBase& tween);
    // Adds `tween` at `atPosition` seconds into the timeline.
    Sequence& Insert(float atPosition, const TweenBase& tween);
    // Moves the whole timeline by the tween's length and puts the tween first.
    Sequence& Prepend(const TweenBase& tween);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    operator Tween() const { return Tween(core_); }
};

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
