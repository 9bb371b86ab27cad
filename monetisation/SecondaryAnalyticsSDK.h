#pragma once
// The adapter over the second analytics service (the platform's, which logs its events on the desktop).
#include "monetisation/IAnalytics.h"

#include <memory>

class SecondaryAnalytics;

class SecondaryAnalyticsSDK : public IAnalytics {
public:
    // Without a service given, the platform's logging one.
    explicit SecondaryAnalyticsSDK(std::shared_ptr<SecondaryAnalytics> service = {});
    ~SecondaryAnalyticsSDK() override;

    void InitAnalytics() override;
    void SetProperty(const std::string&, const AnalyticsValue&, PropertyType) override {}
    void EventTrack(const std::string& eventName) override;
    void EventTrack(const std::string& eventName, const std::string& parameter,
                    const std::string& value) override;

    SecondaryAnalytics& service() { return *service_; }

private:
    std::shared_ptr<SecondaryAnalytics> service_;
};
