#pragma once
// The device screen size in pixels, as the app's layout code reads it. On a phone that is the display;
// on the desktop the window stands for a phone display on which the 1080 x 1920 reference layout fits
// exactly (a 540 x 960 window reads as 1080 x 1920, a taller window as a taller phone), so code that
// scales by "screen height / 1920" looks the same at any window size. Tests set an override.
#include "platform/core/Math.h"

#include <optional>

class Screen {
public:
    static Vector2 Size();
    static float width() { return Size().x; }
    static float height() { return Size().y; }
    static inline std::optional<Vector2> overrideSize;

    // The device size a window of `window` points stands for (see above).
    static Vector2 DeviceSizeForWindow(Vector2 window);
};
