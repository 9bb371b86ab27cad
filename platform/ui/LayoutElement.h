#pragma once
// Overrides what an object asks of its layout group (values < 0 are unset), or takes it out of layout.
#include "platform/scene/Behaviour.h"

class LayoutElement : public Behaviour {
public:
    ZD_COMPONENT_CLONE(LayoutElement)
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};
