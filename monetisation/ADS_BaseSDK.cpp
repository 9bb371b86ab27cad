/*
 * Settles the simulated ad when it ends: the pending handler is run or dropped, then the close
 * step resets the shared state and tells AdsController.
 */
#include "monetisation/ADS_BaseSDK.h"

#include "frame/CommonData.h"
#include "frame/FrameGameData.h"
#include "monetisation/AdsController.h"
#include "monetisation/AnalyticsTools.h"

void ADS_BaseSDK::RunOnce(StringAction& slot) {
    if (!slot) return;
    StringAction action = std::move(slot);
    // Emptied before the call, so a handler that leads back here finds nothing to run; a
    // moved-from std::function has no defined content.
    slot = nullptr;
    action("");
}

void ADS_BaseSDK::Finish(TestADType type) {
    if (type == TestADType::Insert) {
        RunOnce(tempIntersAction);
        onInterstitialClose();
    } else if (type == TestADType::Video) {
        // The handler comes before the close, because onVideoClose clears the `stimulateID` that
        // the handler may still read.
        RunOnce(tempStimulateAction);
        onVideoClose();
    }
}

void ADS_BaseSDK::CloseEarly(TestADType type) {
    if (type == TestADType::Insert) {
        tempIntersAction = nullptr;
        onInterstitialClose();
    } else if (type == TestADType::Video) {
        tempStimulateAction = nullptr;
        onVideoClose();
    }
}

void ADS_BaseSDK::onVideoClose() {
    AdsController::Instance().OnCloseRewardVideo();
    videoCall = nullptr;
    stimulateID.clear();
}

void ADS_BaseSDK::onInterstitialClose() {
    CommonData::Instance().insertTimer = 0;
    CommonData::Instance().canPlayInsert = false;
    AdsController::Instance().OnCloseInterVideo();
    AnalyticsTools::Instance().EventDetailInsertADTrack(AnalyticsTools::Instance().m_detailInsertScene);
    InsertCall = nullptr;
}

bool ADS_BaseSDK::canPlayInsert() const {
    return !QelGameData::Instance().UnlockAllInsertAds();
}
