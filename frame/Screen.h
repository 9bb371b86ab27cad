#pragma once
// The drawing size in screen points: the running app host's, else the reference size. Tests set an
// override to try other shapes.
#include "platform/core/Math.h"

#include <optional>

class Screen {
public:
    static Vector2 Size();
    static float width() { return Size().x; }
    static float height() { return Size().y; }
    static inline std::optional<Vector2> overrideSize;
};
