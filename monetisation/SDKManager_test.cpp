/*
 * Runs SDKManager with a sandbox and a fake attribution service, and checks which services come
 * up, where the attribution settings come from and which ad layer is installed. The fake writes
 * calls down as short strings, so a test compares the whole sequence at once. Tests that check
 * those strings run scene.Update after Init, because the attribution object starts the service in
 * an update and not while it is being built. Each test makes its own scene active and clears that
 * at the end, so no pointer to a dead scene is left behind.
 */
#include "frame/CommonData.h"
#include "frame/FrameTestSupport.h"
#include "monetisation/ADS_TestSDK.h"
#include "monetisation/AdsController.h"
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
    // In call order; SetListener, Pump and DebugLog leave no entry.
    std::vector<std::string> calls;
    // Not owned. Pump calls through it whenever it is set, so the attribution object has to
    // withdraw it before it dies.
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
        // An empty conversion means there is nothing to report, so a test that leaves it unset
        // gets no callback.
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
    auto fake = std::make_shared<FakeAttribution>();
    // Set before Init, so that the report is waiting when the service is first pumped.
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

    scene.Update(); // the attribution object starts the service, which reports at once
    // The order counts: the debug switch comes before init, and start comes last.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"debug off", "init key id +listener", "start"}));
    EXPECT_TRUE(box.Logged("gives no AttributionInit")); // this sandbox has no template: build settings
    // The report's "Ads_Net" is expected as "ads_net", so this also covers the change to lower
    // case.
    EXPECT_NE(TrackingSDK::Instance().Service()->UserProperties().find("\"source\":\"ads_net\""),
              std::string::npos);

    // Once the object is gone, the service no longer reports to it.
    Object::Destroy(object);
    Scene::FlushDestroyed();
    EXPECT_EQ(fake->listener, nullptr);
    // The conversion is still set, so only the cleared listener keeps this from calling into the
    // destroyed object.
    fake->Pump();

    Scene::SetActive(nullptr);
}

TEST(SDKManagerTest, TheAttributionObjectTakesItsSettingsFromItsTemplate) {
    FrameSandbox box;
    box.WriteResource("Prefabs/Common/AttributionInit.json",
                      R"({"name":"AttributionInit","components":[{"type":"AttributionInit",
                          "devKey":"tmpl-key","appID":"tmpl-app","isDebug":true}]})");
    Scene scene;
    Scene::SetActive(&scene);
    // Each row gives the manager's two settings and the init call they lead to. In the second,
    // "build-key" replaces "tmpl-key" while the empty appID leaves "tmpl-app" alone.
    struct Case {
        std::string devKey, appID, init;
    } cases[] = {
        {"", "", "init tmpl-key tmpl-app +listener"},           // the template's values
        {"build-key", "", "init build-key tmpl-app +listener"}, // a build setting wins
    };
    for (const auto& c : cases) {
        auto fake = std::make_shared<FakeAttribution>();
        // A new manager for each case, so the first one's settings do not carry over.
        SDKManager manager;
        manager.devKey = c.devKey;
        manager.appID = c.appID;
        manager.attributionService = fake;
        manager.Init();
        scene.Update();
        EXPECT_EQ(fake->calls, (std::vector<std::string>{"debug on", c.init, "start"}));
        // The next case builds an object of the same name in this scene, and Find must not meet
        // the old one.
        Object::Destroy(scene.Find("AttributionInit"));
        Scene::FlushDestroyed();
    }
    EXPECT_FALSE(box.Logged("gives no AttributionInit"));
    Scene::SetActive(nullptr);
}

TEST(SDKManagerTest, TheShippedTemplateBuildsTheAttributionObject) {
    FrameSandbox box;
    // The environment variable, when set, takes the place of the assets path built into the test.
    const char* env = std::getenv("ZD_ASSETS_DIR");
    Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
    Scene scene;
    Scene::SetActive(&scene);
    SDKManager manager;
    manager.attributionService = std::make_shared<FakeAttribution>();
    manager.Init();
    GameObject* object = scene.Find("AttributionInit");
    ASSERT_NE(object, nullptr);
    auto* attribution = object->GetComponent<AttributionInit>();
    ASSERT_NE(attribution, nullptr);
    EXPECT_FALSE(attribution->isDebug);
    EXPECT_TRUE(attribution->getConversionData);
    EXPECT_FALSE(box.Logged("Prefabs/Common/AttributionInit")); // template errors name the file
    Scene::SetActive(nullptr);
}

TEST(SDKManagerTest, TheDebugSwitchInstallsTheTestAdDouble) {
    FrameSandbox box;
    Scene scene;
    Scene::SetActive(&scene);
    BuildPanelStage(scene);
    // InstallAds looks at the switch once, during Init, so it has to be on before that call.
    GameLanuch::_instance->isDebug = true;
    SDKManager().Init();
    EXPECT_NE(dynamic_cast<ADS_TestSDK*>(AdsController::Instance().Installed()), nullptr);
    Scene::SetActive(nullptr);
}
