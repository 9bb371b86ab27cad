#pragma once
// Show and hide a panel's canvas group, and the day counter over the global data.
#include <ctime>
#include <string>

class CanvasGroup;

class Helper {
public:
    // Opacity 1 or 0; interactable and input blocking follow `isShow`.
    static void SetActive(CanvasGroup* canvasGroup, bool isShow);
    // Whole days (absolute, truncated) between now and the date stored under `key`; a missing date
    // counts as yesterday's midnight, so the first call gives 1.
    static int IsNewDay(const std::string& key);
    // The same at the time `now` (seconds since the epoch).
    static int IsNewDayAt(const std::string& key, std::time_t now);
    // Stores today's midnight (local time) under `key`.
    static void SetNewDay(const std::string& key);
};
