// Tweens, sequences, the manager and the factories share the core classes below, so they are built
// in one file.
#include "platform/time/Tween.h"

#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/DOTween.h"
#include "platform/time/Sequence.h"
#include "platform/time/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

// The state of one tween. Positions are seconds since the tween began, its delay included.
class TweenCore {
public:
    // The values index `callbacks`; DoCallback checks its plain int argument against
    // kCallbackCount.
    enum Callback { kStart, kUpdate, kStepComplete, kComplete, kKill, kCallbackCount };

    // The creation frame is kept because the manager skips a tween until a later frame, which
    // leaves the rest of this one for chained settings.
    explicit TweenCore(Ease defaultEase) : ease(defaultEase), createdFrame(Clock::Current().frameCount()) {}
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0;
    double duration = 0; // one loop
    int loops = 1;       // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease;
    float overshoot = 1.70158f;
    bool ignoreTimeScale = false;
    // Kill(target) finds the tween through this handle, so an object made later at the address of a
    // deleted target is never taken for it.
    Handle<Object> target;
    // Destroying the link ends the tween as destroying the target does, but TweenManager::Kill and
    // IsTweening compare only the target.
    Handle<Object> link;
    bool isFrom = false;
    bool autoKill = true;
    std::function<void()> callbacks[kCallbackCount];

    // State.
    double position = 0;
    int completedLoops = 0;
    // Set when the play head first gets past the delay, and not reset by Rewind, so Startup runs
    // once in a tween's life.
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool nested = false; // played by a sequence
    std::int64_t createdFrame;

    // The delay counts once, not per loop: a delay of 0.5 s and three loops of 2 s give 6.5 s.
    // Endless loops give infinity, which callers must rule out before moving to the end.
    double FullDuration() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + duration * loops;
    }
    // Once locked, timing must not change: the play head or the timeline of a parent sequence
    // already depends on it.
    bool Locked() const { return started || nested || killed; }

    // True when something this tween writes to (or is tied to) has been destroyed.
    virtual bool Orphaned() const { return target.Expired() || link.Expired(); }

    void Fire(Callback which) {
        if (killed) return;
        if (auto& fn = callbacks[which]) {
            auto copy = fn; // the callback may replace itself
            copy();
        }
    }

    // Ends the tween for good. The kill callback runs before `killed` is set, since Fire ignores a
    // killed tween. Clearing the callbacks then releases whatever they captured, even while
    // handles still hold the core.
    void KillNow(bool runOnKill) {
        if (killed) return;
        if (runOnKill) Fire(kKill);
        killed = true;
        for (auto& fn : callbacks)
            fn = nullptr;
        OnKilled();
    }

    // Moves the play head to `to`, showing the values there and running the callbacks passed on the way.
    void MoveTo(double to) {
        if (killed) return;
        const double full = FullDuration();
        if (to > full) to = full;
        if (to < 0) to = 0;
        const double from = position;
        // Stored before any callback runs, so a callback that asks for the elapsed time gets the
        // new position.
        position = to;
        if (to < from) {
            MoveBack(to);
            return;
        }
        // Nothing is shown or read during the delay; the start value is taken only when the delay
        // is over.
        if (to < delay) return;
        if (!started) {
            started = true;
            Startup();
            Fire(kStart);
            // Any callback may kill the tween, so `killed` is tested after each one before more is
            // shown.
            if (killed) return;
        }
        // Loops without length cannot be stepped through, so the last one is shown directly and
        // the step callback runs once, whatever the loop count. Progress returns 1 for such a
        // loop, or 0 if it is a backward yoyo loop.
        if (duration <= 0) {
            completedLoops = loops < 0 ? 1 : loops;
            Render(0, completedLoops - 1, true, false);
            Fire(kUpdate);
            Fire(kStepComplete);
            Finish();
            return;
        }
        const double p = to - delay;
        // The small margin absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which
        // must still count as one finished 1 s loop.
        long long reached = static_cast<long long>(std::floor(p / duration + 1e-9));
        const bool finished = loops >= 0 && reached >= loops;
        if (finished) reached = loops;
        // A frame far longer than a tiny infinite loop: skip the loops in between, not their sum.
        if (reached - completedLoops > 1000) completedLoops = static_cast<int>(reached - 1);
        bool newLoop = false;
        // Shows the end of each loop passed in this move, so none of their step callbacks is lost.
        // With 1 s loops, a move from 0.5 to 2.2 shows the end of loops 0 and 1, and the line
        // after the walk then shows 0.2 s of loop 2.
        while (completedLoops < reached) {
            const int k = completedLoops;
            Render(duration, k, true, newLoop);
            Fire(kUpdate);
            if (killed) return;
            // Raised before the step callback, so that callback already sees its loop counted.
            completedLoops = k + 1;
            Fire(kStepComplete);
            if (killed) return;
            if (loops >= 0 && completedLoops >= loops) {
                Finish();
                return;
            }
            newLoop = true;
        }
        // A move that ends exactly on a loop boundary shows the start of the next loop here, as
        // the last loop has returned above.
        Render(p - static_cast<double>(reached) * duration, static_cast<int>(reached), true, newLoop);
        Fire(kUpdate);
    }

    void Finish() {
        // Completing and killing are separate: a complete tween stays alive, for a Restart, until
        // its owner or autoKill ends it.
        if (killed || complete) return;
        complete = true;
        Fire(kComplete);
    }

    // Puts a started tween back at its beginning for another loop of the sequence it is in: values at
    // their start, no callbacks; the start value read at startup is kept.
    void Rewind() {
        if (!started || killed) return;
        position = 0;
        completedLoops = 0;
        complete = false;
        RewindItems();
    }

    virtual void Startup() {}
    virtual void RewindItems() { Render(0, 0, true, false); }
    // Shows the tween at `loopPos` (0..duration) of loop `loopIndex`. `forward` tells the direction of
    // play; `restarted` is set on the first step of a loop that follows another loop.
    virtual void Render(double loopPos, int loopIndex, bool forward, bool restarted) = 0;
    virtual void OnKilled() {}

    // Loops count from 0, so the odd ones run backwards.
    bool Backwards(int loopIndex) const { return loopType == LoopType::Yoyo && (loopIndex % 2) == 1; }
    // The eased progress 0..1 of a loop position, the direction of a yoyo loop applied.
    double Progress(double loopPos, int loopIndex) const {
        // In a yoyo tween, 0.25 s into loop 1 of a 1 s tween gives 0.25, turned into 0.75 before
        // the ease is applied.
        double t = duration > 0 ? loopPos / duration : 1;
        if (Backwards(loopIndex)) t = 1 - t;
        if (ease == Ease::Linear) return t < 0 ? 0 : t > 1 ? 1 : t; // exact, for sequence timelines
        return EaseFunctions::Evaluate(ease, static_cast<float>(t), overshoot);
    }

