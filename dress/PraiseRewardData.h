#pragma once
// The rating flag: whether the rating panel is still to be offered after a save. It starts true, goes
// false the first time the panel is shown and never back; stored in the global data file under
// "IsRewardSave" and written through at once, so an abrupt end cannot bring the panel back.
#include "frame/SingleTon.h"

class PraiseRewardData : public SingleTon<PraiseRewardData> {
public:
    static constexpr const char* Key = "IsRewardSave";

    bool IsRewardSave();
    void SetIsRewardSave(bool value);

private:
    bool isRewardSave = true;
};
