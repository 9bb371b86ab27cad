#pragma once
// A tap burst: two rings that grow and fade and stars that fly out from the tap point. Init builds it on
// the effect layer (above every screen, taking no taps) and plays it at each press of the primary
// pointer; InsClickPtc builds it under any parent and ClickTween plays it once.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/time/Routine.h"

#include <vector>

class EventSystem;
class GameObject;
class Image;

class ClickEffect : public SingleTon<ClickEffect> {
public:
    enum class SceneType { Start = 0, Bar = 1 };

    Handle<GameObject> clickPtc;
    Handle<Image> clickEff_1, clickEff_2;
    std::vector<Handle<Image>> clickStars;
    SceneType sceneType = SceneType::Start;

    ClickEffect() = default;
    ~ClickEffect();

    // Builds the burst on the panel manager's effect layer and plays it at every press from then on;
    // a second call does nothing. Without an effect layer or an event system nothing is shown.
    void Init();
    // Plays the burst at the last press, on the launcher (nothing without a launcher).
    void PlayEffect();
    // Builds the effect under `parent` from "Effect/clickPtc" (rings "img_1", "img_2", then the stars).
    void InsClickPtc(GameObject* parent);
    void SetActive(bool isShow);
    void OnRelease();
    // The burst at `position` (screen points), on real time.
    Routine ClickTween(Vector2 position);

private:
    void StopListening();
    Vector2 lastPress_;
    Handle<EventSystem> events_;
    int pressListener_ = 0;
};
