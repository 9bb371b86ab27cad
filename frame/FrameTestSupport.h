#pragma once
// Test helpers of the app modules' tests: a temporary folder that becomes the resources root and the
// data and config folders, log capture, and a reset of every app singleton (SingletonRegistry) around
// each test.
#include "frame/CommonData.h"
#include "frame/EventCenter.h"
#include "frame/GameLanuch.h"
#include "frame/GardenTools.h"
#include "frame/LoaderManager.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/PrefsData.h"
#include "frame/SingletonRegistry.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveStore.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct FrameSandbox {
    TempFolder folder{"zd-frame"}; // goes last, after the store and prefs have let go of their files
    std::filesystem::path root = folder.path;
    std::unique_ptr<SaveStore> store;
    std::unique_ptr<Prefs> prefs;
    std::vector<std::string> logs;

    FrameSandbox() {
        Resources::SetRoot(root.string());
        Resources::ClearCaches();
        AppFolders::SetDataFolder(root / "data");
        AppFolders::SetConfigFolder(root / "config");
        SingletonRegistry::ResetAll();
        store = std::make_unique<SaveStore>(root / "data");
        prefs = std::make_unique<Prefs>(root / "config" / "prefs.json");
        LocalDataManager::Instance().SetStore(store.get());
        PrefsData::Instance().SetPrefs(prefs.get());
        Log::SetSink([this](LogLevel, std::string_view t) { logs.emplace_back(t); });
    }
    ~FrameSandbox() {
        Log::SetSink(nullptr);
        SingletonRegistry::ResetAll();
        Resources::ClearCaches();
        AppFolders::SetDataFolder({});
        AppFolders::SetConfigFolder({});
    }
    // Writes <root>/Resources/<path> (path with its extension).
    void WriteResource(const std::string& path, const std::string& text) const {
        auto file = root / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    bool Logged(const std::string& part) const {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // A fresh store over the same folder: what the next launch would read.
    std::unique_ptr<SaveStore> Reopen() const { return std::make_unique<SaveStore>(root / "data"); }
};

// Builds what panels open into, as the first scene has it: the UI root "CanvasRoot" with its five
// layers and the launcher object (no launch listeners), installed as the launcher instance; then
// empties the event center and starts the panel manager.
inline void BuildPanelStage(Scene& scene) {
    GameObject* root = scene.CreateRoot("CanvasRoot");
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips", "CanvasAD"})
        root->CreateChild(layer);
    scene.CreateRoot("GameLanuch")->AddComponent<GameLanuch>();
    GameLanuch::_instance = Handle<GameLanuch>(scene.Find("GameLanuch")->GetComponent<GameLanuch>());
    EventCenter::Clear();
    PanelController::Instance().Init();
}
