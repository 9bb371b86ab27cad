/*
 * Takes the screen size from the override, else from the current host's window, else from the
 * reference layout.
 */
#include "frame/Screen.h"

#include "frame/SingletonRegistry.h"
#include "platform/apphost/AppHost.h"

#include <algorithm>

Vector2 Screen::DeviceSizeForWindow(Vector2 window) {
    const Vector2 reference{static_cast<float>(AppHost::kReferenceWidth),
                            static_cast<float>(AppHost::kReferenceHeight)};
    if (window.x <= 0 || window.y <= 0) return reference;
    // The smaller ratio keeps both sides at or above the reference: 1600 x 900 gives min(1.48,
    // 0.47), hence about 3413 x 1920.
    const float fit = std::min(window.x / reference.x, window.y / reference.y);
    return {window.x / fit, window.y / fit};
}

Vector2 Screen::Size() {
    if (overrideSize) return *overrideSize;
    if (auto* host = AppHost::Current()) return DeviceSizeForWindow(host->ScreenSize());
    return {static_cast<float>(AppHost::kReferenceWidth), static_cast<float>(AppHost::kReferenceHeight)};
}

namespace {
// Tests start from the state of a fresh process through SingletonRegistry::ResetAll.
const bool kEnrolled = SingletonRegistry::Enrol([] {
    // The false returned below says no instance was released, so this reset alone causes no
    // further pass.
    Screen::overrideSize.reset();
    return false;
});
} // namespace
