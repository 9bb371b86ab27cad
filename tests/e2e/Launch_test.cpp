// The app started headless from its first scene: the launch order, the start screen, the click sound,
// focus changes and what a normal quit leaves in the data folder.
#include "app/AppOptions.h"
#include "app/ZandoroBoot.h"
#include "frame/CommonData.h"
#include "frame/EventCenter.h"
#include "frame/FrameEventType.h"
#include "frame/GameLanuch.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "frame/TypeRegistry.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "uikit/MusicPanel.h"
#include "uikit/StartPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Frame singletons live for the process; each launch here starts from a clean slate.
void ResetApp() {
    SingletonRegistry::ResetAll();
}

struct Launch {
    TempFolder dir{"zd-e2e"};
    std::vector<std::string> errors;
    Launch() {
        ResetApp();
        Log::SetSink([this](LogLevel level, std::string_view t) {
            if (level == LogLevel::Error) errors.emplace_back(t);
        });
    }
    ~Launch() {
        Log::SetSink(nullptr);
        ResetApp();
        AppFolders::SetDataFolder({});
        AppFolders::SetConfigFolder({});
        SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    }
    LaunchSettings Settings() const {
        LaunchSettings s;
        s.dataFolder = dir.path / "data";
        s.configFolder = dir.path / "config";
        // These flows are about the start screen; the age gate in front of it has flows of its own.
        s.passAgeGate = true;
        return s;
    }
};

std::string GlobalName() {
    return "GlobleData/GlobleData" + std::string(SaveStore::Extension());
}
} // namespace

TEST(LaunchTest, StartsToTheStartScreenAndSyncsOnQuit) {
    Launch launch;
    std::vector<std::string> order;
    {
        TestHost t;
        ASSERT_TRUE(BootZandoro(t.host(), launch.Settings()));
        auto* launcher = GameLanuch::_instance.Get();
        ASSERT_NE(launcher, nullptr);
        // The listeners are registered when the launcher is created; record the two broadcasts' frames.
        std::int64_t initFrame = -1, launchFrame = -1;
        EventCenter::AddListener(FrameEventType::FrameWorkInit,
                                 CallBack<>(&order, "init", [&] { initFrame = t.host().FramesRun(); }));
        EventCenter::AddListener(FrameEventType::FrameWorkLanuch,
                                 CallBack<>(&order, "lanuch", [&] { launchFrame = t.host().FramesRun(); }));
        EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::FrameWorkInit), 6u); // five listeners and ours

        t.Frames(3);
        EXPECT_TRUE(launcher->Launched());
        EXPECT_EQ(launchFrame, initFrame + 1); // exactly one frame later
        EXPECT_TRUE(CommonData::Instance().analyzeCountry);
        EXPECT_TRUE(LocalDataManager::Instance().isInit);

        auto* start = PanelController::Instance().Get<StartPanel>();
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(t.IsActive("GameLanuch/CanvasRoot/Canvas/StartPanel/bg"));
        EXPECT_EQ(t.TextOf("GameLanuch/CanvasRoot/Canvas/StartPanel/StartBtn/StartText"),
                  CommonData::Instance().LanguageData.at(10101).text);
        // The pulsing text grows over time.
        GameObject* text = t.Find("GameLanuch/CanvasRoot/Canvas/StartPanel/StartBtn/StartText");
        t.Wait(0.45);
        EXPECT_GT(text->transform().localScale.x, 1.05f);

        // What the user sees; kept when ZD_E2E_SCREENSHOTS names a folder (for looking at it).
        const char* keep = std::getenv("ZD_E2E_SCREENSHOTS");
        const fs::path shot = (keep ? fs::path(keep) : launch.dir.path) / "start_screen.png";
        EXPECT_TRUE(t.Screenshot(shot));
        EXPECT_GT(fs::file_size(shot), 1000u);

        // Each press plays the click sound.
        auto* music = t.Find("GameLanuch/MusicPanel")->GetComponent<MusicPanel>();
        ASSERT_NE(music, nullptr);
        const int clicksBefore = music->ClickCount();
        launch.errors.clear();
        ASSERT_TRUE(t.Tap("GameLanuch/CanvasRoot/Canvas/StartPanel/bg"));
        t.Frames(2);
        EXPECT_EQ(music->ClickCount(), clicksBefore + 1);
        // The tap opens the dress panel in the start screen's place.
        t.Wait(1.0);
        EXPECT_NE(PanelController::Instance().Get("DressPanel"), nullptr);
        EXPECT_EQ(PanelController::Instance().Get<StartPanel>(), nullptr);
        EXPECT_TRUE(t.IsActive("GameLanuch/CanvasRoot/Canvas/DressPanel/MiddleFunction/BodyPanel/BodyItem"));

        // Changed in memory only; a normal quit must still write it.
        LocalDataManager::Instance().SaveGlobleData<bool>("IsMusic", false);
        EXPECT_TRUE(SaveStore(launch.dir.path / "data").Load<bool>("IsMusic", GlobalName(), true));
        t.host().Shutdown();
    }
    SaveStore next(launch.dir.path / "data");
    const std::string global = GlobalName();
    EXPECT_EQ(next.Load<int>("globleDataId", global, 0), 111);
    EXPECT_FALSE(next.Load<bool>("IsMusic", global, true));
}

