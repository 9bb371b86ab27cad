/*
 * Brings up ads, attribution and analytics in one call to Init, handing the ad and analytics
 * controllers ownership of the adapters made here. The launcher's debug switch picks the ad
 * adapter, and the attribution object comes from a template with the manager's own settings laid
 * over it. Those settings are read once, so they have to be set before Init.
 */
#include "monetisation/SDKManager.h"

#include "frame/GameLanuch.h"
#include "frame/TrackingSDK.h"
#include "monetisation/ADS_Mediation.h"
#include "monetisation/ADS_TestSDK.h"
#include "monetisation/AdsController.h"
#include "monetisation/AnalyticsController.h"
#include "monetisation/AttributionInit.h"
#include "monetisation/SecondaryAnalyticsSDK.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

void SDKManager::Init() {
    InstallAds();

    // With no active scene there is nowhere to put the attribution object, so attribution is
    // skipped and the analytics below still start.
    if (Scene* scene = Scene::Active()) StartAttribution(*scene);
    TrackingSDK::Instance().InitAnalytics();
    AnalyticsController::Instance().Init(std::make_unique<SecondaryAnalyticsSDK>());
}

void SDKManager::InstallAds() {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    if (launcher && launcher->isDebug) {
        AdsController::Instance().Init(std::make_unique<ADS_TestSDK>());
        return;
    }
    AdsController::Instance().Init(std::make_unique<ADS_Mediation>(AdsSettings::Load(), adService));
}

void SDKManager::StartAttribution(Scene& scene) {
    // The attribution object's key, app id and debug switch come with its template (the module
    // registers the component at boot; this start-up also runs without a boot, in tests).
    AttributionInit::RegisterTemplateComponent();
    GameObject* go = nullptr;
    if (auto tmpl = Resources::LoadTemplate(AttributionTemplate))
        if (auto object = InstantiateDetached(*tmpl)) go = scene.AddRoot(std::move(object));
    AttributionInit* attribution = go ? go->GetComponent<AttributionInit>() : nullptr;
    if (!attribution) {
        Log::Error(std::string("SDKManager: ") + AttributionTemplate +
                   " gives no AttributionInit; attribution starts with this build's settings only");
        // An object that loaded but lacks the component is kept and given one, so no second object
        // appears.
        if (!go) go = scene.CreateRoot("AttributionInit");
        attribution = go->AddComponent<AttributionInit>();
    }
    // An empty field leaves the component's own value in place.
    if (!devKey.empty()) attribution->devKey = devKey;
    if (!appID.empty()) attribution->appID = appID;
    if (attributionService) attribution->SetService(attributionService);
}
