#pragma once
// The launcher: the one object of the first scene that starts the app. When created it registers the
// launch listeners on FrameWorkInit; its start routine broadcasts FrameWorkInit, waits one frame and
// broadcasts FrameWorkLanuch. It switches multi-touch off (one pointer is tracked at a time), reports
// each press the event system accepts (OnMouseClickDown, as it happens, so a press released within the
// same frame is not missed) and focus changes (OnAppHome, with the global data written to storage, and
// OnAppBack), and it hosts the frame-stepped routines that must outlive the panels starting them.
#include "frame/CallBack.h"
#include "frame/FrameEventType.h"
#include "platform/time/MonoBehaviour.h"

#include <memory>
#include <string>

class EventSystem;

class GameLanuch : public MonoBehaviour {
public:
    enum class MatchMode { Horizontal = 0, Vertical = 1 };

    static inline Handle<GameLanuch> _instance;

    MatchMode matchMode = MatchMode::Horizontal;
    bool IsPad = false;
    bool isDebug = false;
    bool isUnlock = false;
    float beforeTime = 0;
    float exitTime = 0;

    // The launch listeners that live above the frame (the click effect and the SDK start-up); the app's
    // boot sets them before the launcher is created. Regist registers them third and fourth.
    static inline CallBack<> ClickEffectInit;
    static inline CallBack<> SDKManagerInit;

    GameLanuch() = default;
    GameLanuch(const GameLanuch& o);
    ~GameLanuch() override;
    ZD_COMPONENT_CLONE(GameLanuch)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void PadMode();
    void Regist();
    // Creates the last registered IGame implementation and runs it.
    void GameStart();
    // Empties the panel manager's and the language data's slots (nothing in the app calls it).
    void LoadSene(const std::string& sceneName);

    // Whether the start routine got through both broadcasts.
    bool Launched() const { return launched_; }

private:
    Routine StartRoutine();
    void FocusLost();
    // Listens for presses on the current event system and switches its multi-touch off; a no-op when
    // already listening or when there is no event system yet. The listener goes with the launcher.
    void AttachToEventSystem();
    void DetachFromEventSystem();
    void OnPointerDown();

    std::unique_ptr<IGame> game_;
    bool hasFocus_ = true;
    // The event system listened to, checked through its lifetime before unsubscribing (the host may
    // destroy it before the scene).
    Handle<EventSystem> events_;
    int pointerDownListener_ = 0;
    bool launched_ = false;
};
