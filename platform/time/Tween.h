#pragma once
// Tweens: values animated over time by the frame clock, in the style app code expects:
//
//     DOScale(transform(), 0.9f, 0.1f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//     Sequence s = DOTween::Sequence();
//     s.Append(DOScale(rect, 0.9f, 0.1f)).Append(DOScale(rect, 1.0f, 0.1f)).AppendCallback(done);
//
// This header holds the tween handle and its settings. The pieces around it have headers of their own:
// the factories DOTween and DOVirtual (platform/time/DOTween.h, which brings the rest), Sequence
// (Sequence.h), the TweenManager that plays them (TweenManager.h), and the UI's shortcuts DOScale,
// DOFade, ... (platform/ui/TweenShortcuts.h).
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
#include "platform/scene/Object.h"
#include "platform/time/Ease.h"

#include <functional>
#include <memory>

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
