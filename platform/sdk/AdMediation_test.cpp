/*
 * Drives the service through its public calls and a made-up clock, then checks readiness, return
 * values and the events its handlers logged. Apart from the replay test, the options make fills
 * certain and rule out play failures, leaving only the load time random. Check times are set
 * around the defaults: a load takes 1 to 2 seconds, a video 15, an interstitial's close delay 3, a
 * banner refresh 30.
 */
#include "platform/sdk/AdMediation.h"

#include <gtest/gtest.h>

namespace {
const std::string kReward = "0123456789ABCDEF0123456789ABCDEF";
const std::string kInter = "FEDCBA9876543210FEDCBA9876543210";
const std::string kBanner = "00112233445566778899AABBCCDDEEFF";

AdMediationOptions Sure() {
    AdMediationOptions o;
    o.fillRate = 1;
    o.showFailRate = 0;
    return o;
}

// Pumps in steps of 0.1 s up to `until`.
void RunUntil(AdMediationService& s, double until) {
    // Adding 0.1 ten times gives slightly less than 1, so without the tolerance a run from 0 to 1
    // would take an extra step to about 1.1, and the clock cannot go back.
    for (double t = s.Now(); t < until - 1e-9; t += 0.1)
        s.Pump(t + 0.1);
    s.Pump(until);
}
} // namespace

TEST(AdMediationTest, UnitIdsAre32UpperCaseHexCharacters) {
    AdMediationService s(Sure());
    for (const std::string bad : {"", "0123456789abcdef0123456789abcdef", "0123456789ABCDEF0123456789ABCDE",
                                  "0123456789ABCDEF0123456789ABCDEFA", "0123456789ABCDEF0123456789ABCDEG"}) {
        EXPECT_FALSE(s.LoadRewardedVideoAdapters(bad)) << bad;
        // A refused id was never entered, so the request on it fails as well.
        EXPECT_FALSE(s.RequestRewardedVideo(bad, true)) << bad;
    }
    EXPECT_TRUE(s.LoadRewardedVideoAdapters(kReward));
    EXPECT_FALSE(s.RequestInterstitial(kReward, true)) << "loaded as a rewarded unit only";
}

TEST(AdMediationTest, ARequestTakesItsLoadTimeAndAutoReloadKeepsAnAdReady) {
    AdMediationService s(Sure());
    s.LoadRewardedVideoAdapters(kReward);
    s.RequestRewardedVideo(kReward, true);
    s.Pump(0.9);
    EXPECT_FALSE(s.IsRewardedVideoReady(kReward)) << "loading takes at least a second";
    s.Pump(2.0);
    ASSERT_TRUE(s.IsRewardedVideoReady(kReward));
    ASSERT_TRUE(s.ShowRewardedVideo(kReward, "rwd_dress"));
    EXPECT_FALSE(s.IsRewardedVideoReady(kReward)) << "the shown ad is spent";
    s.CloseShown();
    // The show at 2 started the next load, answered between 3 and 4, so 4.1 is past the latest
    // answer.
    RunUntil(s, 4.1);
    EXPECT_TRUE(s.IsRewardedVideoReady(kReward)) << "the next one loaded by itself";
}

TEST(AdMediationTest, TheRewardComesOnlyAtTheVideosEndAndEventsGoInSubscriptionOrder) {
    AdMediationService s(Sure());
    std::vector<std::string> log;
    s.OnRewardedVideoRewarded([&](const std::string& id) { log.push_back("reward1 " + id); });
    s.OnRewardedVideoRewarded([&](const std::string& id) { log.push_back("reward2 " + id); });
    s.OnRewardedVideoClosed([&](const std::string& id) { log.push_back("closed " + id); });
    s.LoadRewardedVideoAdapters(kReward);
    s.RequestRewardedVideo(kReward, true);
    s.Pump(2);

    // Closed early: closed, no reward.
    s.ShowRewardedVideo(kReward, "early");
    // The video would end at 17, so closing at 10 comes before the reward.
    RunUntil(s, 10);
    EXPECT_TRUE(log.empty()) << "nothing is delivered while the video plays";
    s.CloseShown();
    EXPECT_TRUE(log.empty()) << "events wait for the next pump";
    s.Pump(10.1);
    EXPECT_EQ(log, (std::vector<std::string>{"closed early"}));

    // Watched: the reward at the end, to both subscribers in order, the close when the user closes.
    log.clear();
    RunUntil(s, 13);
    ASSERT_TRUE(s.ShowRewardedVideo(kReward, "full"));
    // Shown at 13 and 15 s long, the video ends at 28, where this run stops.
    RunUntil(s, 13 + 15);
    EXPECT_EQ(log, (std::vector<std::string>{"reward1 full", "reward2 full"}));
    s.CloseShown();
    s.Pump(28.1);
    EXPECT_EQ(log.back(), "closed full");
}