private:
    // Only a sequence moves a tween backwards (a yoyo sequence playing back).
    void MoveBack(double to) {
        if (!started) return;
        complete = false;
        // A position inside the delay is shown as the very start of the first loop.
        double p = std::max(0.0, to - delay);
        int k = 0;
        if (duration > 0) {
            k = static_cast<int>(std::floor(p / duration));
            // Keeps the index on an existing loop; the last one is loops - 1.
            if (loops >= 0 && k >= loops) k = loops - 1;
        }
        completedLoops = k;
        Render(duration > 0 ? p - k * duration : 0, k, false, false);
        // Going back reports only the update; start, step and complete callbacks belong to forward
        // play.
        Fire(kUpdate);
    }
};

namespace {

float Lerp(float a, float b, float t) {
    // The ends are returned exactly, without rounding from the formula. Other values of `t` are
    // not clamped, so an ease that leaves 0..1 goes past the ends.
    return t == 0 ? a : t == 1 ? b : a + (b - a) * t;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
Color Lerp(Color a, Color b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return Color::FromFloat(Lerp(a.rf(), b.rf(), t), Lerp(a.gf(), b.gf(), t), Lerp(a.bf(), b.bf(), t),
                            Lerp(a.af(), b.af(), t));
}
float Add(float a, float b, int n) {
    return a + b * n;
}
Vector2 Add(Vector2 a, Vector2 b, int n) {
    return a + b * static_cast<float>(n);
}
// Colours do not accumulate: with this and Sub below, an incremental loop of a colour shows the
// same range as the first one.
Color Add(Color a, Color, int) {
    return a;
}
float Sub(float a, float b) {
    return a - b;
}
Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
Color Sub(Color a, Color) {
    return a;
}

// Tweens one value through a getter and a setter. The getter is read at startup and not at
// creation, so the tween starts from whatever the value is once its delay is over.
template <class T> class ValueTweener final : public TweenCore {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds)
        : TweenCore(Ease::OutQuad), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        // Negative and NaN lengths fail the comparison and become 0, which MoveTo treats as an
        // instant tween.
        duration = seconds > 0 ? seconds : 0;
    }

