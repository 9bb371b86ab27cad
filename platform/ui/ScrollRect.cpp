/*
 * Moves the content by changing its anchoredPosition, driven by drag events, the wheel and the
 * per-frame motion in LateUpdate. Bounds measures content and view in the view's local space,
 * CalculateOffset turns that into the correction that closes a gap at an edge, and the movement
 * type decides how much of it is applied. Drag events and LateUpdate share t_ and velocity: during
 * a drag LateUpdate samples the speed, afterwards it springs or coasts. Listeners are called from
 * LateUpdate, after the motion.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled past its edge by `over` actually moves: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Keeps the sign of `over` and approaches viewSize without reaching it: 40 past the edge of a
    // 100 view gives (1 - 1 / 1.22) * 100, about 18.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (smoothTime: roughly the time to get there).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True once the step has reached or passed the target, from either side; stopping dead there
    // keeps the spring from swinging past the edge.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
} // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return &transform();
}

void ScrollRect::Bounds(Rect& view, Rect& bounds) const {
    RectTransform* vr = ViewRect();
    view = vr->rect();
    RectTransform* c = content.Get();
    if (!c) {
        bounds = view;
        return;
    }
    Affine2D toView = vr->LocalToWorld().Inverse() * c->LocalToWorld();
    Rect r = c->rect();
    // Taking the extremes of all four corners gives an upright box even if the content is rotated
    // or flipped relative to the view.
    Vector2 pts[4] = {toView.Apply({r.x, r.y}), toView.Apply({r.x, r.yMax()}), toView.Apply({r.xMax(), r.y}),
                      toView.Apply({r.xMax(), r.yMax()})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    Vector2 size{x1 - x0, y1 - y0}, centre{(x0 + x1) / 2, (y0 + y1) / 2};
    for (int axis = 0; axis < 2; ++axis) {
        float excess = (axis == 0 ? view.width : view.height) - At(size, axis);
        if (excess > 0) {
            // Content 60 high hung by pivot y 1 at the top of a 100 view has an excess of 40, so
            // the centre drops by 20 and the box covers the view exactly.
            At(centre, axis) -= excess * (At(c->pivot, axis) - 0.5f);
            At(size, axis) = axis == 0 ? view.width : view.height;
        }
    }
    bounds = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Returns what must be added after a move by `delta` to close the gap at an edge, zero on a
// switched-off axis. Bounds makes the content at least as large as the view, so only one edge per
// axis can show a gap. With a view of 0..100 and content of -200..100, a delta of y -40 leaves the
// top at 60 and returns 40.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, b;
    Bounds(view, b);
    float minX = b.x + delta.x, maxX = b.xMax() + delta.x;
    float minY = b.y + delta.y, maxY = b.yMax() + delta.y;
    if (horizontal) {
        if (minX > view.x)
            offset.x = view.x - minX;
        else if (maxX < view.xMax())
            offset.x = view.xMax() - maxX;
    }
    if (vertical) {
        if (maxY < view.yMax())
            offset.y = view.yMax() - maxY;
        else if (minY > view.y)
            offset.y = view.y - minY;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A switched-off axis keeps its current value, so callers may pass a position that moved on
    // both.
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->anchoredPosition = p;
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect view, b;
    Bounds(view, b);
    // Nothing is hidden here, so the division below would be by zero or nearly so; the answer is
    // just one end or the other.
    if (b.width <= view.width + 1e-4f) return view.x > b.x ? 1.0f : 0.0f;
    return (view.x - b.x) / (b.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view, b;
    Bounds(view, b);
    if (b.height <= view.height + 1e-4f) return view.y > b.y ? 1.0f : 0.0f;
    return (view.y - b.y) / (b.height - view.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    // Bounds is measured again here, after the x move.
    SetNormalized(p.y, 1);
}

void ScrollRect::SetNormalized(float v, int axis) {
    RectTransform* c = content.Get();
    if (!c || !std::isfinite(v)) return;
    Rect view, b;
    Bounds(view, b);
    float hidden = axis == 0 ? b.width - view.width : b.height - view.height;
    // At v 0 the low edges meet, at v 1 the high ones. With 200 hidden and v 0.5 the content's low
    // edge belongs 100 below the view's.
    float wantMin = (axis == 0 ? view.x : view.y) - v * hidden;
    float move = wantMin - (axis == 0 ? b.x : b.y);
    if (std::fabs(move) > 0.01f) {
        // Written directly and not through SetContentPosition, so this also works on an axis that
        // users cannot scroll. Listeners hear of it at the next LateUpdate.
        At(c->anchoredPosition, axis) += move;
        At(velocity, axis) = 0;
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content.Get()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), e.position, local)) return;
    t_.pointerStartLocal = local;
    t_.contentStartPosition = content->anchoredPosition;
    t_.dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!t_.dragging || !isActiveAndEnabled() || !content.Get()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), e.position, local)) return;
    // Measured from the start of the drag and not from the last event, so damping and clamping do
    // not add up over successive events.
    Vector2 pos = t_.contentStartPosition + (local - t_.pointerStartLocal);
    // Bounds reflects the current position, so the offset needs the move from there and not from
    // the drag's start.
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition);
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewRect()->rect();
        // The position now sits on the edge; part of the pull is given back. A pull to -40 has
        // offset 40, goes to 0 and ends near -18 in a 100 view.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    t_.dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c) return;
    Vector2 delta = e.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // With one axis enabled the stronger wheel direction drives it, so a sideways wheel still
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = c->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may be wheeled past its edge; LateUpdate then springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition);
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !t_.dragging && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 pos = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            // Chosen per axis from the offset at the start of the frame, so one axis can spring
            // back while the other coasts.
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float cur = At(c->anchoredPosition, axis);
                At(pos, axis) = SmoothDamp(cur, cur + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at rate 0.135, 0.1
                // seconds turns 1000 into about 819. Below 1 unit per second the motion ends.
                v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition);
        SetContentPosition(pos);
    }
    // Must run before prevPosition is overwritten below. Blending in a sixth of the new speed per
    // frame at 60 frames a second smooths uneven pointer steps.
    if (dt > 0 && t_.dragging && inertia) {
        Vector2 fresh = (c->anchoredPosition - t_.prevPosition) / dt;
        velocity = Vector2::Lerp(velocity, fresh, std::min(1.0f, dt * 10));
    }
    Rect view, b;
    Bounds(view, b);
    if (!t_.havePrev || !(view == t_.prevView) || !(b == t_.prevContent) ||
        !(c->anchoredPosition == t_.prevPosition)) {
        // The first pass only records a baseline, so listeners are not called for the initial
        // layout.
        bool notify = t_.havePrev;
        t_.havePrev = true;
        t_.prevView = view;
        t_.prevContent = b;
        t_.prevPosition = c->anchoredPosition;
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnDisable() {
    t_.dragging = false;
    velocity = {};
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    content = map.Map(content);
    viewport = map.Map(viewport);
}
