#include "app/ZandoroBoot.h"

#include "agegate/AgegateModule.h"
#include "app/CardDrop.h"
#include "dress/DressModule.h"
#include "frame/AssetPath.h"
#include "frame/EventCenter.h"
#include "frame/FrameEventType.h"
#include "frame/FrameModule.h"
#include "frame/GameData.h"
#include "frame/GameLanuch.h"
#include "frame/PanelController.h"
#include "monetisation/MonetisationModule.h"
#include "monetisation/SDKManager.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"
#include "uikit/ClickEffect.h"
#include "uikit/MusicPanel.h"
#include "uikit/UikitModule.h"
#include "works/WorksModule.h"

namespace {
// The launcher's hooks reach the singletons at launch time, not the instances alive at boot: tests
// reset singletons between boots.
void InitClickEffect() {
    ClickEffect::Instance().Init();
}
void InitSDKManager() {
    SDKManager::Instance().Init();
}
// A development aid: the test panel opens on top once the app has launched (and its panel manager
// exists).
void OpenRedDotTest() {
    try {
        PanelController::Instance().Open("RedRootTestPanel");
    } catch (const PanelError& e) {
        Log::Error(std::string("BootZandoro: ") + e.what());
    }
}
// Runs on the launch broadcast before the start sequence's own listener (registered later, while the
// frame starts up), after the global data has been read.
void PassAgeGate() {
    GameData::Instance().SetAgeType(AgeType::Over);
}
} // namespace

void RegisterAppModules() {
    // From the bottom up, so that a module may replace a registration of one below it.
    RegisterFrameModule();
    RegisterUikitModule();
    RegisterMonetisationModule();
    RegisterDressModule();
    RegisterAgegateModule();
    RegisterWorksModule();
}

bool BootZandoro(AppHost& host, const LaunchSettings& settings) {
    if (!settings.dataFolder.empty()) {
        AppFolders::SetDataFolder(settings.dataFolder);
        SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    }
    if (!settings.configFolder.empty()) AppFolders::SetConfigFolder(settings.configFolder);
    RegisterAppModules();
    GameLanuch::ClickEffectInit = CallBack<>(&InitClickEffect);
    GameLanuch::SDKManagerInit = CallBack<>(&InitSDKManager);

    if (settings.passAgeGate) EventCenter::AddListener(FrameEventType::FrameWorkLanuch, &PassAgeGate);
    if (settings.redDotTest) EventCenter::AddListener(FrameEventType::FrameWorkLanuch, &OpenRedDotTest);

    Scene& scene = host.scene();
    Scene::SetActive(&scene);
    auto tmpl = Resources::LoadTemplate(AssetPath::Main);
    std::unique_ptr<GameObject> holder = tmpl ? InstantiateDetached(*tmpl) : nullptr;
    if (!holder) {
        Log::Error("BootZandoro: the first scene " + std::string(AssetPath::Main) + " cannot be built");
        return false;
    }
    // The template's root only groups the scene's objects; each child becomes a root of the scene.
    while (holder->ChildCount() > 0)
        holder->GetChild(0)->SetParent(nullptr, false);

    GameObject* launcherObject = GameObject::FindInScene("GameLanuch");
    if (!launcherObject) {
        Log::Error("BootZandoro: the first scene has no \"GameLanuch\" object");
        return false;
    }
    if (GameObject* music = launcherObject->Find("MusicPanel")) music->AddComponent<MusicPanel>();
    // Settings go on before the launcher wakes (its creation reads them): add it to an inactive object.
    launcherObject->SetActive(false);
    auto* launcher = launcherObject->AddComponent<GameLanuch>();
    // A portrait layout: phones match the reference width, tablets (3:4 and wider) its height.
    launcher->matchMode = GameLanuch::MatchMode::Vertical;
    launcher->isUnlock = settings.unlockAll;
    launcher->isDebug = settings.debugAds;
    launcherObject->SetActive(true);
    // A character card dropped on the window joins the gallery.
    host.SetFileDropHandler([](const std::string& path) { OpenCardFile(path); });
    return true;
}
