/*
 * Shows rewarded videos, interstitials and the native banner through the mediation service.
 * InitAds loads the units and adds the standing listeners, and Tick then drives the service. Each
 * play call adds a one-shot listener for its own caller and keeps the subscription id, so that the
 * listener can be removed when the ad ends, is refused or is replaced. AdsController hears when an
 * ad starts and stops, GameData holds the wait between interstitials, and TrackingSDK gets the
 * outcome of a request.
 */
#include "monetisation/ADS_Mediation.h"

#include "frame/GameData.h"
#include "frame/GardenTools.h"
#include "frame/PanelController.h"
#include "frame/Tools.h"
#include "frame/TrackingSDK.h"
#include "monetisation/AdsController.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Tween.h"

// A service passed in is shared with the caller, who can then drive and inspect it. Otherwise one
// is built from settings.service, which the moves before it leave untouched.
ADS_Mediation::ADS_Mediation(AdsSettings settings, std::shared_ptr<AdMediationService> service)
    : appKey(std::move(settings.appKey)), rewardID(std::move(settings.rewardID)),
      InterstitialID(std::move(settings.InterstitialID)), NatBannerID(std::move(settings.NatBannerID)),
      service_(service ? std::move(service) : std::make_shared<AdMediationService>(settings.service)) {}

ADS_Mediation::~ADS_Mediation() {
    // The timers' callbacks hold `this`, so they must stop before the object is gone.
    for (auto& t : timers_)
        t->Kill();
}

ADS_Mediation* ADS_Mediation::Installed() {
    return dynamic_cast<ADS_Mediation*>(AdsController::Instance().Installed());
}

void ADS_Mediation::InitAds() {
    AdMediationService& s = *service_;
    // A unit without an id was reported by the settings; its ads are simply not offered.
    if (!rewardID.empty()) s.LoadRewardedVideoAdapters(rewardID);
    if (!InterstitialID.empty()) s.LoadInterstitialAdapters(InterstitialID);
    if (!NatBannerID.empty()) s.LoadNativeAdapters(NatBannerID);
    // The delayed requests and the pump are kept in `timers_` so that the destructor can stop
    // them.
    GardenTools& tools = GardenTools::Instance();
    if (!rewardID.empty())
        timers_.push_back(std::make_unique<Tween>(
            tools.RepeatInterval(1, 5, [this] { service_->RequestRewardedVideo(rewardID, true); })));
    if (!InterstitialID.empty())
        timers_.push_back(std::make_unique<Tween>(
            tools.RepeatInterval(1, 10, [this] { service_->RequestInterstitial(InterstitialID, true); })));
    // The service's clock is the game clock, so tests step it by hand.
    timers_.push_back(
        std::make_unique<Tween>(Tools::Instance().RepeatInterval(false, -1, 0.05f, [this] { Tick(); })));

    s.OnNativeBannerLoaded([this](const std::string&, float) {
        // The service reports a banner as loaded again after a refresh, so the last wish of the
        // app decides here; otherwise a hidden banner could come back.
        if (isAutoShow)
            ShowBanner(1);
        else
            HideBanner();
    });
    // Stays subscribed for every reward, beside the one-shot handler of PlayStimulateAds. It makes
    // the next interstitial wait 90 s, against the 60 s that follow an interstitial request.
    s.OnRewardedVideoRewarded([](const std::string&) {
        AdsController::Instance().OnCloseRewardVideo();
        GameData::Instance().insertCanShow = false;
        GameData::Instance().insertTime = 90;
    });
    // Ends the playing state only; the caller's callback has a subscription of its own, made in
    // PlayInsertAds.
    s.OnInterstitialClosed([](const std::string&) { AdsController::Instance().OnCloseInterVideo(); });
    // A video that ends without its reward also ends the playing state, and its reward handler goes.
    s.OnRewardedVideoClosed([this](const std::string&) {
        AdsController::Instance().OnCloseRewardVideo();
        // After a reward the handler has already removed itself, and this does nothing. After an
        // early close it keeps the old callback from answering the next video's reward.
        ClearStimulate();
    });
    s.OnRewardedVideoPlayFailed([this](const std::string& id) {
        Log::Warning("ads: the rewarded video " + id + " failed to play");
        // A show refused at the call was settled there; its late report must not end a newer video.
        if (refusedShows_ > 0) {
            --refusedShows_;
            return;
        }
        AdsController::Instance().OnCloseRewardVideo();
        ClearStimulate();
    });
    s.OnRewardedVideoImpression([](const std::string&) {});
    s.OnInterstitialImpression([](const std::string&) {});
    s.OnNativeImpression([](const std::string&) {});
}

void ADS_Mediation::Tick() {
    // Pumped first, so the check below sees an ad or banner that appeared in this very tick.
    service_->Pump(Clock::Current().timeAsDouble());
    const bool onScreen = service_->Shown() || service_->VisibleBanner();
    PanelController& panels = PanelController::Instance();
    if (onScreen && !panels.Get(PanelName)) {
        try {
            panels.Open(PanelName);
        } catch (const PanelError& e) {
            // Opening is tried again at every tick, 20 times a second, so the warning is given
            // once only.
            if (!panelWarned_) Log::Warning(std::string("ads: the ad panel cannot open: ") + e.what());
            panelWarned_ = true;
        }
    }
}

