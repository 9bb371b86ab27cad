#pragma once
// The one entry point for analytics events and user properties, over the platform's event-analytics
// service. Nothing is sent while CommonData::analyzeCountry is false (InitAnalytics aside). Name rules
// of the forms: the no-property and the string-property forms send names as given; the map form
// lower-cases the event name; the int-property form lower-cases the event and the parameter name.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

ZD_ENUM(PropertyType, int, Once = 0, Replace = 1, Add = 2)

class AnalyticsService;
struct AnalyticsOptions;

using AnalyticsValue = std::variant<std::string, long long, double, bool, std::vector<int>>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

class TrackingSDK : public SingleTon<TrackingSDK> {
public:
    TrackingSDK();
    ~TrackingSDK();

    // Opens the service (its queue in the private data folder, the collector address from the settings)
    // and enables the four automatic events. A second call keeps the open service.
    void InitAnalytics();
    // The same with explicit options (tests: a temporary folder, a loopback collector).
    void InitAnalytics(const AnalyticsOptions& options);

    void SetProperty(const std::string& key, const AnalyticsValue& value, PropertyType propertyType);
    void EventTrack(const std::string& eventName);
    void EventTrack(const std::string& eventName, const std::string& parameter, const std::string& value);
    void EventTrack(const std::string& eventName, const char* parameter, const char* value) {
        EventTrack(eventName, std::string(parameter), std::string(value));
    }
    void EventTrack(const std::string& eventName, const AnalyticsProperties& properties);
    void EventTrack(const std::string& eventName, const std::string& parameter, int value);

    // Frame and focus hooks the launcher forwards to the service.
    void Pump();
    void OnFocusChanged(bool focused);
    void OnQuit();

    AnalyticsService* Service() { return service_.get(); }
    // Closes the service (what it queued stays on the disk).
    void Shutdown();

    // The current UTC date-time as "yyyy-MM-dd HH:mm:ss".
    static std::string UtcNow();
    static std::string ToLower(std::string text);
    // The JSON object text of a property map.
    static std::string ToJson(const AnalyticsProperties& properties);

private:
    bool Gate() const;
    std::unique_ptr<AnalyticsService> service_;
};
