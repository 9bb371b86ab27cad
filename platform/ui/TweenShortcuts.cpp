#include "platform/ui/TweenShortcuts.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

// The getters and setters below hold raw pointers: the tween's target is the same object, and a tween
// whose target is gone never calls them again.
namespace {
template <class T> bool Usable(const T* p, const char* what) {
    if (p) return true;
    Log::Warning(std::string(what) + " was asked to animate nothing.");
    return false;
}
} // namespace

Tween DOScale(RectTransform* t, float endValue, float duration) {
    return DOScale(t, Vector2{endValue, endValue}, duration);
}

Tween DOScale(RectTransform* t, Vector2 endValue, float duration) {
    if (!Usable(t, "DOScale")) return {};
    return DOTween::To([t] { return t->localScale; }, [t](Vector2 v) { t->localScale = v; }, endValue,
                       duration)
        .SetTarget(t);
}

Tween DOScaleX(RectTransform* t, float endValue, float duration) {
    if (!Usable(t, "DOScaleX")) return {};
    return DOTween::To([t] { return t->localScale.x; }, [t](float v) { t->localScale.x = v; }, endValue,
                       duration)
        .SetTarget(t);
}

Tween DOScaleY(RectTransform* t, float endValue, float duration) {
    if (!Usable(t, "DOScaleY")) return {};
    return DOTween::To([t] { return t->localScale.y; }, [t](float v) { t->localScale.y = v; }, endValue,
                       duration)
        .SetTarget(t);
}

Tween DOAnchorPos(RectTransform* t, Vector2 endValue, float duration) {
    if (!Usable(t, "DOAnchorPos")) return {};
    return DOTween::To([t] { return t->anchoredPosition; }, [t](Vector2 v) { t->anchoredPosition = v; },
                       endValue, duration)
        .SetTarget(t);
}

Tween DOAnchorPosX(RectTransform* t, float endValue, float duration) {
    if (!Usable(t, "DOAnchorPosX")) return {};
    return DOTween::To([t] { return t->anchoredPosition.x; }, [t](float v) { t->anchoredPosition.x = v; },
                       endValue, duration)
        .SetTarget(t);
}

Tween DOAnchorPosY(RectTransform* t, float endValue, float duration) {
    if (!Usable(t, "DOAnchorPosY")) return {};
    return DOTween::To([t] { return t->anchoredPosition.y; }, [t](float v) { t->anchoredPosition.y = v; },
                       endValue, duration)
        .SetTarget(t);
}

Tween DOLocalMove(RectTransform* t, Vector2 endValue, float duration) {
    if (!Usable(t, "DOLocalMove")) return {};
    return DOTween::To([t] { return t->localPosition(); }, [t](Vector2 v) { t->SetLocalPosition(v); },
                       endValue, duration)
        .SetTarget(t);
}

Tween DOLocalMoveX(RectTransform* t, float endValue, float duration) {
    if (!Usable(t, "DOLocalMoveX")) return {};
    return DOTween::To([t] { return t->localPosition().x; },
                       [t](float v) {
                           t->SetLocalPosition({v, t->localPosition().y});
                       },
                       endValue, duration)
        .SetTarget(t);
}

Tween DOLocalMoveY(RectTransform* t, float endValue, float duration) {
    if (!Usable(t, "DOLocalMoveY")) return {};
    return DOTween::To([t] { return t->localPosition().y; },
                       [t](float v) {
                           t->SetLocalPosition({t->localPosition().x, v});
                       },
                       endValue, duration)
        .SetTarget(t);
}

Tween DOSizeDelta(RectTransform* t, Vector2 endValue, float duration) {
    if (!Usable(t, "DOSizeDelta")) return {};
    return DOTween::To([t] { return t->sizeDelta; }, [t](Vector2 v) { t->sizeDelta = v; }, endValue, duration)
        .SetTarget(t);
}

Tween DORotate(RectTransform* t, float endDegrees, float duration) {
    if (!Usable(t, "DORotate")) return {};
    return DOTween::To([t] { return t->rotation(); }, [t](float v) { t->SetRotation(v); }, endDegrees,
                       duration)
        .SetTarget(t);
}

Tween DOFade(CanvasGroup* group, float endValue, float duration) {
    if (!Usable(group, "DOFade")) return {};
    return DOTween::To([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, endValue,
                       duration)
        .SetTarget(group);
}

Tween DOFade(Graphic* graphic, float endValue, float duration) {
    if (!Usable(graphic, "DOFade")) return {};
    // Every step is computed from the start alpha read once, so byte rounding does not add up.
    return DOTween::To([graphic] { return graphic->color.af(); },
                       [graphic](float v) { graphic->color = graphic->color.WithAlpha(v); }, endValue,
                       duration)
        .SetTarget(graphic);
}

Tween DOColor(Graphic* graphic, Color endValue, float duration) {
    if (!Usable(graphic, "DOColor")) return {};
    return DOTween::To([graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; },
                       endValue, duration)
        .SetTarget(graphic);
}

Tween DOFillAmount(Image* image, float endValue, float duration) {
    if (!Usable(image, "DOFillAmount")) return {};
    return DOTween::To([image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
                       endValue, duration)
        .SetTarget(image);
}

int DOKill(const Object* target, bool complete) {
    return DOTween::Kill(target, complete);
}
