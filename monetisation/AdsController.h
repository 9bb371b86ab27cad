#pragma once
// The ad facade: holds the one installed ad layer for the life of the process and tells the Android
// side through the Java bridge ("PlayintAds") while an ad plays.
//
// Callers use AdsController::AdsInstance(), which is never empty: before Init (and in tests that install
// nothing) it answers with a layer that shows nothing, grants nothing and returns false, so a screen
// never needs to check for ads. The bridge hears true when an ad starts and false once when it ends:
// a false without a true before it is not sent, so the two always pair up.
#include "frame/SingleTon.h"

#include <memory>
#include <string>

class IAds;

class AdsController : public SingleTon<AdsController> {
public:
    AdsController();
    ~AdsController();

    // The installed ad layer, or the empty one while none is installed.
    static IAds& AdsInstance();
    // The installed layer itself (nullptr before Init).
    IAds* Installed() const { return adsInstance_.get(); }

    // Installs `adsCommon` and starts it (InitAds). A second Init is ignored and `adsCommon` dropped.
    void Init(std::unique_ptr<IAds> adsCommon);

    // Sends the playing flag to the Java bridge (see the pairing rule above).
    void PlayingAds(bool isPlay);
    bool IsPlayingAds() const { return playing_; }
    void OnCloseRewardVideo();
    void OnCloseInterVideo();
    // A reward was granted: the ad layer's interstitial timer restarts.
    void PlaySucceed(const std::string& stimulateID);
    // The rewarded video is not ready: toast 10027 tells the user to try again later.
    void ShowLoading(const std::string& stimulateID);
    void StartPlayStimulate(const std::string&) {}
    void PlayInsertSucceed() {}
    void OnClickRewardVideo() {}

    // The launcher's unlock-all switch (false without a launcher).
    static bool UnlockAll();

    // Set by Init: the bridge class is reached from then on. The bridge itself is looked up at each
    // call, since tests may install another one at any time.
    bool javaClass = false;

private:
    std::unique_ptr<IAds> adsInstance_;
    bool playing_ = false;
};
