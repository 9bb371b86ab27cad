/*
 * Runs the tracking singleton on a queue folder inside a sandbox and inspects the pending records
 * and stored user properties, so no collector is needed. Each test sets the country flag itself,
 * because the flag lives in another singleton. The end of a process is imitated by
 * SetInstance(nullptr); the next Instance call must then be followed by InitAnalytics on the same
 * folder to pick up what was left there.
 */
#include "frame/CommonData.h"
#include "frame/FrameTestSupport.h"
#include "frame/TrackingSDK.h"
#include "platform/sdk/AnalyticsService.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// The queued records (without the automatic ones) as JSON.
std::vector<nlohmann::json> Sent(TrackingSDK& sdk) {
    std::vector<nlohmann::json> out;
    for (auto& line : sdk.Service()->PendingRecords()) {
        auto j = nlohmann::json::parse(line);
        const std::string text = j.dump();
        // The search covers the whole record text, so a test event that mentions either word in
        // its name, parameters or values would be dropped here too.
        if (text.find("app_start") != std::string::npos || text.find("app_install") != std::string::npos)
            continue;
        out.push_back(j);
    }
    return out;
}
} // namespace

TEST(TrackingSDKTest, TheCountryGateStopsEverything) {
    FrameSandbox box;
    AnalyticsOptions o;
    o.folder = box.root / "analytics";
    auto& sdk = TrackingSDK::Instance();
    sdk.InitAnalytics(o);
    CommonData::Instance().analyzeCountry = false;
    // Counted after InitAnalytics, so records queued by opening the service belong to the baseline
    // and only the two calls below could change the number.
    const auto before = sdk.Service()->PendingCount();
    sdk.EventTrack("zelta_click", "click_name", "color");
    sdk.SetProperty("zelta_total_open", 1LL, PropertyType::Add);
    EXPECT_EQ(sdk.Service()->PendingCount(), before);
}

TEST(TrackingSDKTest, NameRulesOfTheForms) {
    FrameSandbox box;
    AnalyticsOptions o;
    o.folder = box.root / "analytics";
    auto& sdk = TrackingSDK::Instance();
    sdk.InitAnalytics(o);
    CommonData::Instance().analyzeCountry = true;
    // Two literals select the const char* overload, which forwards to the string form.
    sdk.EventTrack("OpenPanel", "PanelName", "StartPanel"); // string form: as given
    sdk.EventTrack("Morva_Privacy");                        // no properties: as given
    sdk.EventTrack("Zelta_Save",
                   AnalyticsProperties{{"Save_ItemID", std::vector<int>{3, 17}}}); // map: event only
    sdk.EventTrack("Zelta_UnlockItem", "Unlock_ItemID", 42); // int form: both lower-cased
    sdk.SetProperty("zelta_total_open", 1LL, PropertyType::Add);
    // Records are joined as compact JSON without spaces, which is why the searches below are
    // written as "key":value. The quotes in each search string pin the whole name and its case.
    const std::string all = [&] {
        std::string s;
        for (auto& j : Sent(sdk))
            s += j.dump() + "\n";
        return s;
    }();
    EXPECT_NE(all.find("\"OpenPanel\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"PanelName\":\"StartPanel\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"Morva_Privacy\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"zelta_save\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"Save_ItemID\":[3,17]"), std::string::npos) << all;
    EXPECT_NE(all.find("\"zelta_unlockitem\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"unlock_itemid\":42"), std::string::npos) << all;
    // User properties are read from the service's own property text rather than from the event
    // records. Adding 1 to a property not set before gives 1.
    EXPECT_NE(sdk.Service()->UserProperties().find("\"zelta_total_open\":1"), std::string::npos);
}

TEST(TrackingSDKTest, EventsSurviveAProcessThatEndsBeforeTheUpload) {
    FrameSandbox box;
    AnalyticsOptions o;
    o.folder = box.root / "analytics";
    o.collectorUrl = "http://127.0.0.1:9/collect"; // nothing listens: nothing is accepted
    CommonData::Instance().analyzeCountry = true;
    TrackingSDK::Instance().InitAnalytics(o);
    TrackingSDK::Instance().EventTrack("zelta_click", "click_name", "save");
    TrackingSDK::SetInstance(nullptr); // the process goes away with the event still queued

    CommonData::Instance().analyzeCountry = true;
    // The same options mean the same folder, so the new service must find the record its
    // predecessor left there.
    TrackingSDK::Instance().InitAnalytics(o);
    bool found = false;
    for (auto& line : TrackingSDK::Instance().Service()->PendingRecords())
        found = found || line.find("\"click_name\":\"save\"") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(TrackingSDKTest, UserPropertyModesAcrossLaunches) {
    FrameSandbox box;
    AnalyticsOptions o;
    o.folder = box.root / "analytics";
    // Both launches share one folder. Once keeps the first stamp (2026-01-01), Replace ends with
    // the second (2026-01-02), and Add sums 1 + 1 to 2.
    for (int launch = 1; launch <= 2; ++launch) {
        CommonData::Instance().analyzeCountry = true;
        auto& sdk = TrackingSDK::Instance();
        sdk.InitAnalytics(o);
        const std::string stamp = "2026-01-0" + std::to_string(launch) + " 10:00:00";
        sdk.SetProperty("zelta_registdate", stamp, PropertyType::Once);
        sdk.SetProperty("zelta_last_quit", stamp, PropertyType::Replace);
        sdk.SetProperty("zelta_total_open", 1LL, PropertyType::Add);
        sdk.SetProperty("zelta_other", 5LL, static_cast<PropertyType>(7)); // not a mode: nothing
        // After a single launch Once and Replace would hold the same stamp, so the modes can be
        // told apart only in the second.
        if (launch == 2) {
            const auto p = nlohmann::json::parse(sdk.Service()->UserProperties());
            EXPECT_EQ(p["zelta_registdate"], "2026-01-01 10:00:00");
            EXPECT_EQ(p["zelta_last_quit"], "2026-01-02 10:00:00");
            EXPECT_EQ(p["zelta_total_open"], 2);
            EXPECT_FALSE(p.contains("zelta_other"));
        }
        // Without this the second InitAnalytics would return early and keep the open service, and
        // nothing would be proved about values kept between launches.
        TrackingSDK::SetInstance(nullptr); // the process ends
    }
}