void ADS_Mediation::ClearStimulate() {
    // An id of 0 means no subscription, so clearing twice does no harm.
    if (tempStimulateAction) service_->Unsubscribe(tempStimulateAction);
    tempStimulateAction = 0;
}

void ADS_Mediation::ClearInters() {
    if (tempIntersAction) service_->Unsubscribe(tempIntersAction);
    tempIntersAction = 0;
}

void ADS_Mediation::PlayInsertAds(AdsAction callBack, const std::string&, const std::string& insertID) {
    GameData& game = GameData::Instance();
    // A request refused here leaves everything as it was: the wait, the handler of an earlier ad
    // and the tracking.
    if (!game.insertCanShow || AdsController::UnlockAll()) return;
    // The wait starts before the service is asked, so a request that finds no ad uses up its
    // minute too.
    game.insertCanShow = false;
    game.insertTime = 60;
    ClearInters();
    int state = 0;
    if (service_->IsInterstitialReady(InterstitialID)) {
        // Subscribed before the show, so the handler is in place whenever the close is reported.
        tempIntersAction =
            service_->OnInterstitialClosed([this, callBack = std::move(callBack)](const std::string&) {
                // The copy keeps the callback at hand once the subscription that holds it has
                // ended.
                AdsAction call = callBack;
                ClearInters(); // runs once
                if (call) call();
            });
        if (service_->ShowInterstitial(InterstitialID, insertID)) {
            // Announced only once the service has accepted the show, so a refused one never starts
            // the playing state.
            AdsController::Instance().PlayingAds(true);
            TrackingSDK::Instance().SetProperty("zelta_total_show_insert", 1LL, PropertyType::Add);
            state = 1;
        } else {
            // Left in place, this handler would run the callback when some later interstitial
            // closes.
            ClearInters();
        }
    }
    // Sent for each request that passed the first check: state 1 when the ad was shown, 0 when
    // none was ready or the show was refused.
    TrackingSDK::Instance().EventTrack(
        "zelta_adimp",
        AnalyticsProperties{{"adim_mode", insertID}, {"adim_state", static_cast<long long>(state)}});
}

// True means that the reward was granted at once or that a video is now showing; false means that
// no video started and the callback will not run.
bool ADS_Mediation::PlayStimulateAds(AdsAction callBack, const std::string& stimulateID) {
    if (AdsController::UnlockAll()) {
        // With everything unlocked the reward is given inside this call, and no ad event is
        // tracked.
        if (callBack) callBack();
        AdsController::Instance().StartPlayStimulate(stimulateID);
        AdsController::Instance().PlaySucceed(stimulateID);
        return true;
    }
    ClearStimulate();
    // Shared by the two ways to fail, no video ready and a refused show. It returns false so that
    // the caller can return its result directly.
    auto notReady = [&stimulateID] {
        TrackingSDK::Instance().EventTrack(
            "zelta_rwdimp", AnalyticsProperties{{"rwdimp_mode", stimulateID}, {"rwdimp_state", 0LL}});
        AdsController::Instance().ShowLoading(stimulateID);
        return false;
    };
    if (!service_->IsRewardedVideoReady(rewardID)) return notReady();
    AdsController::Instance().StartPlayStimulate(stimulateID);
    // The id is captured by value, because the reward arrives long after this call and its
    // reference parameter have ended.
    tempStimulateAction = service_->OnRewardedVideoRewarded(
        [this, callBack = std::move(callBack), stimulateID](const std::string&) {
            AdsAction call = callBack;
            ClearStimulate(); // a repeated reward event never grants twice
            AdsController::Instance().PlaySucceed(stimulateID);
            if (call) call();
        });
    if (!service_->ShowRewardedVideo(rewardID, stimulateID)) {
        // For example, one refusal makes this 1; the failure report that follows brings it back to
        // 0 and touches nothing else.
        ++refusedShows_;
        ClearStimulate();
        return notReady();
    }
    AdsController::Instance().PlayingAds(true);
    TrackingSDK::Instance().SetProperty("zelta_total_show_rewards", 1LL, PropertyType::Add);
    TrackingSDK::Instance().EventTrack(
        "zelta_rwdimp", AnalyticsProperties{{"rwdimp_mode", stimulateID}, {"rwdimp_state", 1LL}});
    return true;
}

void ADS_Mediation::ShowBanner(int pos) {
    // Set first, so that the loaded report, which may come later, shows the banner instead of
    // hiding it.
    isAutoShow = true;
    if (isFirst) {
        service_->SetNativeBannerSize(NatBannerID, -1, 50);
        // `pos` counts only at creation, where 1 puts the banner at the top. Later calls just make
        // the existing banner visible where it is.
        if (!service_->CreateNativeBanner(NatBannerID, pos == 1, "", "native_banner_ad_unit"))
            Log::Warning("ads: the native banner could not be created");
        isFirst = false;
    } else {
        service_->SetNativeBannerVisible(NatBannerID, true);
    }
}

void ADS_Mediation::HideBanner() {
    isAutoShow = false;
    service_->SetNativeBannerVisible(NatBannerID, false);
}