TEST(AdMediationTest, AHandlerThatUnsubscribesItselfRunsOnce) {
    AdMediationService s(Sure());
    int runs = 0;
    int id = 0;
    // Captures id by reference because it gets its value only after the lambda is built.
    id = s.OnRewardedVideoPlayFailed([&](const std::string&) {
        ++runs;
        s.Unsubscribe(id);
    });
    s.LoadRewardedVideoAdapters(kReward);
    EXPECT_FALSE(s.ShowRewardedVideo(kReward, "a")); // not loaded: fails at the next pump
    EXPECT_FALSE(s.ShowRewardedVideo(kReward, "b"));
    // Both failures are in one batch; the first delivery removes the subscription, so the second
    // finds none.
    s.Pump(0.1);
    EXPECT_EQ(runs, 1);
}

TEST(AdMediationTest, InterstitialsCloseOnlyAfterTheirDelay) {
    AdMediationService s(Sure());
    int closed = 0;
    s.OnInterstitialClosed([&](const std::string& id) { closed += id == "save"; });
    s.LoadInterstitialAdapters(kInter);
    s.RequestInterstitial(kInter, false);
    s.Pump(2);
    ASSERT_TRUE(s.ShowInterstitial(kInter, "save"));
    EXPECT_FALSE(s.ShowInterstitial(kInter, "save")) << "one ad at a time, and this one is spent";
    // Shown at 2 with a delay of 3, the ad can be closed from 5 on: refused at 3, accepted at 5.1.
    s.Pump(3);
    EXPECT_FALSE(s.CloseShown());
    s.Pump(5.1);
    EXPECT_TRUE(s.CloseShown());
    s.Pump(5.2);
    EXPECT_EQ(closed, 1);
    RunUntil(s, 20);
    EXPECT_FALSE(s.IsInterstitialReady(kInter)) << "no automatic reload was asked for";
}

TEST(AdMediationTest, TheSameSeedReplaysTheSameFills) {
    auto run = [](std::uint32_t seed) {
        AdMediationOptions o;
        o.fillRate = 0.5;
        o.seed = seed;
        AdMediationService s(o);
        s.LoadInterstitialAdapters(kInter);
        s.RequestInterstitial(kInter, true);
        std::string trace;
        for (int i = 0; i < 40; ++i) {
            RunUntil(s, s.Now() + 1);
            const bool ready = s.IsInterstitialReady(kInter);
            trace += ready ? '1' : '0';
            // All three calls depend on ready. Without the show the unit would stay ready and the
            // rest of the trace would be all 1s.
            if (ready) s.ShowInterstitial(kInter, "x"), RunUntil(s, s.Now() + 3), s.CloseShown();
        }
        return trace;
    };
    // Compares runs with each other: the standard leaves the distribution's algorithm to the
    // library, so a stored trace would not be portable.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(AdMediationTest, TheBannerReportsEachLoadAndKeepsItsVisibility) {
    AdMediationService s(Sure());
    std::vector<float> loads;
    s.OnNativeBannerLoaded([&](const std::string& unit, float h) {
        EXPECT_EQ(unit, kBanner);
        loads.push_back(h);
    });
    s.LoadNativeAdapters(kBanner);
    s.SetNativeBannerSize(kBanner, -1, 50);
    ASSERT_TRUE(s.CreateNativeBanner(kBanner, true, "", "native_banner_ad_unit"));
    EXPECT_FALSE(s.CreateNativeBanner(kBanner, true, "", "native_banner_ad_unit"));
    EXPECT_EQ(s.VisibleBanner(), nullptr) << "not loaded yet";
    s.Pump(2);
    EXPECT_EQ(loads, (std::vector<float>{50}));
    ASSERT_NE(s.VisibleBanner(), nullptr);
    EXPECT_TRUE(s.VisibleBanner()->top);
    s.SetNativeBannerVisible(kBanner, false);
    // Loaded between 1 and 2, the banner refreshes between 31 and 32 and not again until after 60,
    // so 33 sees exactly two loads.
    RunUntil(s, 33);
    EXPECT_EQ(loads.size(), 2u) << "refreshed";
    EXPECT_EQ(s.VisibleBanner(), nullptr) << "a refresh does not show a hidden banner";
}