    void Startup() override {
        T current = getter_ ? getter_() : end_;
        // A "from" tween runs from the given value to the current one, so the two ends trade
        // places. Running this twice would swap them back, which the `started` flag prevents.
        if (isFrom) {
            start_ = end_;
            end_ = current;
        } else {
            start_ = current;
        }
    }

    void Render(double loopPos, int loopIndex, bool, bool) override {
        if (!setter_) return;
        T a = start_, b = end_;
        // Each loop continues where the last one ended: from 2 to 5 the change is 3, so loop 2
        // runs from 8 to 11.
        if (loopType == LoopType::Incremental && loopIndex > 0) {
            T change = Sub(end_, start_);
            a = Add(start_, change, loopIndex);
            b = Add(end_, change, loopIndex);
        }
        setter_(Lerp(a, b, static_cast<float>(Progress(loopPos, loopIndex))));
    }

    void OnKilled() override {
        // Dropping the functions releases their captures even if a handle keeps the dead tween
        // around.
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

} // namespace

// Plays its items by moving a head along the timeline. Render turns a loop position into timeline
// seconds, and MoveItems passes the stretch between the old and the new head on to the items,
// whose own positions are that head minus their start. Children are not updated by the manager;
// they move only through here.
class SequenceCore final : public TweenCore {
public:
    // Holds either a tween or a callback. Intervals have no item; they only lengthen `duration` or
    // shift the others.
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween; // or
        std::function<void()> callback;
        double Length() const { return tween ? tween->FullDuration() : 0; }
    };

    // Linear by default, so a second of play is a second on the timeline; another ease set on the
    // sequence bends the time of its items.
    SequenceCore() : TweenCore(Ease::Linear) {}

    std::vector<Item> items; // sorted by start; items with the same start keep their order
    // The start time that Join uses; each method that adds to the timeline must keep it up to
    // date.
    double lastInsert = 0;

    void Add(Item item) {
        // upper_bound places the new item after those with an equal start, which keeps the order
        // of adding.
        auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                   [](double s, const Item& i) { return s < i.start; });
        items.insert(at, std::move(item));
    }
    void Shift(double by) {
        for (auto& i : items)
            i.start += by;
    }

    bool Orphaned() const override {
        if (TweenCore::Orphaned()) return true;
        // One live child whose object is gone makes the whole sequence count as orphaned, and the
        // manager then ends all of it.
        for (const auto& i : items)
            if (i.tween && !i.tween->killed && i.tween->Orphaned()) return true;
        return false;
    }

    void Render(double loopPos, int loopIndex, bool, bool restarted) override {
        // In a yoyo sequence of 2 s, 0.5 s into loop 1 gives progress 0.75 and a local time of
        // 1.5, so the head falls as that loop goes on.
        double local = duration > 0 ? Progress(loopPos, loopIndex) * duration : 0;
        // A yoyo loop continues from the end it has reached, so only the other loop types put
        // their items back first.
        if (restarted && loopType != LoopType::Yoyo) RewindItems();
        MoveItems(head_, local);
        head_ = local;
    }

    // Every item back at its start, latest first, without running callbacks.
    void RewindItems() override {
        // When several tweens write the same value, going from last to first leaves the start
        // value of the earliest one showing.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->tween) it->tween->Rewind();
        head_ = 0;
        fresh_ = true;
    }

    void OnKilled() override {
        // Children end without their own kill callbacks; only that of the sequence is run, by
        // KillNow.
        for (auto& i : items)
            if (i.tween) i.tween->KillNow(false);
        items.clear();
    }

