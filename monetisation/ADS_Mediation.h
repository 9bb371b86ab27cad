#pragma once
// The ad layer over the mediation service (platform/sdk/AdMediation.h): loads the three ad units,
// requests the first rewarded video after 5 s and the first interstitial after 10 s (the service
// reloads them from then on), and shows rewarded videos, interstitials under the cool-down of GameData,
// and the native banner. The service is pumped on the game clock; its shown ads and banner are drawn by
// MediationAdPanel on the ad layer, opened here whenever the service has something on the screen.
//
// Every handler of a caller runs at most once: the reward handler and the interstitial's close handler
// unsubscribe themselves when they run. The bridge hears that the ad stopped playing when a rewarded
// video is rewarded, closed without its reward or fails to play, and when an interstitial closes.
#include "monetisation/AdsSettings.h"
#include "monetisation/IAds.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

class Tween;

class ADS_Mediation : public IAds {
public:
    ADS_Mediation(AdsSettings settings, std::shared_ptr<AdMediationService> service = {});
    ~ADS_Mediation() override;

    // Subscription ids of the two handlers in flight (0: none).
    int tempStimulateAction = 0;
    int tempIntersAction = 0;
    bool isAutoShow = false;
    std::string appKey, rewardID, InterstitialID, NatBannerID;
    bool isFirst = true;

    void InitAds() override;
    bool PlayStimulateAds(AdsAction callBack, const std::string& stimulateID) override;
    void PlayInsertAds(AdsAction callBack, const std::string& locate, const std::string& insertID) override;
    void ShowBanner(int pos) override;
    void HideBanner() override;

    AdMediationService& Service() { return *service_; }
    // Pumps the service to the clock's time and opens the ad panel when something is to be shown.
    void Tick();

    // The installed layer when it is this adapter, else nullptr.
    static ADS_Mediation* Installed();
    static constexpr const char* PanelName = "MediationAdPanel";

private:
    void ClearStimulate();
    void ClearInters();

    std::shared_ptr<AdMediationService> service_;
    std::vector<std::unique_ptr<Tween>> timers_;
    bool panelWarned_ = false;
    int refusedShows_ = 0; // rewarded shows refused at the call, whose failure report is still to come
};
