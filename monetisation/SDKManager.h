#pragma once
// Starts the outside services at launch (a listener of FrameWorkInit): the ad layer, the attribution
// object, the event analytics and the second analytics service.
#include "frame/SingleTon.h"

#include <memory>
#include <string>

class AdMediationService;
class AttributionService;
class Scene;

class SDKManager : public SingleTon<SDKManager> {
public:
    // The attribution object's template.
    static constexpr const char* AttributionTemplate = "Prefabs/Common/AttributionInit";
    // When not empty, these replace the attribution object's template values (a build's own settings).
    std::string devKey;
    std::string appID;
    // A service for the attribution object to use instead of the platform's local one (tests).
    std::shared_ptr<AttributionService> attributionService;
    // A mediation service for the ad layer to use instead of one built from the settings (tests).
    std::shared_ptr<AdMediationService> adService;

    void Init();

private:
    // The test double with the launcher's isDebug (--debug-ads), else the mediation adapter.
    void InstallAds();
    void StartAttribution(Scene& scene);
};
