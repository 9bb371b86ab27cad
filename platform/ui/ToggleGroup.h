#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff one stays on: turning the on toggle off
// is refused, and when the group starts with none on the first is switched on.
#include "platform/scene/Behaviour.h"

#include <vector>

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ZD_COMPONENT_CLONE(ToggleGroup)

    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off (with or without their callbacks).
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Registered toggles in registration order.
    std::vector<Toggle*> Toggles() const;
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;

private:
    // Not copied: a cloned group collects the cloned toggles as they enable.
    struct List {
        std::vector<Handle<Toggle>> items;
        List() = default;
        List(const List&) {}
        List& operator=(const List&) { return *this; }
    } toggles_;
};
