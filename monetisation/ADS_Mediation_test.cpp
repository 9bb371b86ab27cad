/*
 * Plays whole ad sequences on ADS_Mediation with a seeded service and a clock stepped by hand. The
 * fixture installs the adapter in AdsController, and the derived fixtures change one rate each to
 * force no fill, failing shows or repeated rewards. Tests ask for ads through the IAds interface,
 * let time pass with Wait, and then check the callbacks, the start and stop announcements and the
 * tracking records.
 */
#include "frame/FrameTestSupport.h"
#include "frame/GameData.h"
#include "monetisation/ADS_Mediation.h"
#include "monetisation/AdsTestSupport.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/time/TimeTestSupport.h"

#include <gtest/gtest.h>

namespace {
// None of the unit ids is empty, because InitAds skips a unit without one.
AdsSettings Units() {
    AdsSettings s;
    s.appKey = "A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0";
    s.rewardID = "0123456789ABCDEF0123456789ABCDEF";
    s.InterstitialID = "FEDCBA9876543210FEDCBA9876543210";
    s.NatBannerID = "00112233445566778899AABBCCDDEEFF";
    return s;
}

// The adapter over a seeded service, on a panel stage, with the game clock stepped by hand.
struct MediationFixture : ::testing::Test {
    FrameSandbox box;
    ManualTime time;
    Scene scene;
    // The start (true) and stop (false) announcements of playing ads, in the order in which the
    // bridge heard them.
    std::shared_ptr<std::vector<bool>> flags = RecordingBridge::Install();
    std::shared_ptr<AdMediationService> service;
    ADS_Mediation* ads = nullptr;

    // The order matters: the stage must be active before ads run, since Tick opens the ad panel on
    // it, and analytics must be ready before the first event. The service is made here and passed
    // in, so tests and adapter share one.
    explicit MediationFixture(AdMediationOptions o = Options()) {
        Scene::SetActive(&scene);
        BuildPanelStage(scene);
        AnalyticsOptions a;
        a.folder = box.root / "analytics";
        TrackingSDK::Instance().InitAnalytics(a);
        CommonData::Instance().analyzeCountry = true;
        GameData::Instance().Init();
        service = std::make_shared<AdMediationService>(o);
        AdsController::Instance().Init(std::make_unique<ADS_Mediation>(Units(), service));
        // Borrowed: AdsController owns the adapter.
        ads = ADS_Mediation::Installed();
    }
    ~MediationFixture() override {
        AndroidBridge::Install(nullptr);
        // The scene is a member of the fixture, so it must not stay the active one after the
        // fixture is gone.
        Scene::SetActive(nullptr);
    }
    static AdMediationOptions Options() {
        AdMediationOptions o;
        // Every request is filled and no show fails; the fixed seed makes runs repeatable.
        o.fillRate = 1;
        o.showFailRate = 0;
        o.seed = 3;
        return o;
    }
    void Wait(double seconds) {
        // 20 frames make a second. Adding 0.5 before the cut rounds to the nearest frame, so a
        // product just under a whole number loses none: 61 s is 1220 frames.
        const int frames = static_cast<int>(seconds * 20 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Time goes first, so the scene is updated after the timers of the same frame have
            // run; destroyed objects are removed last.
            time.Step(0.05);
            scene.Update();
            Scene::FlushDestroyed();
        }
    }
    // The user closes the ad on the screen; the service reports it at its next pump.
    void CloseAd() {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(service->CloseShown());
        // Two frames, enough for the adapter's 0.05 s pump to deliver the close.
        Wait(0.1);
    }
    // The analytics events of that name, as JSON text.
    std::vector<std::string> Sent(const std::string& name) {
        std::vector<std::string> out;
        for (auto& r : TrackingSDK::Instance().Service()->PendingRecords())
            if (r.find("\"" + name + "\"") != std::string::npos) out.push_back(r);
        return out;
    }
    IAds& Ads() { return AdsController::AdsInstance(); }
};

struct NoFillFixture : MediationFixture {
    // Static, because it is evaluated for the base constructor before this object exists.
    static AdMediationOptions NoFill() {
        auto o = Options();
        o.fillRate = 0;
        return o;
    }
    NoFillFixture() : MediationFixture(NoFill()) {}
};
struct FailingShowFixture : MediationFixture {
    static AdMediationOptions Failing() {
        auto o = Options();
        o.showFailRate = 1;
        return o;
    }
    FailingShowFixture() : MediationFixture(Failing()) {}
};
struct DuplicateRewardFixture : MediationFixture {
    static AdMediationOptions Duplicates() {
        auto o = Options();
        o.duplicateRewardRate = 1;
        return o;
    }
    DuplicateRewardFixture() : MediationFixture(Duplicates()) {}
};
} // namespace

