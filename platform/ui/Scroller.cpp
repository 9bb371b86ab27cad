/*
 * Turns drags, wheel notches and scroll calls into one position, and passes each change through
 * Move, which stores it and tells the listeners. The handlers mostly set up state; Update then
 * runs one motion per frame: the eased scroll if one is active, otherwise, when not dragging, the
 * spring back from an end, the coasting, or a snap for a position left between items. Velocity is
 * measured in Update while a drag lasts, so a release needs only to clear the dragging flag for
 * that speed to carry on.
 */
#include "platform/ui/Scroller.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace {
// How far a pull of `over` past an end actually moves: less and less the further it goes.
float RubberDelta(float over, float size) {
    // Also keeps the division below from dividing by zero.
    if (size <= 0) return 0;
    // Keeps the sign of `over` and approaches `size` without reaching it: over 2 with size 5 gives
    // (1 - 1 / 1.22) * 5, about 0.9.
    return (1 - 1 / (std::fabs(over) * 0.55f / size + 1)) * size * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (smoothTime: roughly the time to get there).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays within 0..1 for any x from 0 up, so a long frame cannot make
    // the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True once the step has reached or passed the target from the side it started on. Pinning it
    // there stops oscillation, and the zero velocity tells Update that the spring has ended.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// Speeds below this (items per second) count as stopped.
constexpr float kStopped = 0.01f;
} // namespace

RectTransform* Scroller::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return &transform();
}

float Scroller::ViewLength() const {
    const Rect r = ViewRect()->rect();
    return scrollDirection == Direction::Vertical ? r.height : r.width;
}

float Scroller::AlongAxis(Vector2 v) const {
    // Local y grows upwards and x to the right, so x is negated to make a drag to the left raise
    // the position.
    return scrollDirection == Direction::Vertical ? v.y : -v.x;
}

float Scroller::Offset(float position) const {
    if (movementType == MovementType::Unrestricted) return 0;
    // The result is the correction to add: with a maximum of 9, -1.5 gives 1.5 and 10 gives -1.
    if (position < 0) return -position;
    if (position > s_.maxPosition) return s_.maxPosition - position;
    return 0;
}

int Scroller::WrapIndex(int index) const {
    if (s_.count <= 0) return 0;
    // The remainder takes the sign of the index in C++, so the count is added before a second
    // remainder: -1 of 10 becomes 9, and 12 becomes 2.
    if (movementType == MovementType::Unrestricted) return ((index % s_.count) + s_.count) % s_.count;
    return std::clamp(index, 0, s_.count - 1);
}

void Scroller::Move(float position) {
    // A NaN or infinity stored here would spoil every later step computed from the position. Range
    // is not checked: callers clamp where they need to.
    if (!std::isfinite(position)) return;
    s_.position = position;
    onValueChanged.Invoke(position);
}

void Scroller::SetTotalCount(int count) {
    s_.count = std::max(0, count);
    // Overwrites the limit, so SetMaxPosition has to come after this call to have effect. Neither
    // setter moves the current position.
    s_.maxPosition = static_cast<float>(std::max(0, s_.count - 1));
}

void Scroller::SetMaxPosition(float maxPosition) {
    if (std::isfinite(maxPosition)) s_.maxPosition = std::max(0.0f, maxPosition);
}

void Scroller::SetPosition(float position) {
    // Motion is cleared before Move, so a listener that starts a new scroll from the callback does
    // not have it cancelled here.
    s_.autoScrolling = false;
    s_.velocity = 0;
    s_.dragging = false;
    Move(position);
}

void Scroller::JumpTo(int index) {
    if (s_.count <= 0) return;
    SetPosition(static_cast<float>(index));
    // The position keeps the index as given while listeners get it wrapped or clamped: 12 of 10
    // looping items is position 12, item 2.
    onSelectionChanged.Invoke(WrapIndex(index));
}

void Scroller::ScrollTo(float position, float duration, Ease ease, std::function<void()> onComplete) {
    if (!std::isfinite(position)) return;
    s_.velocity = 0;
    s_.elasticReturn = false;
    // Dropped without being called: this scroll replaces the one it belonged to.
    s_.onComplete = nullptr;
    if (s_.count > 0) onSelectionChanged.Invoke(WrapIndex(static_cast<int>(std::lround(position))));
    // Finishing here also guarantees Update a positive duration to divide by.
    if (duration <= 0) {
        s_.autoScrolling = false;
        Move(position);
        if (onComplete) onComplete();
        return;
    }
    s_.autoScrolling = true;
    // Read after the selection event, so a listener that moved the position does not cause a jump.
    s_.from = s_.position;
    s_.to = position;
    s_.duration = duration;
    s_.elapsed = 0;
    s_.ease = ease;
    s_.onComplete = std::move(onComplete);
}

void Scroller::SnapToNearest() {
    // Rounding moves at most half an item, so the Unrestricted bounds of one item either way never
    // bind; otherwise the target is held to the ends.
    const float target = std::clamp(
        std::round(s_.position), movementType == MovementType::Unrestricted ? s_.position - 1 : 0.0f,
        movementType == MovementType::Unrestricted ? s_.position + 1 : std::round(s_.maxPosition));
    ScrollTo(target, snapDuration, snapEasing);
}

void Scroller::OnInitializePotentialDrag(PointerEventData&) {
    if (!draggable) return;
    // A press on a moving scroller stops it where it is; unless a drag follows, it then settles on the
    // nearest item (the press may end on a cell's button, which takes the release).
    s_.velocity = 0;
    s_.autoScrolling = false;
}

