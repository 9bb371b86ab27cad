/*
 * Simulates the ads with a test panel instead of a real service. A play call stores the caller's
 * callback and a one-shot handler around it, announces the start and opens the panel. Finish in
 * the base class later runs that handler, while CloseEarly drops it.
 */
#include "monetisation/ADS_TestSDK.h"

#include "frame/CommonData.h"
#include "frame/EventCenter.h"
#include "frame/FrameEventType.h"
#include "frame/FrameGameData.h"
#include "frame/GameData.h"
#include "frame/PanelController.h"
#include "monetisation/ADSTools.h"
#include "monetisation/AdsController.h"
#include "platform/core/Log.h"

ADS_TestSDK* ADS_TestSDK::Installed() {
    return dynamic_cast<ADS_TestSDK*>(AdsController::Instance().Installed());
}

void ADS_TestSDK::InitAds() {
    ADSTools::Instance().initTimer();
}

void ADS_TestSDK::OpenPanel(TestADType type) {
    // Without a panel stage (unit tests) the ad is still pending and Finish/CloseEarly settle it.
    try {
        PanelController::Instance().Open("TestAdPanel", {type});
    } catch (const PanelError& e) {
        Log::Warning(std::string("test ads: the test ad panel cannot open: ") + e.what());
    }
}

void ADS_TestSDK::PlayInsertAds(AdsAction callBack, const std::string&, const std::string&) {
    CommonData& common = CommonData::Instance();
    // Done before the cool-down check, so a refused request also clears the flag.
    if (common.insertrequire) common.insertrequire = false;
    // A request the cool-down refuses leaves the interstitial on the screen (if any) as it is, as the
    // mediation layer does: it must not take over that ad's callback.
    GameData& game = GameData::Instance();
    if (!game.insertCanShow) return;
    InsertCall = std::move(callBack);
    tempIntersAction = nullptr;
    game.insertCanShow = false;
    game.insertTime = 60;
    // Reads `InsertCall` when it runs, not now; taking the callback out of the member first keeps
    // it from running twice.
    tempIntersAction = [this](const std::string&) {
        AdsAction call = std::move(InsertCall);
        InsertCall = nullptr;
        if (call) call();
    };
    AdsController::Instance().PlayingAds(true);
    OpenPanel(TestADType::Insert);
}

bool ADS_TestSDK::PlayStimulateAds(AdsAction callBack, const std::string& id) {
    videoCall = std::move(callBack);
    // Kept as a member because the handler needs it later; the base class clears it only after the
    // handler has run.
    stimulateID = id;
    CommonData& common = CommonData::Instance();
    if (common.adsrequire) common.insertrequire = false;
    tempStimulateAction = nullptr;
    GameData::Instance().insertTime = 90;
    tempStimulateAction = [this](const std::string&) {
        CommonData::Instance().insertTimer = 0;
        CommonData::Instance().canPlayInsert = false;
        AdsController::Instance().PlaySucceed(stimulateID);
        AdsAction call = std::move(videoCall);
        videoCall = nullptr;
        if (call) call();
    };
    QelGameData& prefs = QelGameData::Instance();
    // Counts videos started, so one closed early is included.
    prefs.SetStimulateAdsNum(prefs.StimulateAdsNum() + 1);
    AdsController::Instance().PlayingAds(true);
    OpenPanel(TestADType::Video);
    // A simulated video is always ready, so the request never fails.
    return true;
}

void ADS_TestSDK::ShowBanner(int) {
    // A banner has no callback, so nothing is left pending.
    OpenPanel(TestADType::Banner);
}

void ADS_TestSDK::HideBanner() {
    // Only sends the event; whatever listens takes the banner down.
    EventCenter::Broadcast(framework::EventType::HideBanner);
}
