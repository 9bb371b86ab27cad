#include "monetisation/SDKManager.h"

#include "frame/GameLanuch.h"
#include "frame/TrackingSDK.h"
#include "monetisation/AnalyticsController.h"
#include "monetisation/AttributionInit.h"
#include "monetisation/SecondaryAnalyticsSDK.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

void SDKManager::Init() {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    // The ad layer comes with its own module; until then the launch goes on without ads.
    Log::Info(std::string("SDKManager: no ad layer installed (") +
              (launcher && launcher->isDebug ? "test" : "mediation") + " ads requested)");

    if (Scene* scene = Scene::Active()) {
        GameObject* go = scene->CreateRoot("AttributionInit");
        auto* attribution = go->AddComponent<AttributionInit>();
        attribution->devKey = devKey;
        attribution->appID = appID;
        attribution->isDebug = launcher && launcher->isDebug;
        if (attributionService) attribution->SetService(attributionService);
    }
    TrackingSDK::Instance().InitAnalytics();
    AnalyticsController::Instance().Init(std::make_unique<SecondaryAnalyticsSDK>());
}
