#pragma once
// Ad counters and switches in the preferences. The two counters are read once and then served from a
// field (-1 means not read yet); the switches are read through on every access.
#include "frame/SingleTon.h"

class AdsPrefsData {
public:
    int IntsertAdsNum();
    void SetIntsertAdsNum(int value);
    int StimulateAdsNum();
    void SetStimulateAdsNum(int value);
    bool UnlockAllBannerAds();
    void SetUnlockAllBannerAds(bool value);
    bool UnlockAllInsertAds();
    void SetUnlockAllInsertAds(bool value);
    bool UnlockAllStimulateAds();
    void SetUnlockAllStimulateAds(bool value);
    int StimulateAdsRequireNum();
    void SetStimulateAdsRequireNum(int value);
    int IntsertAdsRequireNum();
    void SetIntsertAdsRequireNum(int value);

private:
    int intsertAdsNum_ = -1;
    int stimulateAdsNum_ = -1;
};

// The framework's view; `isInit` turns true once the dress catalogue has initialised.
class FrameGameData : public AdsPrefsData, public SingleTon<FrameGameData> {
public:
    bool isInit = false;
};

// The view the ad layer uses.
class QelGameData : public AdsPrefsData, public SingleTon<QelGameData> {};
