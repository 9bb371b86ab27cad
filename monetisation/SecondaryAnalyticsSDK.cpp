/*
 * Passes analytics calls on to a service that the constructor makes sure is there, so the methods
 * use it without a null check.
 */
#include "monetisation/SecondaryAnalyticsSDK.h"

#include "platform/sdk/SecondaryAnalytics.h"

SecondaryAnalyticsSDK::SecondaryAnalyticsSDK(std::shared_ptr<SecondaryAnalytics> service)
    : service_(service ? std::move(service) : std::make_shared<LoggingSecondaryAnalytics>()) {}
SecondaryAnalyticsSDK::~SecondaryAnalyticsSDK() = default;

void SecondaryAnalyticsSDK::InitAnalytics() {
    // Until this runs, the adapter has not asked the service to collect.
    service_->SetCollectionEnabled(true);
}
void SecondaryAnalyticsSDK::EventTrack(const std::string& eventName) {
    service_->LogEvent(eventName);
}
void SecondaryAnalyticsSDK::EventTrack(const std::string& eventName, const std::string& parameter,
                                       const std::string& value) {
    service_->LogEvent(eventName, parameter, value);
}
