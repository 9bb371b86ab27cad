#pragma once
// Test helpers of the ad layer for any module's tests: install the test double, and a Java bridge that
// records the playing flags it is sent. Use inside a FrameSandbox (it resets the facade afterwards).
#include "frame/AndroidBridge.h"
#include "monetisation/ADS_TestSDK.h"
#include "monetisation/AdsController.h"

#include <memory>
#include <string>
#include <vector>

// Installs the test double as the ad layer and returns it. A test grants the pending reward with
// GrantReward() and refuses it with RefuseReward(); an interstitial is settled with
// Finish(TestADType::Insert) or CloseEarly(TestADType::Insert).
inline ADS_TestSDK& InstallTestAds() {
    AdsController::Instance().Init(std::make_unique<ADS_TestSDK>());
    return *ADS_TestSDK::Installed();
}

// A bridge that records "PlayintAds" flags; the device services answer as a plain desktop would.
class RecordingBridge final : public AndroidBridge {
public:
    // Shared with the test, since AndroidBridge::Install takes the bridge itself.
    std::shared_ptr<std::vector<bool>> flags = std::make_shared<std::vector<bool>>();
    // The addresses handed to the opener (the store page, links).
    std::shared_ptr<std::vector<std::string>> addresses = std::make_shared<std::vector<std::string>>();

    int GetAndroidVersion() override { return 30; }
    void PlayintAds(bool playing) override { flags->push_back(playing); }
    void shareImage(const std::string&, const std::string&, const std::string&) override {}
    int Language() override { return 10; }
    float Density() override { return 1; }
    bool HasPermission(const std::string&) override { return true; }
    void RequestPermission(const std::string&) override {}
    bool OpenAddress(const std::string& address) override {
        addresses->push_back(address);
        return true;
    }

    // Installs a recording bridge and returns its list of flags (uninstall with
    // AndroidBridge::Install(nullptr)).
    static std::shared_ptr<std::vector<bool>> Install() {
        auto bridge = std::make_unique<RecordingBridge>();
        auto flags = bridge->flags;
        AndroidBridge::Install(std::move(bridge));
        return flags;
    }
};
