#pragma once
// The second analytics service: plain events with at most one text parameter. On the desktop the
// events are written to the log while collection is on.
#include <string_view>

class SecondaryAnalytics {
public:
    virtual ~SecondaryAnalytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, std::string_view parameter, std::string_view value) = 0;
};

class LoggingSecondaryAnalytics final : public SecondaryAnalytics {
public:
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, std::string_view parameter, std::string_view value) override;
    bool CollectionEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};
