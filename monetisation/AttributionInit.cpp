/*
 * Starts install attribution and turns its conversion data into the user property "source". Start
 * prepares the service, Update pumps it each frame, and OnDestroy detaches the listener. Incoming
 * data goes through ConvertToMap and SourceOf before it reaches TrackingSDK. The second listener
 * only writes what it receives to the log.
 */
#include "monetisation/AttributionInit.h"

#include "frame/PrefsData.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/sdk/SdkSettings.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

// service_ is left out on purpose of the copied members: a clone starts without a service and gets
// its own in Start, unless one is set first.
AttributionInit::AttributionInit(const AttributionInit& o)
    : Behaviour(o), ConversionListener(o), devKey(o.devKey), appID(o.appID), isDebug(o.isDebug),
      getConversionData(o.getConversionData) {}

void AttributionInit::RegisterTemplateComponent() {
    TemplateRegistry::RegisterComponent<AttributionInit>("AttributionInit",
                                                         {{"devKey", &AttributionInit::devKey},
                                                          {"appID", &AttributionInit::appID},
                                                          {"isDebug", &AttributionInit::isDebug}});
}

void AttributionInit::Start() {
    // A service given through SetService is kept, and the conversion settings are then not read.
    if (!service_) {
        LocalAttribution::Options options;
        auto& prefs = PrefsData::Instance().prefs();
        options.conversionData = SdkSettings::AttributionConversionData(prefs);
        options.conversionFile = SdkSettings::AttributionConversionFile(prefs);
        service_ = std::make_shared<LocalAttribution>(options);
    }
    service_->SetIsDebug(isDebug);
    // The debug mode and the listener are set before the service starts. A null listener turns
    // conversion reports off.
    service_->Init(devKey, appID, getConversionData ? this : nullptr);
    service_->Start();
}

void AttributionInit::Update() {
    if (service_) service_->Pump();
}

void AttributionInit::OnDestroy() {
    // Init was handed a raw pointer to this object, so a service that lives on would otherwise
    // call into a destroyed listener.
    if (service_) service_->SetListener(nullptr);
}

// "Non-organic" with "FaceBook_Ads" gives "facebook_ads". Without af_status the result is empty,
// even when a media source is present.
std::string AttributionInit::SourceOf(const std::map<std::string, std::string>& conversion) {
    auto status = conversion.find("af_status");
    if (status == conversion.end()) return "";
    if (status->second == "Organic" || Lower(status->second) == "organic") return "organic";
    if (auto media = conversion.find("media_source"); media != conversion.end()) return Lower(media->second);
    return "";
}

void AttributionInit::onConversionDataSuccess(const std::string& conversionData) {
    if (service_) service_->DebugLog("didReceiveConversionData " + conversionData);
    const auto map = AttributionService::ConvertToMap(conversionData);
    // Leaves before the write-once property is used up, so later readable data can still set it. A
    // map with entries but no usable source does go on and writes empty text.
    if (map.empty()) return;
    TrackingSDK::Instance().SetProperty("source", SourceOf(map), PropertyType::Once);
}

void AttributionInit::onConversionDataFail(const std::string& error) {
    if (service_) service_->DebugLog("didReceiveConversionDataWithError " + error);
}

void AttributionInit::onAppOpenAttribution(const std::string& attributionData) {
    if (service_) service_->DebugLog("onAppOpenAttribution " + attributionData);
    (void)AttributionService::ConvertToMap(attributionData);
}

void AttributionInit::onAppOpenAttributionFailure(const std::string& error) {
    if (service_) service_->DebugLog("onAppOpenAttributionFailure " + error);
}

void AttributionTrackingBridge::DebugLog(const std::string& text) {
    // The pointer is not owned: whoever sets it must keep the service alive or reset it to null.
    // Without a service the text goes to the general log.
    if (service_)
        service_->DebugLog(text);
    else
        Log::Info(text);
}
void AttributionTrackingBridge::onConversionDataSuccess(const std::string& d) {
    DebugLog("didReceiveConversionData " + d);
}
void AttributionTrackingBridge::onConversionDataFail(const std::string& e) {
    DebugLog("didReceiveConversionDataWithError " + e);
}
void AttributionTrackingBridge::onAppOpenAttribution(const std::string& d) {
    DebugLog("onAppOpenAttribution " + d);
}
void AttributionTrackingBridge::onAppOpenAttributionFailure(const std::string& e) {
    DebugLog("onAppOpenAttributionFailure " + e);
}
