#pragma once
// Sizes its own rectangle to its content (the min or preferred size of its graphic or layout group).
#include "platform/scene/Behaviour.h"

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ZD_COMPONENT_CLONE(ContentSizeFitter)
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};
