// The ad layer in the booted app: the mediation service's overlay on the ad layer, and the test double's
// panel, driven by taps as a user would.
#include "app/ZandoroBoot.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "monetisation/ADS_Mediation.h"
#include "monetisation/ADS_TestSDK.h"
#include "monetisation/AdsController.h"
#include "monetisation/MediationAdPanel.h"
#include "monetisation/TestAdPanel.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"
#include "platform/device/FakeDevice.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The app booted on a fake device, with the ad unit ids and a sure, quick service in the environment.
struct AdsApp {
    TempFolder dir{"zd-ads"};
    FakeDevice device;
    std::unique_ptr<TestHost> t;

    explicit AdsApp(bool debugAds, int width = 1080, int height = 1920) {
        // Singletons outlive a test within one process, so they are cleared both before the boot
        // and after the host is gone.
        SingletonRegistry::ResetAll();
        // These variables belong to the whole process. They are set before the boot so that the
        // app starts with them, and the destructor unsets them so that later tests do not inherit
        // them.
        setenv("ZD_AD_REWARDED_UNIT", "0123456789ABCDEF0123456789ABCDEF", 1);
        setenv("ZD_AD_INTERSTITIAL_UNIT", "FEDCBA9876543210FEDCBA9876543210", 1);
        setenv("ZD_AD_BANNER_UNIT", "00112233445566778899AABBCCDDEEFF", 1);
        setenv("ZD_AD_FILL_RATE", "1", 1);
        setenv("ZD_AD_SEED", "5", 1);
        device.dataFolder = dir.path / "data";
        device.configFolder = dir.path / "config";
        device.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        // Only a pointer to the member is handed over, so the destructor has to clear it before
        // `device` is destroyed.
        Device::SetCurrent(&device);
        Log::SetSink([](LogLevel, std::string_view) {});
        AppHostConfig config;
        config.width = width;
        config.height = height;
        config.handleSignals = false;
        config.drawEveryFrame = false; // frames are drawn only for a screenshot
        t = std::make_unique<TestHost>(config);
        LaunchSettings s;
        s.dataFolder = device.dataFolder;
        s.configFolder = device.configFolder;
        s.debugAds = debugAds;
        s.passAgeGate = true;
        // An ASSERT cannot be used in a constructor because it returns a value, so a failed boot
        // is recorded and the code carries on.
        EXPECT_TRUE(BootZandoro(t->host(), s));
        t->Frames(3);
    }
    ~AdsApp() {
        // The host goes first, explicitly. Left to member destruction it would shut down only
        // after this body had already removed the device, the log sink and the environment.
        t.reset();
        for (const char* v : {"ZD_AD_REWARDED_UNIT", "ZD_AD_INTERSTITIAL_UNIT", "ZD_AD_BANNER_UNIT",
                              "ZD_AD_FILL_RATE", "ZD_AD_SEED"})
            unsetenv(v);
        Log::SetSink(nullptr);
        Device::SetCurrent(nullptr);
        SingletonRegistry::ResetAll();
    }
    bool Tap(const char* path) { return t->Tap(std::string("GameLanuch/CanvasRoot/") + path); }
    // Counts the "PlayintAds" calls whose single argument is the given value; each comparison adds
    // 0 or 1.
    int Flags(bool value) {
        int n = 0;
        for (auto& c : device.Calls("PlayintAds"))
            n += c == std::vector<std::string>{value ? "true" : "false"};
        return n;
    }
};
} // namespace

TEST(AdsAppTest, ARewardedVideoOnTheAdLayerGrantsOnlyWhenWatchedToItsEnd) {
    AdsApp app(false);
    ASSERT_NE(ADS_Mediation::Installed(), nullptr);
    app.t->Wait(8); // the first video is requested 5 s after start-up and loads in a second or two
    int rewards = 0;
    ASSERT_TRUE(AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    app.t->Wait(0.5);
    ASSERT_NE(PanelController::Instance().Get<MediationAdPanel>(), nullptr);
    EXPECT_TRUE(app.t->IsActive("GameLanuch/CanvasRoot/CanvasAD/MediationAdPanel/Ad"));
    EXPECT_EQ(app.t->TextOf("GameLanuch/CanvasRoot/CanvasAD/MediationAdPanel/Ad/Card/Countdown").value_or(""),
              "15 秒后获得奖励 · Reward in 15 s");
    ASSERT_TRUE(app.Tap("CanvasAD/MediationAdPanel/Ad/Card/closeBtn")); // early: no reward
    app.t->Wait(0.5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(PanelController::Instance().Get<MediationAdPanel>(), nullptr);
    // The one video so far has raised the flag once and lowered it once, even though it was closed
    // early.
    EXPECT_EQ(app.Flags(true), 1);
    EXPECT_EQ(app.Flags(false), 1);

    app.t->Wait(3);
    ASSERT_TRUE(AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    // Just past the 15 s countdown, the reward arrives while the panel is still open. The count is
    // checked again after closing, to show that the close button does not grant a second one.
    app.t->Wait(15.5);
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(app.Tap("CanvasAD/MediationAdPanel/Ad/Card/closeBtn"));
    app.t->Wait(0.5);
    EXPECT_EQ(PanelController::Instance().Get<MediationAdPanel>(), nullptr);
    EXPECT_EQ(rewards, 1);
}

TEST(AdsAppTest, TheTestAdPanelRewardsOnlyThroughItsFinishButton) {
    // With debug ads on, the boot installs the test SDK, whose panel sits under "Canvas" instead
    // of "CanvasAD".
    AdsApp app(true);
    ASSERT_NE(ADS_TestSDK::Installed(), nullptr);
    int rewards = 0;
    AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_random");
    app.t->Frames(3);
    ASSERT_TRUE(app.Tap("Canvas/TestAdPanel/Video/Card/earlyBtn"));
    app.t->Frames(3);
    EXPECT_EQ(rewards, 0);
    AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_random");
    app.t->Frames(3);
    ASSERT_TRUE(app.Tap("Canvas/TestAdPanel/Video/Card/finishBtn"));
    app.t->Frames(3);
    // Both requests passed a callback that adds to the same counter, so a total of 1 also shows
    // that the abandoned request never paid out later.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(PanelController::Instance().Get<TestAdPanel>(), nullptr);
}
