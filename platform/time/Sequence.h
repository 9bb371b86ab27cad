#pragma once
// Sequence: several tweens, callbacks and intervals on one timeline, played and controlled as one tween
// (the settings and callbacks of Tween apply to the whole).
#include "platform/time/Tween.h"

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
