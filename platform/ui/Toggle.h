#pragma once
// An on/off switch. In a ToggleGroup at most one toggle is on (exactly one unless the group allows
// switching off). The `graphic` (a check mark) is shown while on.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ZD_COMPONENT_CLONE(Toggle)

    Handle<Graphic> graphic;
    // Called with the new value whenever isOn changes (not by SetIsOnWithoutNotify).
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};
