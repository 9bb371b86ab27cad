#pragma once
// Clips its children (drawing and raycasts) to this object's rectangle. The object's own graphic is
// drawn only if showMaskGraphic.
#include "platform/scene/Behaviour.h"

class Mask : public Behaviour {
public:
    ZD_COMPONENT_CLONE(Mask)
    bool showMaskGraphic = true;
};
