/*
 * Shows a message on a reusable view by running two tweens, one moving it up and one fading it
 * out. Show resets opacity, scale and position before starting them, so a view can be shown again
 * at any time.
 */
#include "frame/ToastTip.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenShortcuts.h"

ToastTip::ToastTip(GameObject* view) : transform(view) {
    if (!view) return;
    auto* group = view->GetComponent<CanvasGroup>();
    if (!group) group = view->AddComponent<CanvasGroup>();
    cg = Handle<CanvasGroup>(group);
    if (GameObject* t = view->Find("Text")) text = Handle<Text>(t->GetComponent<Text>());
    group->alpha = 0;
    view->transform().localScale = Vector2::Zero();
}

ToastTip::~ToastTip() {
    // The movement's completion callback uses this object, so it must not outlive it.
    tweener.Kill();
    fade.Kill();
}

void ToastTip::Show(const std::string& message) {
    GameObject* view = transform.Get();
    if (!view) return;
    // Tweens left from an earlier message would go on moving and fading the new one.
    tweener.Kill();
    fade.Kill();
    if (auto* g = cg.Get()) g->alpha = 1;
    if (auto* t = text.Get()) t->text = message;
    view->transform().localScale = Vector2::One();
    view->transform().anchoredPosition = Vector2::Zero();
    isShow = true;

    // Both tweens are killed through the view, the toast's own object.
    Handle<GameObject> go(view);
    tweener = DOAnchorPosY(view->transform(), 300.0f, 1.5f)
                  .SetEase(Ease::Linear)
                  .SetTarget(view)
                  .OnComplete([this, go] {
                      if (auto* g = go.Get()) g->transform().localScale = Vector2::Zero();
                      isShow = false;
                  });
    // The fade ends at 0.8 + 0.6 = 1.4 s, just before the movement hides the view at 1.5 s.
    if (auto* group = cg.Get()) fade = DOFade(group, 0.0f, 0.6f).SetDelay(0.8f).SetTarget(view);
}
