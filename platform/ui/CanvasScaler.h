#pragma once
// Maps the reference layout to the screen: with ScaleWithScreenSize the scale is the width ratio and the
// height ratio blended in log space by matchWidthOrHeight (0 = match width, 1 = match height).
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ZD_COMPONENT_CLONE(CanvasScaler)

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    // ConstantPixelSize only.
    float scaleFactor = 1;

    // Screen points per layout unit for a screen of this size (always > 0).
    float ScaleFor(Vector2 screenSize) const;
};
