/*
 * Runs onClick for a pointer click, but only while the button is interactable.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}
