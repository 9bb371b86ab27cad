/*
 * Lets the facade own and start an analytics service without knowing its type; InitAnalytics is
 * called at installation, before any event is forwarded.
 */
#pragma once
// A second-tier analytics service behind the facade AnalyticsController.
#include "frame/TrackingSDK.h"

#include <string>

class IAnalytics {
public:
    // Virtual because the facade deletes the service through a unique_ptr to this interface.
    virtual ~IAnalytics() = default;
    virtual void InitAnalytics() = 0;
    virtual void SetProperty(const std::string& key, const AnalyticsValue& value,
                             PropertyType propertyType) = 0;
    virtual void EventTrack(const std::string& eventName) = 0;
    virtual void EventTrack(const std::string& eventName, const std::string& parameter,
                            const std::string& value) = 0;
};