private:
    void MoveItems(double a, double b) {
        // A move covers the times after `a` up to and including `b`, so an item on the border is
        // not played twice. A callback at 0.5 runs in the move from 0.4 to 0.5 and not in the one
        // from 0.5 to 0.6. The first move after a fresh start includes `a` as well, or items at
        // time 0 would be missed.
        const bool inclusive = fresh_;
        fresh_ = false;
        if (b >= a) {
            // The size and `killed` are read again on each pass, because a callback that kills the
            // sequence empties the list.
            for (std::size_t n = 0; n < items.size() && !killed; ++n) {
                Item& i = items[n];
                const double s = i.start, e = s + i.Length();
                const bool reached = s <= b && (e > a || (inclusive && e >= a));
                if (!reached) continue;
                if (i.callback) {
                    if (s > a || inclusive) {
                        // Called through a copy: killing the sequence from inside the callback
                        // destroys the stored function.
                        auto fn = i.callback;
                        fn();
                    }
                } else if (i.tween && !i.tween->killed) {
                    // Held here: a callback inside may kill this sequence, which drops its items.
                    std::shared_ptr<TweenCore> child = i.tween;
                    // Capped at the child's length, so a long frame still completes it: for a 1 s
                    // child that starts at 2, a head at 3.5 gives 1 and not 1.5.
                    child->MoveTo(std::min(b - s, child->FullDuration()));
                }
            }
        } else {
            // Going back, later items are undone before earlier ones, so the earlier tween has the
            // last word on a shared value.
            for (std::size_t n = items.size(); n-- > 0 && !killed;) {
                if (n >= items.size()) continue;
                Item& i = items[n];
                const double s = i.start;
                // Items that start at or after the old head have nothing to undo.
                if (!(s < a)) continue;
                if (i.callback) {
                    // The border rule is mirrored: a callback at 0 runs when the head returns to
                    // 0, and the next forward loop, which starts after 0, does not repeat it.
                    if (s >= b) {
                        auto fn = i.callback;
                        fn();
                    }
                } else if (i.tween && !i.tween->killed) {
                    std::shared_ptr<TweenCore> child = i.tween;
                    // A head before the child's start puts the child at its own beginning.
                    child->MoveTo(std::max(0.0, b - s));
                }
            }
        }
    }

    double head_ = 0;
    // Set until the first move from the start of the timeline, and again after a rewind.
    bool fresh_ = true;
};

// ---- handles ----

bool TweenBase::IsActive() const {
    return core_ && !core_->killed;
}
bool TweenBase::IsPlaying() const {
    return IsActive() && !core_->paused && !core_->complete;
}
bool TweenBase::IsComplete() const {
    return core_ && core_->complete;
}
float TweenBase::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->FullDuration() : core_->duration);
}
float TweenBase::Elapsed() const {
    return core_ ? static_cast<float>(core_->position) : 0;
}
int TweenBase::CompletedLoops() const {
    return core_ ? core_->completedLoops : 0;
}

void TweenBase::Kill(bool complete) const {
    if (!IsActive()) return;
    // The sequence counts on the child for its timeline, so the child can be ended only along with
    // it.
    if (core_->nested) {
        Log::Warning("A tween inside a sequence cannot be killed on its own; kill the sequence.");
        return;
    }
    if (core_->Orphaned()) { // what it writes to is gone: end it without touching anything
        core_->KillNow(false);
        return;
    }
    // Moving to the end shows the final value and runs the callbacks on the way. An endless tween
    // has no end to move to, so it is just killed.
    if (complete && !core_->complete && core_->loops >= 0) core_->MoveTo(core_->FullDuration());
    core_->KillNow(true);
}

void TweenBase::Complete() const {
    if (!IsActive() || core_->nested || core_->loops < 0) return;
    if (core_->Orphaned()) {
        core_->KillNow(false);
        return;
    }
    core_->MoveTo(core_->FullDuration());
    // With autoKill off the tween remains in the manager, complete and idle, and Restart can play
    // it again.
    if (core_->autoKill) core_->KillNow(true);
}

void TweenBase::Pause() const {
    if (IsActive()) core_->paused = true;
}
void TweenBase::Play() const {
    if (IsActive()) core_->paused = false;
}

void TweenBase::DoSetEase(Ease ease, float overshoot) const {
    if (!IsActive()) return;
    core_->ease = ease;
    core_->overshoot = overshoot;
}
void TweenBase::DoSetLoops(int loops, LoopType type) const {
    if (!IsActive() || core_->Locked()) return;
    // Any negative count means endless, and 0 is raised to 1, as a tween plays at least once.
    core_->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    core_->loopType = type;
}
void TweenBase::DoSetDelay(float seconds) const {
    if (!IsActive() || core_->Locked()) return;
    core_->delay = seconds > 0 ? seconds : 0;
}
void TweenBase::DoSetUpdate(bool ignoreTimeScale) const {
    if (IsActive()) core_->ignoreTimeScale = ignoreTimeScale;
}
void TweenBase::DoSetTarget(const Object* target) const {
    if (!IsActive()) return;
    core_->target = Handle<Object>(const_cast<Object*>(target));
}
void TweenBase::DoSetLink(const Object* link) const {
    if (!IsActive()) return;
    core_->link = Handle<Object>(const_cast<Object*>(link));
}
void TweenBase::Restart() const {
    if (!IsActive() || core_->nested) return;
    if (core_->Orphaned()) {
        core_->KillNow(false);
        return;
    }
    core_->Rewind();
    // Rewind leaves a tween alone that has not started, so a partly spent delay is reset here. The
    // delay is part of the position and is waited for again.
    core_->position = 0;
    core_->paused = false;
    // Makes the manager wait for the next frame, as it does with a new tween.
    core_->createdFrame = Clock::Current().frameCount();
}

