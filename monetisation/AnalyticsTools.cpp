/*
 * Passes events to the installed analytics layer and drops them, without queuing, while there is
 * none. The layer is looked up on each call, so one installed later is used from the next event
 * on.
 */
#include "monetisation/AnalyticsTools.h"

#include "monetisation/AnalyticsController.h"

void AnalyticsTools::EventTrack(const std::string& eventName, const std::string& parameter,
                                const std::string& value) {
    if (auto& a = AnalyticsController::Instance().analyticsInstance)
        a->EventTrack(eventName, parameter, value);
}

void AnalyticsTools::EventTrack(const std::string& eventName) {
    if (auto& a = AnalyticsController::Instance().analyticsInstance) a->EventTrack(eventName);
}

void AnalyticsTools::EventDetailInsertADTrack(DetailInsertScene) {
    EventTrack("detail_insertad", "insertscene", "level");
}

void AnalyticsTools::EventDetailRewardADTrack(DetailRewardItemScene) {
    EventTrack("detail_adrewardItem", "rewardscene", "level");
}
