#pragma once
// Base of the simulated ad layer: the state of the ad now on the screen (its pending callbacks and
// placement) and what happens when it closes. The simulation's handlers each run at most once: a
// handler is cleared before it runs, so a repeated finish can never grant twice.
#include "frame/EnumName.h"
#include "monetisation/IAds.h"

#include <functional>
#include <string>

ZD_ENUM(TestADType, int, Video = 0, Insert = 1, Banner = 2)

class ADS_BaseSDK : public IAds {
public:
    using StringAction = std::function<void(const std::string&)>;

    StringAction tempStimulateAction;
    StringAction tempIntersAction;
    AdsAction InsertCall;
    AdsAction videoCall;
    std::string stimulateID;

    void InitAds() override {}
    bool PlayStimulateAds(AdsAction, const std::string&) override { return false; }
    void PlayInsertAds(AdsAction, const std::string&, const std::string&) override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}

    // The simulated ad of that kind was watched to the end: its handler runs (the reward of a video, the
    // completion of an interstitial), then the ad closes. Nothing happens when none is pending.
    void Finish(TestADType type);
    // The simulated ad was closed early: it closes without its handler, so a video grants nothing.
    void CloseEarly(TestADType type);

    void onVideoClose();
    void onInterstitialClose();

    // The negation of the preference "UnlockAllInsertAds" (nothing in the app asks).
    bool canPlayInsert() const;

protected:
    // Runs and clears the handler in `slot`.
    static void RunOnce(StringAction& slot);
};