TEST(LaunchTest, TheBootRegistersEveryModuleAndFillsTheLauncherHooks) {
    Launch launch;
    TestHost t;
    ASSERT_TRUE(BootZandoro(t.host(), launch.Settings()));
    EXPECT_EQ(TypeRegistry::TypesImplementing<IGame>(), std::vector<std::string>{"GameInit"});
    const auto panels = TypeRegistry::TypesImplementing<PanelBase>();
    for (const char* panel : {"LoadingPanel", "StartPanel", "AgePanel", "AgeWindows"})
        EXPECT_NE(std::find(panels.begin(), panels.end(), panel), panels.end()) << panel;
    for (const char* component : {"LanguageText", "AttributionInit", "ScrollViewAge", "AgeItemScrollView"})
        EXPECT_TRUE(TemplateRegistry::IsKnown(component)) << component;
    EXPECT_TRUE(GameLanuch::ClickEffectInit);
    EXPECT_TRUE(GameLanuch::SDKManagerInit);
    // Reset with the rest of the process's state, so a test without a boot starts without them.
    SingletonRegistry::ResetAll();
    EXPECT_FALSE(GameLanuch::ClickEffectInit);
    EXPECT_FALSE(GameLanuch::SDKManagerInit);
}

TEST(LaunchTest, FocusChangesBroadcastHomeAndBackWithTheTimeAway) {
    // Declared before the host, whose shutdown loses the focus once more.
    int homes = 0;
    float away = -1;
    Launch launch;
    TestHost t;
    ASSERT_TRUE(BootZandoro(t.host(), launch.Settings()));
    t.Frames(3);
    EventCenter::AddListener(FrameEventType::OnAppHome, CallBack<>(&homes, "home", [&] { ++homes; }));
    EventCenter::AddListener(FrameEventType::OnAppBack,
                             CallBack<float>(&away, "back", [&](float s) { away = s; }));
    LocalDataManager::Instance().SaveGlobleData<int>("RandomDressNum", 1);
    t.host().SetFocus(false);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(SaveStore(launch.dir.path / "data").Load<int>("RandomDressNum", GlobalName(), 3), 1);
    t.clock().AdvanceRealTime(12);
    t.host().SetFocus(true);
    EXPECT_NEAR(away, 12, 0.2);
    // The event center outlives this test; later tests must not reach these locals.
    EventCenter::RemoveListener(FrameEventType::OnAppHome, CallBack<>(&homes, "home", {}));
    EventCenter::RemoveListener(FrameEventType::OnAppBack, CallBack<float>(&away, "back", {}));
}

