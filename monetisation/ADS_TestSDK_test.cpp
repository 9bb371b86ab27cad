/*
 * Drives the test ad layer through the facade and checks which callbacks run, which flags reach
 * the Java bridge and how the interstitial wait moves. The fixture tests install a recording
 * bridge and then the test layer; an accepted request stays pending until the test settles it as
 * finished or closed early. Counters are stepped by hand, so nothing waits on a real clock.
 */
#include "frame/CommonData.h"
#include "frame/FrameGameData.h"
#include "frame/FrameTestSupport.h"
#include "frame/GameData.h"
#include "monetisation/ADSTools.h"
#include "monetisation/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace {
struct TestAdsFixture : ::testing::Test {
    // Members are built in this order, so the bridge and the layer are installed inside a sandbox
    // that already exists.
    FrameSandbox box;
    std::shared_ptr<std::vector<bool>> flags = RecordingBridge::Install();
    ADS_TestSDK& ads = InstallTestAds();
    // This body runs before the members are destroyed, so the bridge is removed while the sandbox
    // still stands.
    ~TestAdsFixture() override { AndroidBridge::Install(nullptr); }
};
} // namespace

TEST(AdsControllerTest, WithoutAnInstalledLayerNothingIsShownAndNoCallbackRuns) {
    FrameSandbox box;
    int runs = 0;
    EXPECT_EQ(AdsController::Instance().Installed(), nullptr);
    EXPECT_FALSE(AdsController::AdsInstance().PlayStimulateAds([&] { ++runs; }, "rwd_dress"));
    AdsController::AdsInstance().PlayInsertAds([&] { ++runs; }, "DressPanel", "save");
    AdsController::AdsInstance().ShowBanner(1);
    AdsController::AdsInstance().HideBanner();
    EXPECT_EQ(runs, 0);
}

TEST_F(TestAdsFixture, ASecondInitKeepsTheFirstLayer) {
    AdsController::Instance().Init(std::make_unique<ADS_TestSDK>());
    EXPECT_EQ(ADS_TestSDK::Installed(), &ads);
}

TEST_F(TestAdsFixture, TheRewardRunsOnlyWhenWatchedToTheEndAndOnlyOnce) {
    int rewards = 0;
    EXPECT_TRUE(AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    EXPECT_TRUE(ads.RewardPending());
    EXPECT_EQ(ads.stimulateID, "rwd_dress");
    ads.GrantReward();
    ads.GrantReward(); // a second finish of the same video grants nothing more
    EXPECT_EQ(rewards, 1);
    // One start and one end make two entries; a second false from the repeated finish would show
    // up as a third.
    EXPECT_EQ(*flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(QelGameData::Instance().StimulateAdsNum(), 1);
    EXPECT_EQ(GameData::Instance().insertTime, 90);

    AdsController::AdsInstance().PlayStimulateAds([&] { ++rewards; }, "rwd_random");
    ads.RefuseReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads.RewardPending());
    // The list is never cleared, so the refused video adds its own pair: closing early ends the
    // playing state too.
    EXPECT_EQ(*flags, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TestAdsFixture, OfTwoRewardedRequestsOnlyTheSecondIsGranted) {
    std::vector<std::string> granted;
    AdsController::AdsInstance().PlayStimulateAds([&] { granted.push_back("first"); }, "rwd_dress");
    // The first video is still pending here; its callback is replaced, not queued.
    AdsController::AdsInstance().PlayStimulateAds([&] { granted.push_back("second"); }, "rwd_random");
    ads.GrantReward();
    EXPECT_EQ(granted, (std::vector<std::string>{"second"}));
}

TEST_F(TestAdsFixture, InterstitialsFollowTheCoolDown) {
    GameData& game = GameData::Instance();
    int closed = 0;
    AdsController::AdsInstance().PlayInsertAds([&] { ++closed; }, "DressPanel", "save");
    EXPECT_FALSE(ads.InsertPending()); // not yet 60 seconds since start-up
    for (int s = 0; s < 60; ++s)
        game.TimeUp();
    ASSERT_TRUE(game.insertCanShow);
    AdsController::AdsInstance().PlayInsertAds([&] { ++closed; }, "DressPanel", "save");
    EXPECT_TRUE(ads.InsertPending());
    EXPECT_FALSE(game.insertCanShow);
    EXPECT_EQ(game.insertTime, 60);
    AdsController::AdsInstance().PlayInsertAds([&] { closed += 10; }, "typeitem ", "type"); // refused
    // The refused request must not have replaced the pending callback: closed would then be 10
    // instead of 1.
    ads.Finish(TestADType::Insert);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(*flags, (std::vector<bool>{true, false}));

    // Closed early: the interstitial's callback does not run.
    for (int s = 0; s < 60; ++s)
        game.TimeUp();
    AdsController::AdsInstance().PlayInsertAds([&] { closed += 100; }, "WorksPanel", "photo1");
    ads.CloseEarly(TestADType::Insert);
    EXPECT_EQ(closed, 1);
}

TEST_F(TestAdsFixture, AWatchedRewardPutsTheInterstitialWaitAt90Seconds) {
    GameData& game = GameData::Instance();
    // Running the wait out first shows that a reward sets it to 90 even when an interstitial was
    // already allowed.
    for (int s = 0; s < 60; ++s)
        game.TimeUp();
    AdsController::AdsInstance().PlayStimulateAds([] {}, "rwd_dress");
    ads.GrantReward();
    EXPECT_EQ(game.insertTime, 90);
}

TEST(ADSToolsTest, TheRequireTimerRearmsTheFlagsAfterTheRepetitionTime) {
    FrameSandbox box;
    CommonData& c = CommonData::Instance();
    c.adsrequire = false;
    c.insertrequire = true;
    // With a repetition time of 2, the first call leaves adstime at 1 and the flag off; the second
    // reaches 2, which turns adsrequire on and puts the counter back to 0.
    c.repetitiontime = 2;
    ADSTools::CountRequireTimes();
    EXPECT_FALSE(c.adsrequire);
    EXPECT_EQ(c.adstime, 1);
    ADSTools::CountRequireTimes();
    EXPECT_TRUE(c.adsrequire);
    EXPECT_EQ(c.adstime, 0);
    EXPECT_EQ(c.inserttime, 0);
}
