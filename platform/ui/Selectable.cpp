#include "platform/ui/Selectable.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) ps_.down = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::GroupAllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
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
    float m = colors.colorMultiplier;
    g->CrossFadeColor(Color::FromFloat(c.rf() * m, c.gf() * m, c.bf() * m, c.af() * m), colors.fadeDuration);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ps_.down = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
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
    RefreshState();
}

void Selectable::RemapReferences(const CloneMap& map) {
    targetGraphic = map.Map(targetGraphic);
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle ----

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

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (auto& h : toggles_.items)
        if (h.Get() == t) return;
    toggles_.items.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_.items, [&](const Handle<Toggle>& h) { return !h.Get() || h.Get() == t; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_.items)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    auto list = Toggles();
    if (std::find(list.begin(), list.end(), t) == list.end()) {
        Log::Error("ToggleGroup: toggle '" + (t ? t->name() : std::string("null")) +
                   "' is not part of group '" + name() + "'");
        return;
    }
    for (Toggle* other : list) {
        if (other == t) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::EnsureValidState() {
    auto list = Toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !list.empty()) {
        list.front()->SetIsOn(true);
        NotifyToggleOn(list.front());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::Start() {
    EnsureValidState();
}
void ToggleGroup::OnEnable() {
    EnsureValidState();
}