namespace {
// Stands in for the dress panel of a later module: registered by name, as that module will.
class FakeDressPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(FakeDressPanel)
    void OnInit() override { PanelPath = "Prefabs/Common/ToastTip"; }
};
} // namespace

TEST(LaunchTest, ATapOnTheStartScreenOpensTheDressPanel) {
    Launch launch;
    TestHost t;
    ASSERT_TRUE(BootZandoro(t.host(), launch.Settings()));
    TypeRegistry::Register<FakeDressPanel, PanelBase>("DressPanel");
    t.Frames(3);
    ASSERT_TRUE(t.Tap("GameLanuch/CanvasRoot/Canvas/StartPanel/StartBtn")); // anywhere on the background
    t.Frames(2);
    EXPECT_EQ(PanelController::Instance().Get<StartPanel>(), nullptr);
    EXPECT_NE(PanelController::Instance().Get("DressPanel"), nullptr);
    TypeRegistry::Unregister("DressPanel");
}

TEST(LaunchTest, ALandscapeWindowShowsThePortraitScreenBetweenBarsThatTapsPassOver) {
    Launch launch;
    AppHostConfig config = HostConfigFor(AppOptions{});
    config.width = 1400;
    config.height = 800;
    TestHost t(config);
    ASSERT_TRUE(BootZandoro(t.host(), launch.Settings()));
    TypeRegistry::Register<FakeDressPanel, PanelBase>("DressPanel");
    t.Frames(3);
    ASSERT_NE(PanelController::Instance().Get<StartPanel>(), nullptr);

    // The widest shape the layout is made for (3:4), as tall as the window, in the middle.
    EXPECT_EQ(t.host().ContentRect(), (Rect{400, 0, 600, 800}));
    EXPECT_EQ(t.host().ScreenSize(), (Vector2{600, 800}));
    GameObject* bg = t.Find("GameLanuch/CanvasRoot/Canvas/StartPanel/bg");
    GameObject* button = t.Find("GameLanuch/CanvasRoot/Canvas/StartPanel/StartBtn");
    ASSERT_TRUE(bg && button);
    const Rect screen = bg->transform().resolvedWorldRect;
    EXPECT_NEAR(screen.width / screen.height, 0.75f, 0.01f) << "the background keeps the screen's shape";
    const Rect shown = button->transform().resolvedWorldRect, laid = button->transform().rect();
    EXPECT_NEAR(shown.width / shown.height, laid.width / laid.height, 0.01f) << "scaled alike both ways";
    const Vector2 centre = t.CenterOf(*button);
    EXPECT_NEAR(centre.x, 700, 1) << "tap points are the window's";

    // The screenshot is the window's, with the bars in the start screen's cream.
    const fs::path shot = launch.dir.path / "landscape.png";
    ASSERT_TRUE(t.Screenshot(shot));
    std::ifstream in(shot, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = DecodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1400);
    EXPECT_EQ(picture->Height(), 800);
    const auto& px = picture->Pixels();
    const std::size_t bar = (400u * 1400u + 100u) * 4u;
    EXPECT_EQ(px[bar], 0xFF);
    EXPECT_EQ(px[bar + 1], 0xF7);
    EXPECT_EQ(px[bar + 2], 0xEE);

    // A tap on the bar beside the button reaches nothing; one on the button starts.
    auto* music = t.Find("GameLanuch/MusicPanel")->GetComponent<MusicPanel>();
    const int clicks = music->ClickCount();
    t.TapAt({200, centre.y});
    t.TapAt({1300, centre.y});
    t.Frames(2);
    EXPECT_NE(PanelController::Instance().Get<StartPanel>(), nullptr);
    EXPECT_EQ(music->ClickCount(), clicks) << "not even the click sound";
    t.TapAt(centre);
    t.Frames(2);
    EXPECT_EQ(PanelController::Instance().Get<StartPanel>(), nullptr);
    EXPECT_NE(PanelController::Instance().Get("DressPanel"), nullptr);
    TypeRegistry::Unregister("DressPanel");
}
