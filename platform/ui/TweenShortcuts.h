#pragma once
// Tween shortcuts for the scene's and the UI's animatable values. Each tween has the component it
// animates as its target (DOKill / DOTween::Kill find it by that) and ends silently once that component
// is destroyed. A caller may give it another target to be killed by (the panel, the GameObject); it then
// writes nothing once the component is gone. A null component gives an empty tween (and a warning).
// The UI uses the time module for these, never the other way round.
#include "platform/core/Math.h"
#include "platform/time/Tween.h"

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;

// Uniform scale (x and y), or per axis.
Tween DOScale(RectTransform* t, float endValue, float duration);
Tween DOScale(RectTransform* t, Vector2 endValue, float duration);
Tween DOScaleX(RectTransform* t, float endValue, float duration);
Tween DOScaleY(RectTransform* t, float endValue, float duration);
Tween DOAnchorPos(RectTransform* t, Vector2 endValue, float duration);
Tween DOAnchorPosX(RectTransform* t, float endValue, float duration);
Tween DOAnchorPosY(RectTransform* t, float endValue, float duration);
// The pivot's position in the parent's space (RectTransform::localPosition).
Tween DOLocalMove(RectTransform* t, Vector2 endValue, float duration);
Tween DOLocalMoveX(RectTransform* t, float endValue, float duration);
Tween DOLocalMoveY(RectTransform* t, float endValue, float duration);
Tween DOSizeDelta(RectTransform* t, Vector2 endValue, float duration);
// Rotation about the pivot in degrees (counter-clockwise).
Tween DORotate(RectTransform* t, float endDegrees, float duration);

inline Tween DOScale(RectTransform& t, float e, float d) {
    return DOScale(&t, e, d);
}
inline Tween DOScale(RectTransform& t, Vector2 e, float d) {
    return DOScale(&t, e, d);
}
inline Tween DOScaleX(RectTransform& t, float e, float d) {
    return DOScaleX(&t, e, d);
}
inline Tween DOScaleY(RectTransform& t, float e, float d) {
    return DOScaleY(&t, e, d);
}
inline Tween DOAnchorPos(RectTransform& t, Vector2 e, float d) {
    return DOAnchorPos(&t, e, d);
}
inline Tween DOAnchorPosX(RectTransform& t, float e, float d) {
    return DOAnchorPosX(&t, e, d);
}
inline Tween DOAnchorPosY(RectTransform& t, float e, float d) {
    return DOAnchorPosY(&t, e, d);
}
inline Tween DOLocalMove(RectTransform& t, Vector2 e, float d) {
    return DOLocalMove(&t, e, d);
}
inline Tween DOLocalMoveX(RectTransform& t, float e, float d) {
    return DOLocalMoveX(&t, e, d);
}
inline Tween DOLocalMoveY(RectTransform& t, float e, float d) {
    return DOLocalMoveY(&t, e, d);
}
inline Tween DOSizeDelta(RectTransform& t, Vector2 e, float d) {
    return DOSizeDelta(&t, e, d);
}
inline Tween DORotate(RectTransform& t, float e, float d) {
    return DORotate(&t, e, d);
}

// Opacity 0..1: the group's alpha, or the alpha of a graphic's colour (Image, RawImage, Text).
Tween DOFade(CanvasGroup* group, float endValue, float duration);
Tween DOFade(Graphic* graphic, float endValue, float duration);
Tween DOColor(Graphic* graphic, Color endValue, float duration);
Tween DOFillAmount(Image* image, float endValue, float duration);

// Kills the tweens whose target is `target` (with `complete`, jumping to their end first).
int DOKill(const Object* target, bool complete = false);
