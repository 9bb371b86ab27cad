/*
 * Computes a canvas scale, falling back to 1 for unusable input.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float s = 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        s = scaleFactor;
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        float lw = std::log2(screen.x / referenceResolution.x);
        float lh = std::log2(screen.y / referenceResolution.y);
        // Ratios 2 and 0.5 at m 0.5 have logs 1 and -1, giving scale 1; a plain average would give
        // 1.25.
        s = std::exp2(lw + (lh - lw) * m);
    }
    return s > 0 && std::isfinite(s) ? s : 1;
}