void TweenBase::DoSetAutoKill(bool autoKill) const {
    if (IsActive()) core_->autoKill = autoKill;
}

void TweenBase::DoFrom() const {
    // The ends are swapped at startup, so a later request could have no effect.
    if (!IsActive() || core_->started) return;
    core_->isFrom = true;
}
void TweenBase::DoCallback(int which, std::function<void()> fn) const {
    if (!IsActive() || which < 0 || which >= TweenCore::kCallbackCount) return;
    core_->callbacks[which] = std::move(fn);
}

// ---- sequences ----

namespace {
// Gives null for an empty handle and for a tween that is not a sequence; callers check for both at
// once.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) {
    return dynamic_cast<SequenceCore*>(core.get());
}

// Takes `tween` into the sequence `seq`; false (with a warning) when either cannot take part.
bool Adopt(SequenceCore* seq, const TweenBase& tween) {
    if (!seq || seq->Locked()) {
        if (seq && !seq->killed) Log::Warning("A sequence cannot change once it has started playing.");
        return false;
    }
    const auto& core = tween.core();
    if (!core || core->killed) return false;
    if (core->nested || core->started || core.get() == seq) {
        Log::Warning("A tween that is playing or already in a sequence cannot be added to a sequence.");
        return false;
    }
    if (core->loops < 0) {
        Log::Warning("A tween with infinite loops inside a sequence plays once.");
        // An infinite length would push whatever is appended later to an infinite start time.
        core->loops = 1;
    }
    // From here the manager skips the tween and drops it at its next Compact; the item's shared
    // pointer keeps it alive.
    core->nested = true;
    return true;
}
} // namespace

Sequence& Sequence::Append(const TweenBase& tween) {
    auto* seq = AsSequence(core_);
    if (!Adopt(seq, tween)) return *this;
    // Taken before the duration grows, since the old end is where the new tween starts. After a 1
    // s Append and a 3 s Join, the next Append starts at 3.
    seq->lastInsert = seq->duration;
    seq->Add({seq->duration, tween.core(), {}});
    seq->duration += tween.core()->FullDuration();
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    auto* seq = AsSequence(core_);
    if (!Adopt(seq, tween)) return *this;
    seq->Add({seq->lastInsert, tween.core(), {}});
    // A shorter companion leaves the length alone. lastInsert is not changed, so several Joins in
    // a row share one start time.
    seq->duration = std::max(seq->duration, seq->lastInsert + tween.core()->FullDuration());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenBase& tween) {
    auto* seq = AsSequence(core_);
    if (!Adopt(seq, tween)) return *this;
    // Negative positions are moved to the start of the timeline.
    double at = atPosition > 0 ? atPosition : 0;
    seq->lastInsert = at;
    seq->Add({at, tween.core(), {}});
    seq->duration = std::max(seq->duration, at + tween.core()->FullDuration());
    return *this;
}

