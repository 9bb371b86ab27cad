/*
 * Wraps one instantiated grid view: it looks up the scroll parts once, gives the grid's content to
 * the item pool as the parent for items, and tweens the content back to its start.
 */
#include "dress/DressItemScroll.h"

#include "dress/DressItem.h"
#include "dress/DressItemPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TweenShortcuts.h"

DressItemScroll::DressItemScroll(GameObject* view) : transform(view) {
    if (!view) return;
    canvasGroup = Handle<CanvasGroup>(view->GetComponent<CanvasGroup>());
    scroll = Handle<ScrollRect>(view->GetComponent<ScrollRect>());
    if (GameObject* c = content()) DressItemPool::Instance().pool().setMtrans(c);
}

DressItemScroll::~DressItemScroll() {
    // The tween must not outlive the grid that started it.
    back_.Kill();
}

GameObject* DressItemScroll::content() const {
    ScrollRect* s = scroll.Get();
    RectTransform* c = s ? s->content.Get() : nullptr;
    return c ? c->gameObject() : nullptr;
}

ToggleGroup* DressItemScroll::group() const {
    GameObject* c = content();
    return c ? c->GetComponent<ToggleGroup>() : nullptr;
}

void DressItemScroll::ScrollToStart() {
    ScrollRect* s = scroll.Get();
    RectTransform* c = s ? s->content.Get() : nullptr;
    if (!c) return;
    // Ends any leftover scroll motion first, which would otherwise move the content against the
    // tween.
    s->StopMovement();
    back_.Kill();
    back_ = DOAnchorPos(c, {0, 0}, 0.1f).SetEase(Ease::OutQuad);
}
