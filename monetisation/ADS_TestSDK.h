#pragma once
// The test double of the ad layer (--debug-ads): every ad is "ready" and is simulated by TestAdPanel,
// whose buttons close it early (no reward) or watch it to the end (reward). Tests drive the same two
// outcomes through Finish and CloseEarly, with or without the panel. The interstitial follows the same
// cool-down as the real layer; the unlock-all switch is not looked at.
#include "monetisation/ADS_BaseSDK.h"

class ADS_TestSDK : public ADS_BaseSDK {
public:
    void InitAds() override;
    bool PlayStimulateAds(AdsAction callBack, const std::string& stimulateID) override;
    void PlayInsertAds(AdsAction callBack, const std::string& locate, const std::string& insertID) override;
    void ShowBanner(int pos) override;
    void HideBanner() override;

    // The video or interstitial waiting for its outcome.
    bool RewardPending() const { return static_cast<bool>(tempStimulateAction); }
    bool InsertPending() const { return static_cast<bool>(tempIntersAction); }
    // Shorthands for tests: the pending video watched to the end, or closed early.
    void GrantReward() { Finish(TestADType::Video); }
    void RefuseReward() { CloseEarly(TestADType::Video); }

    // The installed layer when it is the test double, else nullptr.
    static ADS_TestSDK* Installed();

private:
    static void OpenPanel(TestADType type);
};
