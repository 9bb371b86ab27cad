/*
 * Routes ad calls to the one installed layer, or to one that does nothing, and reports the start
 * and end of play to the Java bridge. Both close handlers end in PlayingAds(false), which filters
 * ends that have no start.
 */
#include "monetisation/AdsController.h"

#include "frame/AndroidBridge.h"
#include "frame/CommonData.h"
#include "frame/GameLanuch.h"
#include "frame/GardenTools.h"
#include "monetisation/IAds.h"

namespace {
// The layer callers see while none is installed: nothing is shown, no callback ever runs.
class NoAds final : public IAds {
public:
    void InitAds() override {}
    bool PlayStimulateAds(AdsAction, const std::string&) override { return false; }
    void PlayInsertAds(AdsAction, const std::string&, const std::string&) override {}
    void ShowBanner(int) override {}
    void HideBanner() override {}
};
} // namespace

// Defined here because the header only forward-declares IAds, and unique_ptr needs the full type
// to delete it.
AdsController::AdsController() = default;
AdsController::~AdsController() = default;

IAds& AdsController::AdsInstance() {
    if (IAds* ads = Instance().Installed()) return *ads;
    static NoAds none;
    return none;
}

void AdsController::Init(std::unique_ptr<IAds> adsCommon) {
    if (adsInstance_ || !adsCommon) return;
    adsInstance_ = std::move(adsCommon);
    // The layer is stored first, so AdsInstance already answers with it while InitAds runs.
    adsInstance_->InitAds();
    javaClass = true;
}

void AdsController::PlayingAds(bool isPlay) {
    if (!isPlay && !playing_) return;
    playing_ = isPlay;
    AndroidBridge::Current().PlayintAds(isPlay);
}

void AdsController::OnCloseRewardVideo() {
    PlayingAds(false);
}
void AdsController::OnCloseInterVideo() {
    PlayingAds(false);
}

void AdsController::PlaySucceed(const std::string&) {
    // Both are reset together; clearing the timer alone would leave canPlayInsert set.
    CommonData::Instance().insertTimer = 0;
    CommonData::Instance().canPlayInsert = false;
}

void AdsController::ShowLoading(const std::string&) {
    GardenTools::Instance().ShowToastTip(ToastType::LangID, 10027);
}

bool AdsController::UnlockAll() {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    return launcher && launcher->isUnlock;
}
