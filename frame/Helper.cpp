#include "frame/Helper.h"

#include "frame/LocalDataManager.h"
#include "platform/ui/CanvasGroup.h"

#include <cstdlib>
#include <ctime>

namespace {
// The local wall-clock reading of `t` as seconds since 1970-01-01 00:00 of the same wall clock, so
// differences count calendar time: a day across a daylight-saving change is still 24 hours.
long long WallSeconds(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<long long>(timegm(&tm));
}

// Local midnight of the day `t` falls in, `dayOffset` days later, as seconds since the epoch.
long long LocalMidnight(std::time_t t, int dayOffset = 0) {
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday += dayOffset;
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
    return IsNewDayAt(key, std::time(nullptr));
}

int Helper::IsNewDayAt(const std::string& key, std::time_t now) {
    const long long yesterday = LocalMidnight(now, -1);
    const long long stored = LocalDataManager::Instance().ReadGlobleData<long long>(key, yesterday);
    const long long seconds = WallSeconds(now) - WallSeconds(static_cast<std::time_t>(stored));
    return static_cast<int>(std::llabs(seconds) / 86400);
}

void Helper::SetNewDay(const std::string& key) {
    LocalDataManager::Instance().SaveGlobleData<long long>(key, LocalMidnight(std::time(nullptr)));
}
