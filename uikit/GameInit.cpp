#include "uikit/GameInit.h"

#include "frame/AssetBundleLoader.h"
#include "frame/EventCenter.h"
#include "frame/GameData.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "uikit/StartPanel.h"

void GameInit::InitGame() {
    LoaderManager::Instance().Init(std::make_unique<AssetBundleLoader>());
    EventCenter::AddListener(FrameEventType::FrameWorkLanuch, this, &GameInit::Start);
}

void GameInit::Start() {
    TrackingSDK::Instance().SetProperty("zelta_total_open", 1LL, PropertyType::Add);
    if (DressDataInit)
        DressDataInit();
    else
        Log::Warning("GameInit: no dress catalogue installed");
    GameData::Instance().Init();
    auto& pc = PanelController::Instance();
    // A start screen that cannot be built (its template damaged) is logged by name; the launch goes on.
    try {
        pc.Open<StartPanel>();
    } catch (const PanelError& e) {
        Log::Error(std::string("GameInit: ") + e.what());
    }
    if (GameData::Instance().AgeType() != AgeType::Over) {
        try {
            pc.Open("AgePanel");
        } catch (const PanelError& e) {
            Log::Error(std::string("GameInit: ") + e.what());
        }
    }
}

namespace {
// Tests start from the state of a fresh process through SingletonRegistry::ResetAll.
const bool kEnrolled = SingletonRegistry::Enrol([] {
    GameInit::DressDataInit = nullptr;
    return false;
});
} // namespace