Sequence& Sequence::Prepend(const TweenBase& tween) {
    auto* seq = AsSequence(core_);
    if (!Adopt(seq, tween)) return *this;
    double len = tween.core()->FullDuration();
    // The existing items move before the new one is added, or it would be shifted along with them.
    seq->Shift(len);
    seq->Add({0, tween.core(), {}});
    seq->duration += len;
    seq->lastInsert = 0;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto* seq = AsSequence(core_);
    if (!fn || !seq || seq->Locked()) return *this;
    seq->lastInsert = seq->duration;
    // The callback takes no time, so a tween appended next starts at the same moment but comes
    // after it in the list.
    seq->Add({seq->duration, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    auto* seq = AsSequence(core_);
    if (!fn || !seq || seq->Locked()) return *this;
    double at = atPosition > 0 ? atPosition : 0;
    seq->lastInsert = at;
    seq->Add({at, nullptr, std::move(fn)});
    // A callback placed beyond the end lengthens the timeline, so that the head can reach it.
    seq->duration = std::max(seq->duration, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* seq = AsSequence(core_);
    if (!seq || seq->Locked() || !(seconds > 0)) return *this;
    // A Join after an interval plays from the beginning of the gap, not from its end.
    seq->lastInsert = seq->duration;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* seq = AsSequence(core_);
    if (!seq || seq->Locked() || !(seconds > 0)) return *this;
    seq->Shift(seconds);
    seq->duration += seconds;
    // Moves along with the items, so a following Join still lines up with the item added last.
    seq->lastInsert += seconds;
    return *this;
}

// ---- the manager ----

namespace {
TweenManager* g_current = nullptr;
TweenManager& ProcessManager() {
    static TweenManager process;
    return process;
}
} // namespace

TweenManager::~TweenManager() {
    for (auto& t : active_)
        t->KillNow(false);
    if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Current() {
    return g_current ? *g_current : ProcessManager();
}

TweenManager* TweenManager::SetCurrent(TweenManager* manager) {
    TweenManager* previous = g_current ? g_current : &ProcessManager();
    g_current = manager == &ProcessManager() ? nullptr : manager;
    return previous;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) active_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const Clock& clock = Clock::Current();
    const std::int64_t frame = clock.frameCount();
    // Tweens created by callbacks during this walk join the list and start with the next frame.
    const std::size_t count = active_.size();
    ++updating_;
    for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
        std::shared_ptr<TweenCore> t = active_[i];
        if (t->killed || t->nested || t->paused || t->complete || t->createdFrame >= frame) continue;
        if (t->Orphaned()) {
            t->KillNow(false);
            continue;
        }
        double dt = t->ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
        try {
            t->MoveTo(t->position + dt);
            if (t->complete && t->autoKill) t->KillNow(true);
        } catch (const std::exception& e) {
            // A callback that throws ends its tween; the other tweens of the frame still run.
            Log::Error(std::string("A tween stopped with an exception: ") + e.what());
            t->KillNow(false);
        }
    }
    --updating_;
    Compact();
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    // Killing runs callbacks, which may add tweens: walk a copy.
    auto snapshot = active_;
    for (auto& t : snapshot) {
        if (t->killed || t->nested || t->target.Get() != target) continue;
        TweenBase(t).Kill(complete);
        ++n;
    }
    Compact();
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    auto snapshot = active_;
    for (auto& t : snapshot) {
        if (t->killed || t->nested) continue;
        TweenBase(t).Kill(complete);
        ++n;
    }
    Compact();
    return n;
}

void TweenManager::Compact() {
    // Callbacks run inside Update may kill tweens; the list shrinks once Update is done with it.
    if (updating_ > 0) return;
    std::erase_if(active_, [](const auto& t) { return t->killed || t->nested; });
}

bool TweenManager::IsTweening(const Object* target) const {
    return target && std::any_of(active_.begin(), active_.end(), [target](const auto& t) {
               return !t->killed && !t->nested && !t->paused && t->target.Get() == target;
           });
}

std::size_t TweenManager::Count() const {
    return std::count_if(active_.begin(), active_.end(),
                         [](const auto& t) { return !t->killed && !t->nested; });
}

// ---- factories ----

namespace {
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Current().Add(core);
    return Tween(core);
}
} // namespace

Tween DOTween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                  float duration) {
    return MakeValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween DOTween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                  float duration) {
    return MakeValueTween<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween DOTween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                  float duration) {
    return MakeValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}

::Sequence DOTween::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenManager::Current().Add(core);
    return ::Sequence(core);
}

int DOTween::Kill(const Object* target, bool complete) {
    return TweenManager::Current().Kill(target, complete);
}
int DOTween::KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
bool DOTween::IsTweening(const Object* target) {
    return TweenManager::Current().IsTweening(target);
}

Tween DOVirtual::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    ::Sequence s = DOTween::Sequence();
    s.AppendInterval(delay).OnStepComplete(std::move(fn)).SetUpdate(ignoreTimeScale);
    return s;
}

Tween DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto value = std::make_shared<float>(from);
    return DOTween::To([value] { return *value; },
                       [value, onUpdate = std::move(onUpdate)](float v) {
                           *value = v;
                           if (onUpdate) onUpdate(v);
                       },
                       to, duration)
        .SetEase(Ease::Linear);
}
