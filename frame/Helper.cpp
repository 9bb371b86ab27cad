#include "frame/Helper.h"

#include "frame/LocalDataManager.h"
#include "platform/ui/CanvasGroup.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
// Local midnight of the day `t` falls in, as seconds since the epoch.
long long LocalMidnight(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}
} // namespace

void Helper::SetActive(CanvasGroup* canvasGroup, bool isShow) {
    if (!canvasGroup) return;
    canvasGroup->alpha = isShow ? 1.0f : 0.0f;
    canvasGroup->interactable = isShow;
    canvasGroup->blocksRaycasts = isShow;
}

int Helper::IsNewDay(const std::string& key) {
    const std::time_t now = std::time(nullptr);
    const long long yesterday = LocalMidnight(now - 86400);
    const long long stored = LocalDataManager::Instance().ReadGlobleData<long long>(key, yesterday);
    const double days = std::fabs(static_cast<double>(now - stored)) / 86400.0;
    return static_cast<int>(days);
}

void Helper::SetNewDay(const std::string& key) {
    LocalDataManager::Instance().SaveGlobleData<long long>(key, LocalMidnight(std::time(nullptr)));
}
