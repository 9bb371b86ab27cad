#pragma once
// The app's typed view over the global data (age-gate state, random outfits left) and the interstitial
// cool-down driven by the one-second ticker.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"
#include "platform/scene/Object.h"

#include <memory>

ZD_ENUM(AgeType, int, Privacy = 0, ChooseAge = 1, Over = 2)

class Tween;

// Tracked: the ticker's listener is tied to this object and dropped once it is gone.
class GameData : public SingleTon<GameData>, public Tracked {
public:
    GameData();
    ~GameData();

    ::AgeType AgeType();
    void SetAgeType(::AgeType value);
    int RandomNum();
    void SetRandomNum(int value);

    int insertTime = 60;
    bool insertCanShow = false;

    // Starts the endless one-second ticker (EventType::OneSceondTimeUp) and listens to it with TimeUp.
    void Init();
    void TimeUp();

private:
    std::unique_ptr<Tween> ticker_;
};
