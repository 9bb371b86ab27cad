/*
 * Builds the ad settings by reading each value as text, checking it and falling back to a default.
 * Ids and numbers share one lookup, and a bad value is logged and skipped, so Load always returns
 * a complete structure.
 */
#include "monetisation/AdsSettings.h"

#include "frame/PrefsData.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <random>

namespace {
std::string Setting(const char* env, const char* pref) {
    // A variable that is set but empty still wins over the preference, and the callers then treat
    // the setting as absent.
    if (const char* v = std::getenv(env)) return v;
    return PrefsData::Instance().GetString(pref, "");
}

// Reads a number setting into `out` when it is set and valid.
void Number(const char* env, const char* pref, double lo, double hi, double& out) {
    const std::string text = Setting(env, pref);
    if (text.empty()) return;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Rejects text without a number, trailing characters such as "0.5x", and values out of range.
    // The range test is negated as a whole so that NaN, which fails every comparison, is rejected
    // too.
    if (end == text.c_str() || *end != '\0' || !(v >= lo && v <= hi)) {
        Log::Error(std::string("ad settings: ") + env + " / " + pref + " = \"" + text +
                   "\" is not a number in [" + std::to_string(lo) + ", " + std::to_string(hi) +
                   "]; the default stays");
        return;
    }
    out = v;
}

std::string UnitId(const char* env, const char* pref) {
    std::string id = Setting(env, pref);
    if (!id.empty() && !AdMediationService::IsValidUnitId(id)) {
        Log::Error(std::string("ad settings: ") + env + " / " + pref +
                   " is not 32 upper-case hexadecimal characters; that ad unit stays off");
        id.clear();
    }
    return id;
}
} // namespace

AdsSettings AdsSettings::Load() {
    AdsSettings s;
    s.appKey = UnitId("ZD_AD_APP_KEY", "AdAppKey");
    s.rewardID = UnitId("ZD_AD_REWARDED_UNIT", "AdRewardedUnit");
    s.InterstitialID = UnitId("ZD_AD_INTERSTITIAL_UNIT", "AdInterstitialUnit");
    s.NatBannerID = UnitId("ZD_AD_BANNER_UNIT", "AdBannerUnit");
    if (s.rewardID.empty() || s.InterstitialID.empty() || s.NatBannerID.empty())
        Log::Warning(
            "ad settings: some ad unit ids are not set (ZD_AD_REWARDED_UNIT, ZD_AD_INTERSTITIAL_UNIT, "
            "ZD_AD_BANNER_UNIT); those ads are not shown");
    // The random default, 0 to 999999, applies only when no valid seed is set. A double holds
    // every 32-bit integer exactly.
    double seed = static_cast<double>(std::random_device{}() % 1000000);
    Number("ZD_AD_SEED", "AdSeed", 0, 4294967295.0, seed);
    s.service.seed = static_cast<std::uint32_t>(seed);
    Number("ZD_AD_FILL_RATE", "AdFillRate", 0, 1, s.service.fillRate);
    // -1 lies outside the accepted range, so it marks "not set". A setting of 3 makes minimum and
    // maximum both 3, a fixed load time.
    double load = -1;
    Number("ZD_AD_LOAD_SECONDS", "AdLoadSeconds", 0, 600, load);
    if (load >= 0) s.service.loadSecondsMin = s.service.loadSecondsMax = load;
    Number("ZD_AD_VIDEO_SECONDS", "AdVideoSeconds", 0.1, 600, s.service.videoSeconds);
    return s;
}
