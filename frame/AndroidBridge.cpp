#include "frame/AndroidBridge.h"

#include "platform/core/Log.h"

namespace {
// Used until the platform device layer answers: logs and gives the desktop defaults.
class PlainBridge final : public AndroidBridge {
public:
    int GetAndroidVersion() override { return 30; }
    void PlayintAds(bool playing) override {
        Log::Info(std::string("PlayintAds ") + (playing ? "true" : "false"));
    }
    void shareImage(const std::string& filePath, const std::string& title,
                    const std::string& shareUrl) override {
        Log::Info("shareImage " + filePath + " " + title + " " + shareUrl);
    }
    int Language() override { return 10; }
    float Density() override { return 1; }
    bool HasPermission(const std::string&) override { return true; }
    void RequestPermission(const std::string&) override {}
    bool OpenAddress(const std::string& address) override {
        Log::Info("open " + address);
        return false;
    }
};

std::unique_ptr<AndroidBridge>& Installed() {
    static std::unique_ptr<AndroidBridge> bridge;
    return bridge;
}
} // namespace

AndroidBridge& AndroidBridge::Current() {
    if (auto& b = Installed()) return *b;
    static PlainBridge fallback;
    return fallback;
}

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    Installed() = std::move(bridge);
}
