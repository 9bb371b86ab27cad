/*
 * Plays ads through the controller on the shipped panel, clicks its buttons by path and checks the
 * rewards, the bridge's flags and what stays on the screen. The fixture moves time by hand and
 * flushes destroyed objects each frame, so a panel that closed is gone by the time Panel looks for
 * it.
 */
#include "frame/FrameTestSupport.h"
#include "frame/GameData.h"
#include "monetisation/AdsTestSupport.h"
#include "monetisation/MonetisationModule.h"
#include "monetisation/TestAdPanel.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The test double over the shipped test ad panel, on a panel stage.
struct TestAdPanelFixture : ::testing::Test {
    // The sandbox and the manual time are declared before the scene, so they are still there when
    // the scene is destroyed.
    FrameSandbox box;
    ManualTime time;
    Scene scene;
    std::shared_ptr<std::vector<bool>> flags;
    ADS_TestSDK* ads = nullptr;

    TestAdPanelFixture() {
        const char* env = std::getenv("ZD_ASSETS_DIR");
        Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
        Scene::SetActive(&scene);
        BuildPanelStage(scene);
        // Has to come before the first ad, because the panel's template can only be built once its
        // component type is known.
        RegisterMonetisationModule();
        flags = RecordingBridge::Install();
        ads = &InstallTestAds();
    }
    ~TestAdPanelFixture() override {
        // Takes the recording bridge out again, so it does not stay installed for later tests.
        AndroidBridge::Install(nullptr);
        Scene::SetActive(nullptr);
    }
    // The default of 20 frames is a third of a second of manual time.
    void Step(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            time.Step(1.0 / 60);
            scene.Update();
            Scene::FlushDestroyed();
        }
    }
    TestAdPanel* Panel() { return PanelController::Instance().Get<TestAdPanel>(); }
    void Click(const char* path) {
        // A failed ASSERT in a helper leaves only the helper; the test itself goes on after Click.
        ASSERT_NE(Panel(), nullptr);
        auto* button = Panel()->Find<Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Invoke();
        Step();
    }
};
} // namespace

TEST_F(TestAdPanelFixture, EarlyCloseNeverRewardsAndFinishDoes) {
    int rewards = 0;
    AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_dress");
    Step();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->video->activeSelf());
    EXPECT_EQ(Panel()->Find<Text>("Video/Card/Header/adName")->text, "激励视频");
    Click("Video/Card/earlyBtn");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Panel(), nullptr) << "nothing else was up: the panel closes";
    EXPECT_FALSE(box.Logged("Prefabs/Panel/TestAdPanel"));

    AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_dress");
    Step();
    Click("Video/Card/finishBtn");
    EXPECT_EQ(rewards, 1);
    // One true and false pair for each of the two videos, whether it was closed early or watched
    // to the end.
    EXPECT_EQ(*flags, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TestAdPanelFixture, TheBannerStaysWhenAVideoOverItCloses) {
    AdsController::AdsInstance().ShowBanner(1);
    Step();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->banner->activeSelf());
    EXPECT_FALSE(Panel()->video->activeSelf());

    for (int s = 0; s < 60; ++s)
        GameData::Instance().TimeUp();
    int closed = 0;
    AdsController::AdsInstance().PlayInsertAds([&] { ++closed; }, "DressPanel", "save");
    Step();
    EXPECT_EQ(Panel()->Find<Text>("Video/Card/Header/adName")->text, "插屏广告");
    Click("Video/Card/finishBtn");
    // For an interstitial the callback reports the close.
    EXPECT_EQ(closed, 1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->banner->activeSelf());
    // closeHandle has moved viewType from the interstitial back to the banner.
    EXPECT_EQ(Panel()->viewType, TestADType::Banner);

    // The video is already down, so hiding the banner leaves nothing up and the panel has to
    // close.
    AdsController::AdsInstance().HideBanner();
    Step();
    EXPECT_EQ(Panel(), nullptr);
}
