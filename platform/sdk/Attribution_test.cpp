#include "platform/sdk/Attribution.h"

#include "platform/core/LogCapture.h"
#include "platform/core/TempFolder.h"
#include "platform/sdk/HttpPoster.h"
#include "platform/sdk/SecondaryAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {
struct Recorder : ConversionListener {
    std::vector<std::string> calls;
    void onConversionDataSuccess(const std::string& d) override { calls.push_back("ok " + d); }
    void onConversionDataFail(const std::string& e) override { calls.push_back("fail " + e); }
    void onAppOpenAttribution(const std::string& d) override { calls.push_back("open " + d); }
    void onAppOpenAttributionFailure(const std::string& e) override { calls.push_back("openfail " + e); }
};
} // namespace

TEST(Attribution, DeliversConfiguredConversionDataOnceAfterStart) {
    const std::string data = R"({"af_status":"Non-organic","media_source":"Ads_Net"})";
    LocalAttribution attribution({.conversionData = data});
    Recorder listener;
    attribution.Init("dev-key-123", "app", &listener);
    attribution.Pump();
    EXPECT_TRUE(listener.calls.empty()) << "nothing before Start";
    attribution.Start();
    EXPECT_TRUE(listener.calls.empty()) << "callbacks come from Pump, on the main thread";
    attribution.Pump();
    attribution.Pump();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"ok " + data});
}

TEST(Attribution, ReadsAFileOrReportsWhyNotAndIsSilentWithoutData) {
    const TempFolder folder("zd-attribution");
    const auto file = folder / "conversion.json";
    std::ofstream(file) << R"({"af_status":"Organic"})";
    Recorder a, b, c;
    LocalAttribution fromFile({.conversionFile = file});
    fromFile.Init("k", "app", &a);
    fromFile.Start();
    fromFile.Pump();
    std::filesystem::remove(file);
    LocalAttribution missing({.conversionFile = file});
    missing.Init("k", "app", &b);
    missing.Start();
    missing.Pump();
    LocalAttribution none;
    none.Init("k", "app", &c);
    none.Start();
    none.Pump();
    EXPECT_EQ(a.calls, std::vector<std::string>{R"(ok {"af_status":"Organic"})"});
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_TRUE(b.calls[0].starts_with("fail ")) << b.calls[0];
    EXPECT_TRUE(c.calls.empty());
}

TEST(Attribution, DebugLogNeverShowsTheDeveloperKey) {
    LogCapture log;
    LocalAttribution attribution({.conversionData = "{}"});
    attribution.SetIsDebug(true);
    attribution.Init("dev-key-123", "app", nullptr);
    attribution.Start();
    attribution.Pump();
    attribution.DebugLog("didReceiveConversionData {}");
    EXPECT_NE(log.All().find("didReceiveConversionData"), std::string::npos);
    EXPECT_EQ(log.All().find("dev-key-123"), std::string::npos) << log.All();
}

TEST(Attribution, ConvertToMap) {
    auto m = AttributionService::ConvertToMap(R"({"af_status":"Organic","n":3,"o":{"a":1},"b":true})");
    EXPECT_EQ(m.at("af_status"), "Organic");
    EXPECT_EQ(m.at("n"), "3");
    EXPECT_EQ(m.at("o"), R"({"a":1})");
    EXPECT_EQ(m.at("b"), "true");
    for (const char* bad : {"", "not json", "[1]", "\"text\"", "{\"a\":"})
        EXPECT_TRUE(AttributionService::ConvertToMap(bad).empty()) << bad;
}

TEST(SecondaryAnalytics, LogsEventsOnlyWhileCollecting) {
    LogCapture log;
    LoggingSecondaryAnalytics second;
    second.LogEvent("before");
    second.SetCollectionEnabled(true);
    second.LogEvent("detail_insertad", "insertscene", "level");
    second.LogEvent("plain");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"second analytics: detail_insertad insertscene=level",
                                                   "second analytics: plain"}));
}

TEST(HttpPoster, AcceptsOnlyHttpAddressesAndRedactsCredentials) {
    EXPECT_TRUE(HttpPoster::IsAcceptedUrl("https://collect.example.com/v1"));
    EXPECT_TRUE(HttpPoster::IsAcceptedUrl("http://127.0.0.1:8080"));
    for (const char* bad : {"", "file:///etc/passwd", "gopher://x", "https://", "https:///path", "http://a b",
                            "HTTP://upper", "http://x\n"})
        EXPECT_FALSE(HttpPoster::IsAcceptedUrl(bad)) << bad;
    EXPECT_EQ(HttpPoster::Redacted("https://user:pw@host:1/p?key=s#f"), "https://host:1/p");
    EXPECT_EQ(HttpPoster::Redacted("http://host/a@b"), "http://host/a@b");
}

TEST(Attribution, ConvertToMapRefusesDeepNestingInsteadOfOverflowingTheStack) {
    const std::string deep =
        R"({"ok": "1", "o": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_TRUE(AttributionService::ConvertToMap(deep).empty());
}
