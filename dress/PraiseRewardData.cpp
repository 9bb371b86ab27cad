/*
 * Keeps the rating flag by asking the global store again at each query and by saving, then
 * syncing, each change; a failed sync is logged only.
 */
#include "dress/PraiseRewardData.h"

#include "frame/LocalDataManager.h"
#include "platform/core/Log.h"

bool PraiseRewardData::IsRewardSave() {
    isRewardSave = LocalDataManager::Instance().ReadGlobleData<bool>(Key, true);
    return isRewardSave;
}

void PraiseRewardData::SetIsRewardSave(bool value) {
    isRewardSave = value;
    auto& m = LocalDataManager::Instance();
    m.SaveGlobleData<bool>(Key, value);
    if (!m.SyncGlobleData()) Log::Error("PraiseRewardData: the rating flag could not be stored");
}
