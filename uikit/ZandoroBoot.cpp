/*
 * Prepares folders, class registrations and launcher callbacks, then builds the first scene and
 * wakes its launcher. The order matters: folders, types and callbacks are in place before any
 * object of the scene exists. A scene that cannot be built or has no launcher is logged and ends
 * the boot with false.
 */
#include "uikit/ZandoroBoot.h"

#include "frame/AssetPath.h"
#include "frame/GameLanuch.h"
#include "frame/LanguageText.h"
#include "frame/LoadingPanel.h"
#include "frame/TypeRegistry.h"
#include "monetisation/SDKManager.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"
#include "uikit/ClickEffect.h"
#include "uikit/GameInit.h"
#include "uikit/MusicPanel.h"
#include "uikit/StartPanel.h"

void RegisterZandoroTypes() {
    TypeRegistry::Register<GameInit, IGame>("GameInit");
    TypeRegistry::Register<StartPanel, PanelBase>("StartPanel");
    TypeRegistry::Register<LoadingPanel, PanelBase>("LoadingPanel");
    LanguageText::RegisterTemplateComponent();
}

bool BootZandoro(AppHost& host, const LaunchSettings& settings) {
    if (!settings.dataFolder.empty()) {
        AppFolders::SetDataFolder(settings.dataFolder);
        // Reads the folder back from AppFolders, so the save store and the other users of the data
        // folder share one path.
        SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    }
    if (!settings.configFolder.empty()) AppFolders::SetConfigFolder(settings.configFolder);
    RegisterZandoroTypes();
    GameLanuch::ClickEffectInit = CallBack<>(&ClickEffect::Instance(), &ClickEffect::Init);
    GameLanuch::SDKManagerInit = CallBack<>(&SDKManager::Instance(), &SDKManager::Init);

    Scene& scene = host.scene();
    Scene::SetActive(&scene);
    auto tmpl = Resources::LoadTemplate(AssetPath::Main);
    // holder owns the tree until its children move to the scene; the emptied root is destroyed
    // when the function returns.
    std::unique_ptr<GameObject> holder = tmpl ? InstantiateDetached(*tmpl) : nullptr;
    if (!holder) {
        Log::Error("BootZandoro: the first scene " + std::string(AssetPath::Main) + " cannot be built");
        return false;
    }
    // The template's root only groups the scene's objects; each child becomes a root of the scene.
    while (holder->ChildCount() > 0)
        holder->GetChild(0)->SetParent(nullptr, false);

    // Searched only after the move, since until then the objects hang below the detached holder.
    GameObject* launcherObject = GameObject::FindInScene("GameLanuch");
    if (!launcherObject) {
        Log::Error("BootZandoro: the first scene has no \"GameLanuch\" object");
        return false;
    }
    // The music object is optional: without it the boot goes on.
    if (GameObject* music = launcherObject->Find("MusicPanel")) music->AddComponent<MusicPanel>();
    // Settings go on before the launcher wakes (its creation reads them): add it to an inactive object.
    launcherObject->SetActive(false);
    auto* launcher = launcherObject->AddComponent<GameLanuch>();
    // A portrait layout: phones match the reference width, tablets (3:4 and wider) its height.
    launcher->matchMode = GameLanuch::MatchMode::Vertical;
    launcher->isUnlock = settings.unlockAll;
    launcher->isDebug = settings.debugAds;
    // Wakes the launcher with its settings already in place; activated any earlier, it would start
    // on its defaults.
    launcherObject->SetActive(true);
    return true;
}
