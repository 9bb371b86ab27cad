#pragma once
// The launcher: the one object of the first scene that starts the app. When created it registers the
// launch listeners on FrameWorkInit; its start routine broadcasts FrameWorkInit, waits one frame and
// broadcasts FrameWorkLanuch. It also reports each press of the primary pointer (OnMouseClickDown) and
// focus changes (OnAppHome, with the global data written to storage, and OnAppBack), and it hosts the
// frame-stepped routines that must outlive the panels starting them.
#include "frame/CallBack.h"
#include "frame/FrameEventType.h"
#include "platform/time/MonoBehaviour.h"

#include <memory>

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

    std::unique_ptr<IGame> game_;
    bool hasFocus_ = true;
    bool primaryDown_ = false;
    bool launched_ = false;
};
