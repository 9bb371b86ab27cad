/*
 * Hands out the installed device, or a desktop one built on first need, and filters repeated focus
 * reports.
 */
#include "platform/device/Device.h"

#include "platform/device/DesktopDevice.h"

namespace {
Device* g_current = nullptr;
}

Device& Device::Current() {
    if (g_current) return *g_current;
    static DesktopDevice desktop;
    return desktop;
}

void Device::SetCurrent(Device* device) {
    g_current = device;
}

void Device::NotifyFocusChanged(bool focused) {
    const int state = focused ? 1 : 0;
    if (hasFocus_ == state) return;
    // Stored before the listeners run, so HasFocus() already gives them the new state.
    hasFocus_ = state;
    onFocusChanged.Invoke(focused);
}
