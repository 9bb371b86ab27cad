/*
 * Builds tweens that bring one property of a scene or UI component to an end value. The shortcuts
 * hand a getter, a setter and the end value to Animate, which wraps them for DOTween::To and makes
 * the component the target. End values are passed on as given, without clamping. Tweens on the
 * same component can run together as long as their setters write different parts.
 */
#include "platform/ui/TweenShortcuts.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace {
// A value tween on one field of `object`, targeted at it. The getter and setter reach the object
// through a handle, not a raw pointer: a caller may give the tween another target (a panel, the
// object's GameObject), and then the tween may outlive the animated component; it writes nothing from
// then on.
template <class T, class V, class Get, class Set>
Tween Animate(const char* what, T* object, Get get, Set set, V endValue, float duration) {
    if (!object) {
        Log::Warning(std::string(what) + " was asked to animate nothing.");
        return {};
    }
    Handle<T> h(object);
    return DOTween::To(
               [h, get]() -> V {
                   // The handle is resolved on each call. V{} only fills the return value for a
                   // vanished object; the setter then writes nothing.
                   T* o = h.Get();
                   return o ? get(*o) : V{};
               },
               [h, set](V v) {
                   if (T* o = h.Get()) set(*o, v);
               },
               endValue, duration)
        .SetTarget(object);
}
} // namespace

// Goes through the Vector2 overload, so one tween drives both axes: 1.5 becomes {1.5, 1.5}.
Tween DOScale(RectTransform* t, float endValue, float duration) {
    return DOScale(t, Vector2{endValue, endValue}, duration);
}

// Writes the whole vector at each step, so it and a DOScaleX or DOScaleY running on the same
// object overwrite each other.
Tween DOScale(RectTransform* t, Vector2 endValue, float duration) {
    return Animate(
        "DOScale", t, [](RectTransform& r) { return r.localScale; },
        [](RectTransform& r, Vector2 v) { r.localScale = v; }, endValue, duration);
}

// Touches x alone, so it can run beside a DOScaleY with its own duration.
Tween DOScaleX(RectTransform* t, float endValue, float duration) {
    return Animate(
        "DOScaleX", t, [](RectTransform& r) { return r.localScale.x; },
        [](RectTransform& r, float v) { r.localScale.x = v; }, endValue, duration);
}

Tween DOScaleY(RectTransform* t, float endValue, float duration) {
    return Animate(
        "DOScaleY", t, [](RectTransform& r) { return r.localScale.y; },
        [](RectTransform& r, float v) { r.localScale.y = v; }, endValue, duration);
}

Tween DOAnchorPos(RectTransform* t, Vector2 endValue, float duration) {
    return Animate(
        "DOAnchorPos", t, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; }, endValue, duration);
}

// Leaves anchoredPosition.y to others, whereas DOAnchorPos writes both.
Tween DOAnchorPosX(RectTransform* t, float endValue, float duration) {
    return Animate(
        "DOAnchorPosX", t, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float v) { r.anchoredPosition.x = v; }, endValue, duration);
}

Tween DOAnchorPosY(RectTransform* t, float endValue, float duration) {
    return Animate(
        "DOAnchorPosY", t, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float v) { r.anchoredPosition.y = v; }, endValue, duration);
}

Tween DOLocalMove(RectTransform* t, Vector2 endValue, float duration) {
    return Animate(
        "DOLocalMove", t, [](RectTransform& r) { return r.localPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetLocalPosition(v); }, endValue, duration);
}

Tween DOLocalMoveX(RectTransform* t, float endValue, float duration) {
    return Animate(
        "DOLocalMoveX", t, [](RectTransform& r) { return r.localPosition().x; },
        [](RectTransform& r, float v) {
            // The position is set as a whole, so y is read afresh at each step; a y captured at
            // the start would undo a DOLocalMoveY running alongside.
            r.SetLocalPosition({v, r.localPosition().y});
        },
        endValue, duration);
}

Tween DOLocalMoveY(RectTransform* t, float endValue, float duration) {
    return Animate(
        "DOLocalMoveY", t, [](RectTransform& r) { return r.localPosition().y; },
        [](RectTransform& r, float v) {
            r.SetLocalPosition({r.localPosition().x, v});
        },
        endValue, duration);
}

Tween DOSizeDelta(RectTransform* t, Vector2 endValue, float duration) {
    return Animate(
        "DOSizeDelta", t, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, Vector2 v) { r.sizeDelta = v; }, endValue, duration);
}

// The angle is animated as a plain number, with no search here for the shorter way round: for a
// turn from 350 to 10 the end value stays 10, not 370.
Tween DORotate(RectTransform* t, float endDegrees, float duration) {
    return Animate(
        "DORotate", t, [](RectTransform& r) { return r.rotation(); },
        [](RectTransform& r, float v) { r.SetRotation(v); }, endDegrees, duration);
}

// Writes alpha alone; the group's other settings are not touched here.
Tween DOFade(CanvasGroup* group, float endValue, float duration) {
    return Animate(
        "DOFade", group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; },
        endValue, duration);
}

// WithAlpha is applied to the current colour at every step, so a colour assigned during the fade
// is not replaced by the starting one.
Tween DOFade(Graphic* graphic, float endValue, float duration) {
    // Every step is computed from the start alpha read once, so byte rounding does not add up.
    return Animate(
        "DOFade", graphic, [](Graphic& g) { return g.color.af(); },
        [](Graphic& g, float v) { g.color = g.color.WithAlpha(v); }, endValue, duration);
}

// Writes the full colour, alpha included, so it and a DOFade on the same graphic overwrite each
// other's alpha.
Tween DOColor(Graphic* graphic, Color endValue, float duration) {
    return Animate(
        "DOColor", graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; },
        endValue, duration);
}

Tween DOFillAmount(Image* image, float endValue, float duration) {
    return Animate(
        "DOFillAmount", image, [](Image& i) { return i.fillAmount; },
        [](Image& i, float v) { i.fillAmount = v; }, endValue, duration);
}

// Selects by target, not by property: for a RectTransform it covers its scale, move, size and
// rotation tweens alike. A DOFade on a CanvasGroup has the group as its target, unless the caller
// changed it, and needs its own call.
int DOKill(const Object* target, bool complete) {
    return DOTween::Kill(target, complete);
}