void Scroller::OnBeginDrag(PointerEventData& e) {
    if (!draggable || !isActiveAndEnabled()) return;
    // From where the press went down: the drag threshold's distance counts too, so the items follow
    // the finger exactly.
    Vector2 local;
    // On failure dragging stays false, and OnDrag then ignores the rest of the gesture.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), e.pressPosition, local))
        return;
    s_.pointerStart = local;
    s_.dragStartPosition = s_.position;
    s_.dragging = true;
    s_.autoScrolling = false;
    s_.elasticReturn = false;
}

void Scroller::OnDrag(PointerEventData& e) {
    if (!draggable || !s_.dragging || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), e.position, local)) return;
    const float length = ViewLength();
    if (length <= 0) return;
    // Measured from the start of the drag, not added up per event, so errors do not build up. With
    // length 500 and sensitivity 5, 100 units up is one item.
    float position = s_.dragStartPosition + AlongAxis(local - s_.pointerStart) / length * scrollSensitivity;
    const float offset = Offset(position);
    // Puts the position on the end it passed; Elastic then gives part of the pull back. A pull to
    // -2 with sensitivity 5 becomes 0 - 0.9 = -0.9.
    position += offset;
    if (movementType == MovementType::Elastic && offset != 0)
        position -= RubberDelta(offset, scrollSensitivity);
    Move(position);
}

void Scroller::OnEndDrag(PointerEventData&) {
    s_.dragging = false;
}

void Scroller::OnScroll(PointerEventData& e) {
    if (!draggable || !isActiveAndEnabled() || s_.count <= 0) return;
    // A wheel notch (40 units of scroll delta) is one item; wheel up shows the items before.
    const float delta = scrollDirection == Direction::Vertical ? e.scrollDelta.y : -e.scrollDelta.x;
    if (delta == 0) return;
    // A small delta still counts as one step: 10 gives one, 80 gives two.
    const float steps = std::max(1.0f, std::round(std::fabs(delta) / 40)) * (delta > 0 ? -1.0f : 1.0f);
    // Counting from the pending target lets quick notches add up: one more while easing to item 3
    // heads for item 4.
    const float base = s_.autoScrolling ? s_.to : std::round(s_.position);
    float target = base + steps;
    if (movementType != MovementType::Unrestricted)
        target = std::clamp(target, 0.0f, std::round(s_.maxPosition));
    ScrollTo(target, snapEnabled ? snapDuration : 0, snapEasing);
}

void Scroller::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const float offset = Offset(s_.position);
    if (s_.autoScrolling) {
        s_.elapsed += dt;
        const float t = std::clamp(s_.elapsed / s_.duration, 0.0f, 1.0f);
        Move(s_.from + (s_.to - s_.from) * EaseFunctions::Evaluate(s_.ease, t));
        if (t >= 1) {
            s_.autoScrolling = false;
            // Moved out before the call because the callback may start another ScrollTo, whose own
            // callback must not be cleared afterwards.
            auto done = std::move(s_.onComplete);
            s_.onComplete = nullptr;
            if (done) done();
        }
    } else if (!s_.dragging && (offset != 0 || s_.velocity != 0)) {
        float position = s_.position;
        if (movementType == MovementType::Elastic && offset != 0) {
            position = SmoothDamp(position, position + offset, s_.velocity, elasticity, dt);
            // The spring closes in ever more slowly, so a tiny remainder is added at once to land
            // exactly on the end.
            if (std::fabs(Offset(position)) < 1e-4f) {
                position += Offset(position);
                s_.velocity = 0;
            }
            Move(position);
            if (s_.velocity == 0 && snapEnabled) SnapToNearest();
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown independent of frame rate: at 0.03, half a
            // second leaves about 17% of the speed.
            s_.velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            if (std::fabs(s_.velocity) < kStopped) s_.velocity = 0;
            position += s_.velocity * dt;
            if (movementType == MovementType::Clamped) {
                const float o = Offset(position);
                if (o != 0) {
                    position += o;
                    s_.velocity = 0;
                }
            }
            Move(position);
            // Past an end no snap starts; with Elastic movement the next frame's spring takes
            // over.
            if (snapEnabled && std::fabs(s_.velocity) < snapVelocityThreshold && Offset(s_.position) == 0)
                SnapToNearest();
        } else {
            s_.velocity = 0;
        }
    } else if (!s_.dragging && snapEnabled && s_.count > 0 &&
               std::fabs(s_.position - std::round(s_.position)) > 1e-4f) {
        // Released without speed between two items.
        SnapToNearest();
    }
    if (!s_.autoScrolling && s_.dragging && inertia) {
        const float fresh = (s_.position - s_.prevPosition) / dt;
        // Blends in a sixth of the new speed per frame at 60 fps, so one uneven frame matters
        // little and half a second of holding still leaves under 1%. The cap keeps long frames
        // from overshooting.
        s_.velocity = s_.velocity + (fresh - s_.velocity) * std::min(1.0f, dt * 10);
    }
    s_.prevPosition = s_.position;
}

void Scroller::OnDisable() {
    s_.dragging = false;
    s_.velocity = 0;
}

void Scroller::RemapReferences(const CloneMap& map) {
    // A cloned scroller should measure its drags in the clone's viewport, not the source's.
    viewport = map.Map(viewport);
}
