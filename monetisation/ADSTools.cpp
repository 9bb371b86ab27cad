/*
 * Passes rewarded video requests to the installed ad layer and counts down, in steps of one
 * second, the wait before each of two shared flags is set again.
 */
#include "monetisation/ADSTools.h"

#include "frame/CommonData.h"
#include "frame/GameLanuch.h"
#include "monetisation/AdsController.h"

bool ADSTools::playVideo(AdsAction callBack, const std::string& stimulateID) {
    return AdsController::AdsInstance().PlayStimulateAds(std::move(callBack), stimulateID);
}

void ADSTools::initTimer() {
    if (GameLanuch* launcher = GameLanuch::_instance.Get()) launcher->Invoke(&ADSTools::CountRequireTimes, 1);
}

void ADSTools::CountRequireTimes() {
    CommonData& c = CommonData::Instance();
    auto count = [&c](bool& flag, float& time) {
        // A flag already set keeps its time unchanged.
        if (flag) return;
        time += 1;
        // With a `repetitiontime` of 3, the third step sets the flag.
        if (time >= c.repetitiontime) {
            flag = true;
            time = 0;
        }
    };
    count(c.adsrequire, c.adstime);
    count(c.insertrequire, c.inserttime);
}
