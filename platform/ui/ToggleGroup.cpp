/*
 * Holds handles to the registered toggles and switches them through their own setters, so the
 * changes come back through Toggle::Set. The on state lives in the toggles, and the group finds it
 * by scanning them. The switching loops walk copied lists, so a callback that registers or
 * unregisters does not disturb the iteration.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <string>

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    // Both SetGroup and OnEnable register, so a repeat must not add a second entry.
    for (auto& h : toggles_.items)
        if (h.Get() == t) return;
    toggles_.items.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops handles whose toggle is gone.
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
    // Toggle::Set refuses to switch off the last one on while this is false, so it is raised for
    // the loop and then restored.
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
        // SetIsOn reaches the group only when toggle and group are both active and enabled; if it
        // did, this call finds the others off and changes nothing.
        NotifyToggleOn(list.front());
    }
    // Of several that are on, the earliest registered wins; as it stays on, switching the rest off
    // is not refused.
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
