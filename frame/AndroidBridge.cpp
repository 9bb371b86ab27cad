/*
 * Routes the app's device calls to an installed bridge, or to the platform's device layer when
 * none is installed. The choice is made on each call to Current(), and the default bridge looks up
 * Device::Current() each time as well, so replacing either takes effect at once.
 */
#include "frame/AndroidBridge.h"

#include "platform/device/Device.h"

namespace {
// The platform device layer answers: the desktop implementation, or whatever a test installed there.
class DeviceBridge final : public AndroidBridge {
public:
    int GetAndroidVersion() override { return Device::Current().GetAndroidVersion(); }
    void PlayintAds(bool playing) override { Device::Current().PlayintAds(playing); }
    void shareImage(const std::string& filePath, const std::string& title,
                    const std::string& shareUrl) override {
        Device::Current().shareImage(filePath, title, shareUrl);
    }
    int Language() override { return static_cast<int>(Device::Current().Language()); }
    float Density() override { return Device::Current().Density(); }
    bool HasPermission(const std::string& permission) override {
        return Device::Current().HasPermission(permission);
    }
    void RequestPermission(const std::string& permission) override {
        // The answer is dropped because the interface has no way to return it; callers query
        // HasPermission instead.
        Device::Current().RequestPermission(permission, [](bool) {});
    }
    bool OpenAddress(const std::string& address) override { return Device::Current().OpenURL(address); }
};

std::unique_ptr<AndroidBridge>& Installed() {
    static std::unique_ptr<AndroidBridge> bridge;
    return bridge;
}
} // namespace

AndroidBridge& AndroidBridge::Current() {
    if (auto& b = Installed()) return *b;
    static DeviceBridge device;
    return device;
}

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    // Destroys the previously installed bridge, so references obtained earlier from Current() must
    // not be kept across this call.
    Installed() = std::move(bridge);
}
