/*
 * Writes events to the log as single lines, and only while enabled_ is set; it starts out false,
 * so events before SetCollectionEnabled(true) are dropped, not kept.
 */
#include "platform/sdk/SecondaryAnalytics.h"

#include "platform/core/Log.h"

#include <string>

void LoggingSecondaryAnalytics::LogEvent(std::string_view eventName) {
    if (enabled_) Log::Info("second analytics: " + std::string(eventName));
}

void LoggingSecondaryAnalytics::LogEvent(std::string_view eventName, std::string_view parameter,
                                         std::string_view value) {
    if (enabled_)
        Log::Info("second analytics: " + std::string(eventName) + " " + std::string(parameter) + "=" +
                  std::string(value));
}
