/*
 * Derives a visual state from the interactable flags and the pointer, and fades the target graphic
 * to that state's colour. Events change a flag and call RefreshState, which starts a fade only
 * when the state differs from the last one shown. Update repeats the check each frame.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Otherwise turning it back on could show a press that is long over.
    if (!value) ps_.down = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::GroupAllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // Order is priority: disabled beats pressed, and pressed beats highlighted, so a press dragged
    // outside still shows as pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (ps_.down) return SelectionState::Pressed;
    if (ps_.inside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState() {
    SelectionState s = currentSelectionState();
    if (ps_.haveState && s == ps_.lastState) return;
    ps_.haveState = true;
    ps_.lastState = s;
    DoStateTransition(s);
}

void Selectable::DoStateTransition(SelectionState state) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Normal:
        c = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    }
    // The multiplier scales alpha as well as the colour channels.
    float m = colors.colorMultiplier;
    g->CrossFadeColor(Color::FromFloat(c.rf() * m, c.gf() * m, c.bf() * m, c.af() * m), colors.fadeDuration);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ps_.down = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, so a press cannot stay stuck.
    ps_.down = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ps_.inside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    ps_.inside = false;
    RefreshState();
}

void Selectable::Awake() {
    if (!targetGraphic.Get()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Forgetting the last state makes RefreshState apply the colour even if nothing changed.
    ps_.haveState = false;
    RefreshState();
}

void Selectable::OnDisable() {
    ps_.down = false;
    ps_.inside = false;
    ps_.haveState = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::White());
}

void Selectable::Update() {
    // Catches changes that raise no event here, such as a CanvasGroup blocking interaction.
    RefreshState();
}

void Selectable::RemapReferences(const CloneMap& map) {
    targetGraphic = map.Map(targetGraphic);
}
