#pragma once
// The launch and lifecycle events the launcher broadcasts, and the start interface of the app.
#include "frame/EnumName.h"

ZD_ENUM(FrameEventType, int, OnMouseClickDown = 0, FrameWorkInit = 1, FrameWorkLanuch = 2, CustomInit = 3,
        Update = 4, OnAppHome = 5, OnAppBack = 6, Restore = 7)

// The framework's own events (as opposed to the app's EventType).
namespace framework {
ZD_ENUM(EventType, int, HideBanner = 0)
}

// The app's entry point: the launcher finds the one implementation by the type registry and calls it.
class IGame {
public:
    virtual ~IGame() = default;
    virtual void InitGame() = 0;
};
