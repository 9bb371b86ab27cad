/*
 * Starts the app and passes platform callbacks on to the rest of it. Awake registers the launch
 * listeners, and the routine begun in Start broadcasts to them, so registration has to come before
 * Start. From then on Update looks for an event system and pumps tracking, presses are sent out as
 * events, and losing focus or quitting writes the global data. Exceptions from listeners are
 * caught and logged at each broadcast.
 */
#include "frame/GameLanuch.h"

#include "frame/CommonData.h"
#include "frame/EventCenter.h"
#include "frame/FrameGameData.h"
#include "frame/FramePointer.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/Screen.h"
#include "frame/SingletonRegistry.h"
#include "frame/Tools.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/time/Clock.h"
#include "platform/ui/CanvasScaler.h"

#include <stdexcept>

// Copies the settings alone. The game, the press subscription and the focus and launch flags start
// at their defaults, so a clone subscribes for itself instead of holding an id that belongs to the
// original.
GameLanuch::GameLanuch(const GameLanuch& o)
    : MonoBehaviour(o), matchMode(o.matchMode), IsPad(o.IsPad), isDebug(o.isDebug), isUnlock(o.isUnlock) {}

GameLanuch::~GameLanuch() {
    // Has no effect when OnDestroy ran first, because the handle is empty by then.
    DetachFromEventSystem();
}

void GameLanuch::Awake() {
    CommonData::Instance().analyzeCountry = true;
    _instance = Handle<GameLanuch>(this);
    AttachToEventSystem();
    PadMode();
    Regist();
}

void GameLanuch::PadMode() {
    const Vector2 screen = Screen::Size();
    // IsPad is raised here but not cleared, so a preset true survives a narrow screen. 1080 x 1440
    // gives 0.75 and counts as a pad; 1080 x 1920 gives 0.5625 and does not. The height test keeps
    // the division away from zero.
    if (screen.y > 0 && screen.x / screen.y >= 0.75f) IsPad = true;
    const bool horizontal = matchMode == MatchMode::Horizontal;
    for (auto* scaler : gameObject()->GetComponentsInChildren<CanvasScaler>(true))
        scaler->matchWidthOrHeight = IsPad ? (horizontal ? 0.0f : 1.0f) : (horizontal ? 1.0f : 0.0f);
}

void GameLanuch::Regist() {
    // Listeners run in the order they are added, so the global data and the panels are ready when
    // GameStart, added last, creates the game.
    EventCenter::AddListener(FrameEventType::FrameWorkInit,
                             CallBack<>(&CommonData::Instance(), &CommonData::Init));
    EventCenter::AddListener(FrameEventType::FrameWorkInit,
                             CallBack<>(&PanelController::Instance(), &PanelController::Init));
    if (ClickEffectInit) EventCenter::AddListener(FrameEventType::FrameWorkInit, ClickEffectInit);
    if (SDKManagerInit)
        EventCenter::AddListener(FrameEventType::FrameWorkInit, SDKManagerInit);
    else
        Log::Warning("GameLanuch: no SDK start-up registered; analytics and ads stay off");
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::GameStart);
}

void GameLanuch::GameStart() {
    std::string name;
    // Each pass overwrites the name, so the last one listed wins. With none registered, Create
    // throws and game_ stays null.
    for (const auto& t : Tools::GetType<IGame>())
        name = t;
    try {
        game_ = TypeRegistry::Create<IGame>(name);
    } catch (const std::invalid_argument&) {
        Log::Error("未检测到IGame启动实例!");
        return;
    }
    // Outside the try, so an exception from the game itself reaches StartRoutine and stops the
    // launch.
    game_->InitGame();
}

void GameLanuch::Start() {
    StartCoroutine(StartRoutine());
}

Routine GameLanuch::StartRoutine() {
    // A failing listener ends its broadcast (later listeners do not run) and the launch stops there;
    // the failure is logged rather than taking the app down.
    try {
        EventCenter::Broadcast(FrameEventType::FrameWorkInit);
    } catch (const std::exception& e) {
        Log::Error(std::string("launch stopped in FrameWorkInit: ") + e.what());
        co_return;
    }
    co_await NextFrame{};
    try {
        EventCenter::Broadcast(FrameEventType::FrameWorkLanuch);
    } catch (const std::exception& e) {
        Log::Error(std::string("launch stopped in FrameWorkLanuch: ") + e.what());
        co_return;
    }
    launched_ = true;
    TrackingSDK::Instance().SetProperty("zelta_registdate", TrackingSDK::UtcNow(), PropertyType::Once);
}

