#pragma once
// A click target: onClick runs when a press and release land on it without a drag.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    ZD_COMPONENT_CLONE(Button)

    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};