TEST_F(MediationFixture, TwoInterstitialsWithinAMinuteShowOnlyTheFirst) {
    // Past the first wait, so `insertCanShow` is true.
    Wait(61);
    int closed = 0;
    Ads().PlayInsertAds([&] { ++closed; }, "DressPanel", "save");
    ASSERT_NE(service->Shown(), nullptr);
    EXPECT_EQ(service->Shown()->sceneId, "save");
    Wait(3.1);
    CloseAd();
    // Little more than 3 s after the first request: it is refused before anything is stored, so
    // neither its callback nor a tracking event may appear.
    Ads().PlayInsertAds([&] { ++closed; }, "typeitem ", "type");
    EXPECT_EQ(service->Shown(), nullptr);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(Sent("zelta_adimp").size(), 1u);
    EXPECT_NE(Sent("zelta_adimp")[0].find("\"adim_state\":1"), std::string::npos) << Sent("zelta_adimp")[0];
    EXPECT_EQ(*flags, (std::vector<bool>{true, false}));

    // A later close event of another interstitial does not run the first callback again.
    Wait(61);
    // Sent without a callback. If the first handler were still subscribed, this ad's close would
    // raise `closed` to 2.
    Ads().PlayInsertAds({}, "WorksPanel", "photo1");
    Wait(3.1);
    CloseAd();
    EXPECT_EQ(closed, 1);
}

TEST_F(NoFillFixture, AnInterstitialWithNoAdReportsStateZeroAndStillWaitsAMinute) {
    Wait(61);
    Ads().PlayInsertAds({}, "DressPanel", "save");
    ASSERT_EQ(Sent("zelta_adimp").size(), 1u);
    EXPECT_NE(Sent("zelta_adimp")[0].find("\"adim_state\":0"), std::string::npos);
    // The wait began although nothing was shown.
    EXPECT_FALSE(GameData::Instance().insertCanShow);
    EXPECT_EQ(GameData::Instance().insertTime, 60);
    Wait(59);
    EXPECT_FALSE(GameData::Instance().insertCanShow);
    // 60.5 s in all since the request, so the wait of 60 s has just ended.
    Wait(1.5);
    EXPECT_TRUE(GameData::Instance().insertCanShow);
    EXPECT_TRUE(flags->empty());
}

