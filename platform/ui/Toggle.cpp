/*
 * Keeps the on state of one switch in step with its graphic and its group. Clicks and setters meet
 * in Set, which consults the group before switching off and tells it after switching on. Enabling
 * registers the toggle, disabling removes it.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (!value && grouped && !g->allowSwitchOff) {
        auto on = g->ActiveToggles();
        bool another = std::any_of(on.begin(), on.end(), [&](Toggle* t) { return t != this; });
        if (!another) return; // the group keeps one toggle on
    }
    isOn_ = value;
    // isOn_ is written first because the others, while being switched off, look for another toggle
    // that is on. If A is on and B is clicked, A finds B, goes off and fires false, then B fires
    // true.
    if (value && grouped) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get(); old && old != g) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        // Registered first, as NotifyToggleOn rejects a toggle it does not list. A disabled toggle
        // waits for OnEnable.
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    graphic = map.Map(graphic);
    group_ = map.Map(group_);
}
