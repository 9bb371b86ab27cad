/*
 * Looks up each setting by one shared rule, on every call and without caching, so a changed
 * variable or preference shows at the next call.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/storage/Prefs.h"

#include <cstdlib>

namespace {
std::string Setting(const char* env, const Prefs& prefs, const char* key) {
    // A variable set to the empty text counts as unset, and the preference is used.
    if (const char* v = std::getenv(env); v && *v) return v;
    return prefs.GetString(key, "");
}
} // namespace

namespace SdkSettings {
std::string AnalyticsCollectorUrl(const Prefs& prefs) {
    return Setting("ZD_ANALYTICS_URL", prefs, "AnalyticsCollectorUrl");
}
std::string AnalyticsApiKey(const Prefs& prefs) {
    return Setting("ZD_ANALYTICS_KEY", prefs, "AnalyticsApiKey");
}
std::string AttributionConversionData(const Prefs& prefs) {
    return Setting("ZD_ATTRIBUTION_DATA", prefs, "AttributionConversionData");
}
std::string AttributionConversionFile(const Prefs& prefs) {
    return Setting("ZD_ATTRIBUTION_FILE", prefs, "AttributionConversionFile");
}
} // namespace SdkSettings
