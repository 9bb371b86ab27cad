#include "frame/Screen.h"

#include "platform/apphost/AppHost.h"

Vector2 Screen::Size() {
    if (overrideSize) return *overrideSize;
    if (auto* host = AppHost::Current()) return host->ScreenSize();
    return {static_cast<float>(AppHost::kReferenceWidth), static_cast<float>(AppHost::kReferenceHeight)};
}
