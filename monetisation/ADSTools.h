#pragma once
// Small helpers of the ad layer: a rewarded video by placement, and the one-shot timer that re-arms the
// two "required" flags of CommonData once `repetitiontime` seconds have been counted.
#include "frame/SingleTon.h"
#include "monetisation/IAds.h"

#include <string>

class ADSTools : public SingleTon<ADSTools> {
public:
    bool playVideo(AdsAction callBack, const std::string& stimulateID);
    // One second from now (on the launcher, so it outlives every panel): each pair of (adsrequire,
    // adstime) and (insertrequire, inserttime) whose flag is false counts one second, and its flag is set
    // again, with the time back to 0, when the count reaches `repetitiontime`. Nothing without a launcher.
    void initTimer();
    // The timer's step itself.
    static void CountRequireTimes();
};
