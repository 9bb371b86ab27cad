#pragma once
// The install-attribution start-up and its conversion-data listener. When its object starts it sets
// the service's debug mode, initialises it with the developer key and the app id (and itself as the
// listener when getConversionData is on) and starts it. A successful conversion writes the user
// property "source" once: "organic", the lower-cased media source, or empty text.
#include "frame/SingleTon.h"
#include "platform/scene/Behaviour.h"
#include "platform/sdk/Attribution.h"

#include <map>
#include <memory>
#include <string>

class AttributionInit : public Behaviour, public ConversionListener {
public:
    std::string devKey;
    std::string appID;
    bool isDebug = false;
    bool getConversionData = true;

    AttributionInit() = default;
    AttributionInit(const AttributionInit& o);
    ZD_COMPONENT_CLONE(AttributionInit)

    // The service this object starts: the platform's local one (conversion data from the settings)
    // unless one is given first.
    void SetService(std::shared_ptr<AttributionService> service) { service_ = std::move(service); }
    AttributionService* service() const { return service_.get(); }

    void Start() override;
    void Update() override;
    // The service may outlive this object (it can be shared); it stops reporting here.
    void OnDestroy() override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    // What "source" a conversion map gives (see the class comment); nullopt-like empty map gives "".
    static std::string SourceOf(const std::map<std::string, std::string>& conversion);

    // Makes the component known to templates with its settings devKey, appID and isDebug (again: harmless).
    static void RegisterTemplateComponent();

private:
    std::shared_ptr<AttributionService> service_;
};

// A second listener that only logs what it is told.
class AttributionTrackingBridge : public Behaviour, public ConversionListener {
public:
    ZD_COMPONENT_CLONE(AttributionTrackingBridge)
    void SetService(AttributionService* service) { service_ = service; }
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void DebugLog(const std::string& text);
    AttributionService* service_ = nullptr;
};

class AttributionSDK : public SingleTon<AttributionSDK> {};
