#pragma once
// The per-build settings of the mediation adapter: the application key and the three ad unit ids (32
// upper-case hexadecimal characters each; none is built in), and the service's timings. Each comes from
// an environment variable first, then the preferences; a value that cannot be read is logged and left
// at its default (an id then stays empty and its unit is refused by the service).
//   ZD_AD_APP_KEY / "AdAppKey"               ZD_AD_REWARDED_UNIT / "AdRewardedUnit"
//   ZD_AD_INTERSTITIAL_UNIT / "AdInterstitialUnit"   ZD_AD_BANNER_UNIT / "AdBannerUnit"
//   ZD_AD_SEED / "AdSeed"   ZD_AD_FILL_RATE / "AdFillRate"   ZD_AD_LOAD_SECONDS / "AdLoadSeconds"
//   ZD_AD_VIDEO_SECONDS / "AdVideoSeconds"
#include "platform/sdk/AdMediation.h"

#include <string>

struct AdsSettings {
    std::string appKey;
    std::string rewardID;
    std::string InterstitialID;
    std::string NatBannerID;
    AdMediationOptions service;

    static AdsSettings Load();
};