void GameLanuch::Update() {
    // An event system made after the launcher is picked up here.
    AttachToEventSystem();
    TrackingSDK::Instance().Pump();
}

void GameLanuch::AttachToEventSystem() {
    // The handle turns empty when its event system is destroyed, which lets a later Update
    // subscribe to the next one.
    if (events_) return;
    events_ = EventSystem::current();
    EventSystem* events = events_.Get();
    if (!events) return;
    // Only one touch is tracked: a second finger neither presses nor clicks anything.
    events->multiTouchEnabled = false;
    pointerDownListener_ =
        events->onPointerDown.AddListener(this, [this](const PointerEventData&) { OnPointerDown(); });
}

void GameLanuch::DetachFromEventSystem() {
    if (EventSystem* events = events_.Get()) events->onPointerDown.RemoveListener(pointerDownListener_);
    events_.Reset();
    pointerDownListener_ = 0;
}

void GameLanuch::OnPointerDown() {
    if (!isActiveAndEnabled()) return;
    // Marked before the broadcast so that listeners asking FramePointer already see this press.
    FramePointer::MarkDown();
    try {
        EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    } catch (const std::exception& e) {
        Log::Error(std::string("OnMouseClickDown: ") + e.what());
    }
}

void GameLanuch::OnApplicationFocus(bool hasFocus) {
    const float now = Time::realtimeSinceStartup();
    if (hasFocus) {
        hasFocus_ = true;
        TrackingSDK::Instance().OnFocusChanged(true);
        // Focus lost at 12 s and regained at 20 s gives 8. beforeTime starts at 0, so a gain with
        // no loss before it yields the whole time since start-up.
        exitTime = now - beforeTime;
        try {
            EventCenter::Broadcast<float>(FrameEventType::OnAppBack, exitTime);
        } catch (const std::exception& e) {
            Log::Error(std::string("OnAppBack: ") + e.what());
        }
        return;
    }
    hasFocus_ = false;
    beforeTime = now;
    // Comes before tracking hears of the loss, so the quit time has been set by then.
    FocusLost();
    TrackingSDK::Instance().OnFocusChanged(false);
}

void GameLanuch::FocusLost() {
    try {
        EventCenter::Broadcast(FrameEventType::OnAppHome);
    } catch (const std::exception& e) {
        // The global data is written whatever a listener did.
        Log::Error(std::string("OnAppHome: ") + e.what());
    }
    if (LocalDataManager::Instance().isInit) LocalDataManager::Instance().SyncGlobleData();
    if (FrameGameData::Instance().isInit)
        TrackingSDK::Instance().SetProperty("zelta_last_quit", TrackingSDK::UtcNow(), PropertyType::Replace);
}

void GameLanuch::OnApplicationQuit() {
    // Quitting counts as losing focus, so settings changed in memory survive a normal quit.
    if (hasFocus_) {
        hasFocus_ = false;
        beforeTime = Time::realtimeSinceStartup();
        FocusLost();
    } else if (LocalDataManager::Instance().isInit) {
        // Focus was lost earlier and OnAppHome has been sent; only data changed since then still
        // has to be written.
        LocalDataManager::Instance().SyncGlobleData();
    }
    TrackingSDK::Instance().OnQuit();
}

void GameLanuch::OnDestroy() {
    DetachFromEventSystem();
    // A newer launcher may hold the slot by now and must keep it.
    if (_instance.Get() == this) _instance.Reset();
}

void GameLanuch::LoadSene(const std::string& sceneName) {
    CommonData::SetInstance(nullptr);
    PanelController::SetInstance(nullptr);
    Log::Info("LoadSene: " + sceneName + " (the app has one scene)");
}

namespace {
// Tests start from the state of a fresh process through SingletonRegistry::ResetAll.
const bool kEnrolled = SingletonRegistry::Enrol([] {
    // The hooks are static and would carry one test's callbacks into the next. After ResetAll they
    // have to be set again before a launcher is created.
    GameLanuch::ClickEffectInit = {};
    GameLanuch::SDKManagerInit = {};
    return false;
});
} // namespace
