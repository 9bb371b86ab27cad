/*
 * Turns event and property calls into JSON text for a service object that exists from
 * InitAnalytics until Shutdown. Recording calls and the focus and quit hooks pass through Gate,
 * which reads the country flag afresh each time, so a change of the flag takes effect with the
 * next call. Calls made before InitAnalytics are dropped silently, not kept for later.
 */
#include "frame/TrackingSDK.h"

#include "frame/CommonData.h"
#include "frame/PrefsData.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/storage/AppFolders.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <nlohmann/json.hpp>

TrackingSDK::TrackingSDK() = default;
// Defined here, where AnalyticsService is a complete type: the header only forward-declares it,
// and unique_ptr cannot delete an incomplete type.
TrackingSDK::~TrackingSDK() = default;

std::string TrackingSDK::ToLower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string TrackingSDK::UtcNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::string TrackingSDK::ToJson(const AnalyticsProperties& properties) {
    nlohmann::json o = nlohmann::json::object();
    // The visit stores whichever alternative the variant holds, so types survive into the JSON:
    // 42LL becomes 42, a string is quoted, and a vector {3, 17} becomes [3,17].
    for (const auto& [k, v] : properties)
        std::visit([&o, &k = k](const auto& x) { o[k] = x; }, v);
    // Strings must be valid UTF-8, because dump throws on other bytes.
    return o.dump();
}

bool TrackingSDK::Gate() const {
    return CommonData::Instance().analyzeCountry && service_;
}

void TrackingSDK::InitAnalytics() {
    AnalyticsOptions options;
    options.folder = AppFolders::DataFolder() / "analytics";
    options.collectorUrl = SdkSettings::AnalyticsCollectorUrl(PrefsData::Instance().prefs());
    options.apiKey = SdkSettings::AnalyticsApiKey(PrefsData::Instance().prefs());
    InitAnalytics(options);
}

void TrackingSDK::InitAnalytics(const AnalyticsOptions& options) {
    // The new options are ignored while a service is open; call Shutdown first to switch folder or
    // collector.
    if (service_) return;
    service_ = std::make_unique<AnalyticsService>(options);
    service_->EnableAutoTrack(AutoTrackEvents::All);
}

void TrackingSDK::SetProperty(const std::string& key, const AnalyticsValue& value,
                              PropertyType propertyType) {
    if (!Gate()) return;
    const std::string json = ToJson({{key, value}});
    switch (propertyType) {
    case PropertyType::Once:
        service_->UserSetOnce(json);
        break;
    case PropertyType::Replace:
        service_->UserSet(json);
        break;
    case PropertyType::Add:
        service_->UserAdd(json);
        break;
    // A value cast from outside the enum ends here and sends nothing.
    default:
        break;
    }
}

void TrackingSDK::EventTrack(const std::string& eventName) {
    if (Gate()) service_->Track(eventName);
}

void TrackingSDK::EventTrack(const std::string& eventName, const std::string& parameter,
                             const std::string& value) {
    if (Gate()) service_->Track(eventName, ToJson({{parameter, value}}));
}

void TrackingSDK::EventTrack(const std::string& eventName, const AnalyticsProperties& properties) {
    if (Gate()) service_->Track(ToLower(eventName), ToJson(properties));
}

void TrackingSDK::EventTrack(const std::string& eventName, const std::string& parameter, int value) {
    if (Gate())
        service_->Track(ToLower(eventName), ToJson({{ToLower(parameter), static_cast<long long>(value)}}));
}

void TrackingSDK::Pump() {
    // Needs only an open service, so pumping goes on while the country flag is false.
    if (service_) service_->Pump();
}

void TrackingSDK::OnFocusChanged(bool focused) {
    if (Gate()) service_->OnFocusChanged(focused);
}

void TrackingSDK::OnQuit() {
    if (Gate()) service_->OnQuit();
}

void TrackingSDK::Shutdown() {
    // With the pointer null, Gate fails and InitAnalytics can open a service again.
    service_.reset();
}
