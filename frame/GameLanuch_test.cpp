/*
 * Checks the launcher against a real scene, a hand-driven clock and a temporary resources folder.
 * Each test creates a launcher through the fixture, drives it with Frame or with direct calls, and
 * reads the outcome from the shared step list, local counters or captured logs. Launch order,
 * failing listeners, pad detection, focus times and press handling are covered. Statics such as
 * the hooks, the type registry and the screen override are put back between tests.
 */
#include "frame/FramePointer.h"
#include "frame/FrameTestSupport.h"
#include "frame/GameLanuch.h"
#include "frame/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Launch steps append their names here, so one comparison checks both what ran and in which order.
// Its address also serves as the owner passed to CallBack.
std::vector<std::string> g_order;

struct FirstGame : IGame {
    void InitGame() override { g_order.push_back("FirstGame"); }
};
struct SecondGame : IGame {
    void InitGame() override { g_order.push_back("SecondGame"); }
};

class GameLanuchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_order.clear();
        // Game types registered by an earlier test would otherwise be found by GameStart.
        TypeRegistry::Clear();
        // The list names language_English, and the second file supplies that table, so the
        // language data has something to load.
        box.WriteResource("Table/default_language.txt",
                          "[\n{\"ID\":11,\"jsonName\":\"language_English\"}\n]");
        box.WriteResource("Table/language_English.txt", "[\n{\"ID\":1,\"text\":\"x\"}\n]");
        GameObject* root = scene.CreateRoot("CanvasRoot");
        for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips", "CanvasAD"})
            root->CreateChild(layer);
        // Has to follow the construction of box, whose constructor resets the singletons and with
        // them the hooks.
        SetHooks();
    }
    static void SetHooks() {
        GameLanuch::ClickEffectInit =
            CallBack<>(&g_order, "click", [] { g_order.push_back("ClickEffect.Init"); });
        GameLanuch::SDKManagerInit =
            CallBack<>(&g_order, "sdk", [] { g_order.push_back("SDKManager.Init"); });
    }
    void TearDown() override {
        GameLanuch::ClickEffectInit = {};
        GameLanuch::SDKManagerInit = {};
        // The override is shared by all tests, so a size left behind would change how later ones
        // detect a pad.
        Screen::overrideSize.reset();
        TypeRegistry::Clear();
    }
    // The launcher on its own root, with a canvas scaler below it when asked.
    GameLanuch* Create(bool withScaler = false, bool presetPad = false,
                       GameLanuch::MatchMode mode = GameLanuch::MatchMode::Horizontal) {
        GameObject* go = scene.CreateRoot("GameLanuch");
        // Kept inactive while it is put together: Awake runs PadMode, which must find the scaler,
        // the preset and the match mode already in place. Activating the object then triggers
        // Awake.
        go->SetActive(false);
        if (withScaler) go->CreateChild("UI")->AddComponent<CanvasScaler>();
        auto* l = go->AddComponent<GameLanuch>();
        l->IsPad = presetPad;
        l->matchMode = mode;
        go->SetActive(true);
        return l;
    }
    void Frame() {
        // The clock moves first, so everything run by this update sees the new frame count.
        // Destroyed objects are removed last.
        time.Step(1.0 / 60);
        scene.Update();
        Scene::FlushDestroyed();
    }

    // Members are destroyed in reverse order: the scene goes first, while the clock and the
    // sandbox still exist.
    FrameSandbox box;
    ManualTime time;
    Scene scene;
};
} // namespace

TEST_F(GameLanuchTest, LaunchListenersRunInOrderAndTheLastGameWins) {
    TypeRegistry::Register<FirstGame, IGame>("FirstGame");
    TypeRegistry::Register<SecondGame, IGame>("SecondGame");
    // -1 stands for a broadcast that has not happened yet.
    std::int64_t initFrame = -1, launchFrame = -1;
    Create();
    // Added after Create, whose Awake has registered the launcher's own listeners, so this one
    // runs behind them and can check what they set up.
    EventCenter::AddListener(FrameEventType::FrameWorkInit, CallBack<>(&g_order, "seen", [&] {
                                 initFrame = time.clock.frameCount();
                                 EXPECT_TRUE(
                                     LocalDataManager::Instance().isInit); // CommonData.Init ran first
                                 EXPECT_NE(PanelController::Instance().Layer(PanelOrder::CanvasAD), nullptr);
                             }));
    EventCenter::AddListener(FrameEventType::FrameWorkLanuch,
                             CallBack<>(&g_order, "lanuch", [&] { launchFrame = time.clock.frameCount(); }));
    Frame();
    // Both games are registered, but only the later one is created and run.
    EXPECT_EQ(g_order, (std::vector<std::string>{"ClickEffect.Init", "SDKManager.Init", "SecondGame"}));
    EXPECT_EQ(launchFrame, -1); // never in the same frame
    Frame();
    EXPECT_EQ(launchFrame, initFrame + 1);
}

