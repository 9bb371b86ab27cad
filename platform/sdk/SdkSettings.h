#pragma once
// Where the outside services find their per-build settings on the desktop: an environment variable
// first (for runs and tests), then the app's preferences.
//   collector address       ZD_ANALYTICS_URL        / preference "AnalyticsCollectorUrl"
//   collector API key       ZD_ANALYTICS_KEY        / preference "AnalyticsApiKey"
//   conversion data (JSON)  ZD_ATTRIBUTION_DATA     / preference "AttributionConversionData"
//   conversion data file    ZD_ATTRIBUTION_FILE     / preference "AttributionConversionFile"
#include <string>

class Prefs;

namespace SdkSettings {
std::string AnalyticsCollectorUrl(const Prefs& prefs);
std::string AnalyticsApiKey(const Prefs& prefs);
std::string AttributionConversionData(const Prefs& prefs);
std::string AttributionConversionFile(const Prefs& prefs);
} // namespace SdkSettings
