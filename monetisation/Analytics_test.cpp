/*
 * Checks how conversion data becomes the "source" property, and that events reach only the
 * analytics layer installed first. The attribution tests call the rules and the listener directly;
 * the last test puts a recorder behind the facade and reads back what arrived.
 */
#include "frame/CommonData.h"
#include "frame/FrameTestSupport.h"
#include "monetisation/AnalyticsController.h"
#include "monetisation/AnalyticsTools.h"
#include "monetisation/AttributionInit.h"
#include "monetisation/SecondaryAnalyticsSDK.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/SecondaryAnalytics.h"

#include <gtest/gtest.h>

TEST(AttributionTest, SourceRules) {
    using M = std::map<std::string, std::string>;
    // The status is looked at first and in any letter case, so an organic install ignores its
    // media source, and a media source without a status gives empty text.
    struct Case {
        M map;
        std::string source;
    } cases[] = {
        {{{"af_status", "Organic"}}, "organic"},
        {{{"af_status", "ORGANIC"}, {"media_source", "x"}}, "organic"},
        {{{"af_status", "Non-organic"}, {"media_source", "FaceBook_Ads"}}, "facebook_ads"},
        {{{"af_status", "Non-organic"}}, ""},
        {{{"media_source", "x"}}, ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(AttributionInit::SourceOf(c.map), c.source);
}

TEST(AttributionTest, ConversionDataSetsSourceOnceAndEmptyDataNothing) {
    FrameSandbox box;
    AnalyticsOptions o;
    o.folder = box.root / "analytics";
    CommonData::Instance().analyzeCountry = true;
    TrackingSDK::Instance().InitAnalytics(o);
    GameObject go("AttributionInit");
    auto* a = go.AddComponent<AttributionInit>();
    // Unreadable data must write nothing: the property is set once, so an empty value stored now
    // would keep out the real source that follows.
    a->onConversionDataSuccess("not json");
    EXPECT_EQ(TrackingSDK::Instance().Service()->UserProperties().find("source"), std::string::npos);
    a->onConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"TikTok"})");
    // Arrives second, so "tiktok" stays and "organic" is not stored.
    a->onConversionDataSuccess(R"({"af_status":"Organic"})");
    EXPECT_NE(TrackingSDK::Instance().Service()->UserProperties().find("\"source\":\"tiktok\""),
              std::string::npos);
}

TEST(AnalyticsToolsTest, ForwardsOnlyOnceInstalledAndTheFirstInstallWins) {
    struct Recorder : SecondaryAnalytics {
        std::vector<std::string> events;
        // Shows whether installing the layer switched this service on.
        bool on = false;
        void SetCollectionEnabled(bool e) override { on = e; }
        void LogEvent(std::string_view n) override { events.emplace_back(n); }
        void LogEvent(std::string_view n, std::string_view p, std::string_view v) override {
            events.push_back(std::string(n) + ":" + std::string(p) + "=" + std::string(v));
        }
    };
    // The facade is a singleton and ignores a second Init, so a layer left from elsewhere would
    // keep the first recorder out. It is cleared again at the end for the same reason.
    AnalyticsController::SetInstance(nullptr);
    AnalyticsTools::Instance().EventDetailInsertADTrack(DetailInsertScene::Demo); // nothing installed
    // Shared ownership lets the test read the recorder after the layer has taken it.
    auto first = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    AnalyticsController::Instance().Init(std::make_unique<SecondaryAnalyticsSDK>(first));
    AnalyticsController::Instance().Init(std::make_unique<SecondaryAnalyticsSDK>(second));
    EXPECT_TRUE(first->on);
    EXPECT_FALSE(second->on);
    AnalyticsTools::Instance().EventDetailInsertADTrack(DetailInsertScene::Demo);
    AnalyticsTools::Instance().EventDetailRewardADTrack(DetailRewardItemScene::Demo);
    // Exactly two entries: the event sent before the installation was not kept for later.
    EXPECT_EQ(first->events, (std::vector<std::string>{"detail_insertad:insertscene=level",
                                                       "detail_adrewardItem:rewardscene=level"}));
    AnalyticsController::SetInstance(nullptr);
}