TEST_F(GameLanuchTest, NoGameIsReportedAndAFailingListenerStopsTheLaunch) {
    auto* l = Create();
    // The first frame broadcasts FrameWorkInit, the second FrameWorkLanuch, so Launched can be
    // true only after both.
    Frame();
    Frame();
    EXPECT_TRUE(box.Logged("未检测到IGame启动实例!"));
    EXPECT_TRUE(l->Launched()); // the broadcasts themselves went through

    // A failing listener (here the click effect's) stops the launch: nothing registered after it runs.
    // (A missing language list no longer fails: CommonData logs it and goes on.)
    SingletonRegistry::ResetAll();
    // ResetAll emptied the hooks, so both are set again before the click one is replaced with a
    // throwing version.
    SetHooks();
    GameLanuch::ClickEffectInit =
        CallBack<>(&g_order, "click", [] { throw std::runtime_error("the click effect is broken"); });
    // The reset also took away the store that the sandbox had handed to the data manager.
    LocalDataManager::Instance().SetStore(box.store.get());
    g_order.clear();
    GameObject* old = scene.Find("GameLanuch");
    Object::Destroy(old);
    // Destroy is deferred; the flush makes sure the old launcher is gone before its successor is
    // created.
    Scene::FlushDestroyed();
    auto* again = Create();
    Frame();
    Frame();
    // The SDK hook would have added its name, but it is registered after the click effect and so
    // was not reached.
    EXPECT_TRUE(g_order.empty());
    EXPECT_FALSE(again->Launched());
    EXPECT_TRUE(box.Logged("launch stopped in FrameWorkInit"));
}

TEST_F(GameLanuchTest, PadModeChoosesTheMatchFromTheScreenShape) {
    struct Case {
        Vector2 screen;
        bool preset;
        GameLanuch::MatchMode mode;
        bool pad;
        float match;
    } cases[] = {
        {{1080, 1440}, false, GameLanuch::MatchMode::Horizontal, true, 0},  // exactly 3:4 is a tablet
        {{1080, 1920}, false, GameLanuch::MatchMode::Horizontal, false, 1}, // phones use the opposite match
        {{1080, 1920}, false, GameLanuch::MatchMode::Vertical, false, 0},
        {{1080, 1920}, true, GameLanuch::MatchMode::Vertical, true, 1}, // preset in the scene
    };
    // No frame is stepped here, since PadMode already runs when the launcher wakes. For the first
    // case 1080 / 1440 = 0.75, which makes it a pad, and a horizontal pad gets match 0.
    for (auto& c : cases) {
        Screen::overrideSize = c.screen;
        // Each launcher adds its launch listeners on waking; clearing keeps those of the previous
        // case from piling up.
        EventCenter::Clear();
        auto* l = Create(true, c.preset, c.mode);
        EXPECT_EQ(l->IsPad, c.pad);
        EXPECT_FLOAT_EQ(scene.Find("GameLanuch/UI")->GetComponent<CanvasScaler>()->matchWidthOrHeight,
                        c.match);
        Object::Destroy(l->gameObject());
        Scene::FlushDestroyed();
    }
}

TEST_F(GameLanuchTest, FocusReturnAtStartUpCarriesTheWholeTimeSinceStartUp) {
    auto* l = Create();
    // No loss of focus comes first, so beforeTime is still 0 and the reported time is the full
    // clock reading, at least the 4 s added here.
    time.clock.AdvanceRealTime(4);
    float away = -1;
    EventCenter::AddListener(FrameEventType::OnAppBack,
                             CallBack<float>(&away, "back", [&](float s) { away = s; }));
    l->OnApplicationFocus(true);
    EXPECT_NEAR(away, time.clock.realtimeSinceStartup(), 1e-3);
    EXPECT_GE(away, 4);
}

TEST_F(GameLanuchTest, EveryAcceptedPressIsBroadcastEvenWhenReleasedWithinTheFrame) {
    EventSystem events(&scene);
    int downs = 0;
    EventCenter::AddListener(FrameEventType::OnMouseClickDown, CallBack<>(&downs, "down", [&] { ++downs; }));
    auto* l = Create();
    // True before any frame is stepped: the event system existed first, so Awake could attach to
    // it.
    EXPECT_FALSE(events.multiTouchEnabled);
    Frame();

    // Two taps between two frames, faster than any per-frame check could see.
    events.PointerDown(0, {10, 10});
    events.PointerUp(0, {10, 10});
    events.PointerDown(-1, {20, 20});
    events.PointerUp(-1, {20, 20});
    EXPECT_EQ(downs, 2);
    EXPECT_TRUE(FramePointer::WentDownThisFrame());
    Frame();
    // The mark belongs to one frame and is gone once the clock steps.
    EXPECT_FALSE(FramePointer::WentDownThisFrame());

    // Only one touch is tracked: a second finger while the first is down is no press at all.
    events.PointerDown(0, {10, 10});
    events.PointerDown(1, {30, 30});
    events.PointerUp(1, {30, 30});
    events.PointerUp(0, {10, 10});
    // Two taps from before plus the first finger make 3; the second finger adds nothing.
    EXPECT_EQ(downs, 3);

    // A launcher that is gone no longer listens.
    Object::Destroy(l->gameObject());
    Scene::FlushDestroyed();
    EXPECT_EQ(events.onPointerDown.ListenerCount(), 0u);
    events.PointerDown(0, {10, 10});
    EXPECT_EQ(downs, 3);
}

TEST_F(GameLanuchTest, AnEventSystemMadeLaterIsPickedUpAndMayGoFirst) {
    int downs = 0;
    EventCenter::AddListener(FrameEventType::OnMouseClickDown, CallBack<>(&downs, "down", [&] { ++downs; }));
    Create();
    Frame();
    {
        EventSystem events(&scene);
        // The launcher woke with no event system to attach to, so it is this Update that
        // subscribes.
        Frame();
        EXPECT_FALSE(events.multiTouchEnabled);
        events.PointerDown(0, {10, 10});
        EXPECT_EQ(downs, 1);
    } // gone before the launcher, as when the app host shuts down
    // Updates with no event system at all: the old handle is empty and nothing replaces it yet.
    Frame();
    EventSystem next(&scene);
    Frame();
    next.PointerDown(0, {10, 10});
    // One press from each event system, which shows that the launcher moved on to the second.
    EXPECT_EQ(downs, 2);
}
