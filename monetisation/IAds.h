#pragma once
// What the app asks of an ad layer: rewarded videos, interstitials and the banner. Two implementations
// exist, the mediation adapter (ADS_Mediation) and the test double (ADS_TestSDK); callers reach the one
// installed through AdsController::AdsInstance(). Main thread only.
#include <functional>
#include <string>

// A caller's callback: runs only when a rewarded video grants its reward, or when a shown interstitial
// closes; never for an ad that was refused or could not be shown.
using AdsAction = std::function<void()>;

class IAds {
public:
    virtual ~IAds() = default;

    // Starts the ad service; called once, by AdsController::Init.
    virtual void InitAds() = 0;
    // Shows a rewarded video for the placement `stimulateID` ("rwd_dress", "rwd_random"). `callBack`
    // runs once, when the reward is granted (at once while every part is unlocked). True when a video
    // started or the reward was granted.
    virtual bool PlayStimulateAds(AdsAction callBack, const std::string& stimulateID) = 0;
    // Offers an interstitial for the placement `insertID` ("save", "type", "photo1"); `locate` names the
    // calling screen and is not used. Callers carry on at once; the cool-down may refuse it silently.
    virtual void PlayInsertAds(AdsAction callBack, const std::string& locate,
                               const std::string& insertID) = 0;
    // 1 shows the banner at the top of the screen, any other value at the bottom.
    virtual void ShowBanner(int pos) = 0;
    virtual void HideBanner() = 0;
    virtual void JumpToPrivacyPolicyView() {}
    virtual void JumpToUserAgreementView() {}
};
