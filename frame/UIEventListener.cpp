/*
 * Passes each pointer callback on to the matching event lists, which receive either the element's
 * GameObject or the pointer data. Where an event feeds two lists, the GameObject list runs first.
 * Get is the way in: it finds or attaches the listener that callers subscribe to.
 */
#include "frame/UIEventListener.h"

#include "platform/core/Log.h"
#include "platform/ui/Toggle.h"

UIEventListener* UIEventListener::Get(GameObject* ui) {
    if (!ui) return nullptr;
    Log::Info("UIEventListener: " + ui->name);
    // Reusing the attached listener keeps its callbacks and avoids a second one on the same
    // element.
    if (auto* l = ui->GetComponent<UIEventListener>()) return l;
    return ui->AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(PointerEventData&) {
    onClick.Invoke(gameObject());
}
void UIEventListener::OnPointerDown(PointerEventData& e) {
    onDown.Invoke(gameObject());
    onPointerDown.Invoke(e);
}
void UIEventListener::OnPointerUp(PointerEventData& e) {
    onUp.Invoke(gameObject());
    onPointerUp.Invoke(e);
}
void UIEventListener::OnPointerEnter(PointerEventData&) {
    onEnter.Invoke(gameObject());
}
void UIEventListener::OnPointerExit(PointerEventData&) {
    onExit.Invoke(gameObject());
}
void UIEventListener::OnBeginDrag(PointerEventData&) {
    onBeginDrag.Invoke(gameObject());
}
void UIEventListener::OnDrag(PointerEventData& e) {
    onDrag.Invoke(gameObject());
    onDraging.Invoke(e);
}
void UIEventListener::OnEndDrag(PointerEventData&) {
    onEndDrag.Invoke(gameObject());
}
void UIEventListener::OnSelect(PointerEventData&) {
    onSelect.Invoke(gameObject());
    // The toggle is looked up at each event, so one added after the listener is found too.
    onToggleChange.Invoke(GetComponent<Toggle>());
}
void UIEventListener::OnUpdateSelected(PointerEventData&) {
    onUpdateSelect.Invoke(gameObject());
    // Runs on every update-selected event, not only when the toggle's state changes.
    onToggleChange.Invoke(GetComponent<Toggle>());
}
