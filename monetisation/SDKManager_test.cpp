#include "frame/CommonData.h"
#include "frame/FrameTestSupport.h"
#include "monetisation/AnalyticsController.h"
#include "monetisation/AttributionInit.h"
#include "monetisation/SDKManager.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/AnalyticsService.h"

#include <gtest/gtest.h>

namespace {
// Records what the attribution object asks of the service; Pump hands `conversion` to the listener it
// holds, as the real service does whenever it has something to say.
struct FakeAttribution : AttributionService {
    std::vector<std::string> calls;
    ConversionListener* listener = nullptr;
    std::string conversion;
    void SetIsDebug(bool debug) override { calls.push_back(debug ? "debug on" : "debug off"); }
    void Init(std::string_view devKey, std::string_view appId, ConversionListener* l) override {
        calls.push_back("init " + std::string(devKey) + " " + std::string(appId) + (l ? " +listener" : ""));
        listener = l;
    }
    void SetListener(ConversionListener* l) override { listener = l; }
    void Start() override { calls.push_back("start"); }
    void Pump() override {
        if (listener && !conversion.empty()) listener->onConversionDataSuccess(conversion);
    }
    void DebugLog(std::string_view) override {}
};
} // namespace

TEST(SDKManagerTest, StartsAttributionAndBothAnalyticsServices) {
    FrameSandbox box;
    Scene scene;
    Scene::SetActive(&scene);
    CommonData::Instance().analyzeCountry = true;
    AnalyticsController::SetInstance(nullptr);
    auto fake = std::make_shared<FakeAttribution>();
    fake->conversion = R"({"af_status":"Non-organic","media_source":"Ads_Net"})";
    SDKManager manager;
    manager.devKey = "key";
    manager.appID = "id";
    manager.attributionService = fake;
    manager.Init();

    GameObject* object = scene.Find("AttributionInit");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<AttributionInit>(), nullptr);
    ASSERT_NE(TrackingSDK::Instance().Service(), nullptr);
    EXPECT_NE(AnalyticsController::Instance().analyticsInstance, nullptr);

    scene.Update(0.016f); // the attribution object starts the service, which reports at once
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"debug off", "init key id +listener", "start"}));
    EXPECT_NE(TrackingSDK::Instance().Service()->UserProperties().find("\"source\":\"ads_net\""),
              std::string::npos);

    // Once the object is gone, the service no longer reports to it.
    Object::Destroy(object);
    Scene::FlushDestroyed();
    EXPECT_EQ(fake->listener, nullptr);
    fake->Pump();

    Scene::SetActive(nullptr);
    AnalyticsController::SetInstance(nullptr);
}
