#pragma once
// A tap burst: two rings that grow and fade and stars that fly out from the tap point. Init and
// PlayEffect do nothing, so the burst is not started anywhere; InsClickPtc builds it and ClickTween
// plays it once.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/time/Routine.h"

#include <vector>

class GameObject;
class Image;

class ClickEffect : public SingleTon<ClickEffect> {
public:
    enum class SceneType { Start = 0, Bar = 1 };

    Handle<GameObject> clickPtc;
    Handle<Image> clickEff_1, clickEff_2;
    std::vector<Handle<Image>> clickStars;
    SceneType sceneType = SceneType::Start;

    void Init() {}
    void PlayEffect() {}
    // Builds the effect under `parent` from "Effect/clickPtc" (rings "img_1", "img_2", then the stars).
    void InsClickPtc(GameObject* parent);
    void SetActive(bool isShow);
    void OnRelease();
    // The burst at `position` (screen points), on real time.
    Routine ClickTween(Vector2 position);
};
