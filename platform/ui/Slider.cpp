/*
 * Turns pointer positions into a value and the value into anchors. Presses and drags go through
 * UpdateDrag and end, like the setters, in Set, where a value is clamped, compared, drawn and
 * announced, in that order. offset_ is fixed at a press and read by the drags that follow it.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

float Slider::ClampValue(float v) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // NaN and both infinities fall to the low end, so +infinity does not give the maximum.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    // Set returns early when the value stays the same, yet its place on the track can move: at 5,
    // going from 0..10 to 0..20 shifts it from 0.5 to 0.25, hence the separate UpdateVisuals.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. An inverted one works: min 10, max 0 and value 7.5 give
    // -2.5 / -10 = 0.25.
    if (min_ == max_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(min_ + (max_ - min_) * n);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    if (RectTransform* f = fillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // At 0.25 a reversed fill covers 0.75..1 and a forward one 0..0.25; the other axis stays
        // stretched.
        if (Reversed())
            at(amin) = 1 - n;
        else
            at(amax) = n;
        f->anchorMin = amin;
        f->anchorMax = amax;
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        at(amin) = at(amax) = Reversed() ? 1 - n : n;
        h->anchorMin = amin;
        h->anchorMax = amax;
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get()) track = h->parent();
    if (!track)
        if (RectTransform* f = fillRect.Get()) track = f->parent();
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, local)) return;
    Rect r = track->rect();
    // With r.x at -100, width 200, the pointer at 30 and a grab offset of 5: 30 + 100 - 5 = 125,
    // so t is 0.625, or 0.375 when reversed.
    local = local - Vector2{r.x, r.y} - offset_;
    const int axis = Axis();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    float t = std::clamp((axis == 0 ? local.x : local.y) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Clears the last grab, which would otherwise shift a press on the track.
    offset_ = {};
    RectTransform* h = handleRect.Get();
    Vector2 local;
    if (h && RectTransformUtility::RectangleContainsScreenPoint(*h, e.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*h, e.position, local)) {
        // Grabbing the handle: keep where it was grabbed, so it does not jump to the pointer.
        offset_ = local;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked for each drag event, so a slider made non-interactable mid-drag stops following.
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    fillRect = map.Map(fillRect);
    handleRect = map.Map(handleRect);
}