TEST_F(NoFillFixture, ARewardedVideoThatIsNotReadyRunsNothingAndSaysSo) {
    // Later than the first video request at 5 s, so the video is missing for lack of fill and not
    // because it was asked for too early.
    Wait(8);
    int rewards = 0;
    EXPECT_FALSE(Ads().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    ASSERT_EQ(Sent("zelta_rwdimp").size(), 1u);
    EXPECT_NE(Sent("zelta_rwdimp")[0].find("\"rwdimp_state\":0"), std::string::npos);
    EXPECT_EQ(rewards, 0);
}

TEST_F(MediationFixture, AWatchedRewardPutsTheInterstitialWaitAt90Seconds) {
    Wait(61);
    ASSERT_TRUE(GameData::Instance().insertCanShow);
    int rewards = 0;
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    EXPECT_EQ(rewards, 0) << "not before the video's end";
    // The reward comes at the video's end while the ad is still on the screen; closing it is a
    // separate step below.
    Wait(15.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(GameData::Instance().insertCanShow);
    EXPECT_EQ(GameData::Instance().insertTime, 90);
    EXPECT_EQ(*flags, (std::vector<bool>{true, false})) << "the reward ends the playing state";
    CloseAd();
    // The close after a reward calls OnCloseRewardVideo once more, yet no second stop is
    // announced.
    EXPECT_EQ(*flags, (std::vector<bool>{true, false}));
    ASSERT_EQ(Sent("zelta_rwdimp").size(), 1u);
    EXPECT_NE(Sent("zelta_rwdimp")[0].find("\"rwdimp_state\":1"), std::string::npos);
}

TEST_F(MediationFixture, UnlockAllGrantsAtOnceWithoutAnAdOrAReport) {
    GameLanuch::_instance->isUnlock = true;
    Wait(61);
    int rewards = 0;
    EXPECT_TRUE(Ads().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    // Checked without any time step: the grant happens inside the call.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(service->Shown(), nullptr);
    EXPECT_TRUE(Sent("zelta_rwdimp").empty());
    Ads().PlayInsertAds({}, "DressPanel", "save"); // no interstitial either
    EXPECT_TRUE(Sent("zelta_adimp").empty());
    // The request was turned down before the wait could start.
    EXPECT_TRUE(GameData::Instance().insertCanShow);
}

TEST_F(MediationFixture, OfTwoRewardedRequestsTheFirstClosedEarlyOnlyTheSecondIsGranted) {
    Wait(8);
    std::vector<std::string> granted;
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { granted.push_back("first"); }, "rwd_dress"));
    // Well before the reward, which the other tests see after about 15 s.
    Wait(5);
    CloseAd();
    EXPECT_EQ(*flags, (std::vector<bool>{true, false})) << "closed without reward: the ad stopped playing";
    Wait(3); // the next video loads
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { granted.push_back("second"); }, "rwd_random"));
    Wait(15.1);
    CloseAd();
    // The early close removed the first handler; otherwise the second video's reward would grant
    // both.
    EXPECT_EQ(granted, (std::vector<std::string>{"second"}));
    EXPECT_EQ(*flags, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FailingShowFixture, AVideoThatFailsToShowLeavesNothingPlaying) {
    Wait(8);
    int rewards = 0;
    EXPECT_FALSE(Ads().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    // Lets the service deliver the failure report of the show it refused at the call.
    Wait(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdsController::Instance().IsPlayingAds());
    EXPECT_EQ(ads->tempStimulateAction, 0);
    // A stop without a start would be accepted here; a start would not.
    for (bool f : *flags)
        EXPECT_FALSE(f) << "no start is announced for a video that never played";
}

TEST_F(DuplicateRewardFixture, ARepeatedRewardEventGrantsOnce) {
    Wait(8);
    int rewards = 0;
    ASSERT_TRUE(Ads().PlayStimulateAds([&] { ++rewards; }, "rwd_dress"));
    Wait(15.1);
    CloseAd();
    // The first reward event removed the handler, so the repeated one finds no callback to run.
    EXPECT_EQ(rewards, 1);
}

TEST_F(MediationFixture, TheBannerIsCreatedOnceAndStaysHiddenAfterHideBanner) {
    Wait(1);
    Ads().ShowBanner(1);
    const NativeBanner* banner = service->Banner(Units().NatBannerID);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->created);
    EXPECT_TRUE(banner->top);
    EXPECT_EQ(banner->width, -1);
    EXPECT_EQ(banner->height, 50);
    EXPECT_EQ(banner->layoutName, "native_banner_ad_unit");
    // Time for the banner to load; the loaded report then finds `isAutoShow` true.
    Wait(2.5);
    EXPECT_NE(service->VisibleBanner(), nullptr);
    EXPECT_FALSE(ads->isFirst);

    Ads().HideBanner();
    // The loaded report of a refresh goes through the same listener, which now finds `isAutoShow`
    // false and hides the banner again.
    Wait(35); // a refresh reports the banner loaded again
    EXPECT_EQ(service->VisibleBanner(), nullptr);
    // Position 0 has no effect, since the banner exists already and keeps its place at the top.
    Ads().ShowBanner(0); // shown again where it was created
    EXPECT_TRUE(service->Banner(Units().NatBannerID)->top);
    EXPECT_NE(service->VisibleBanner(), nullptr);
}
