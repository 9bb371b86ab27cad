#pragma once
// Events of the second analytics service; nothing is sent while no service is installed.
#include "frame/EnumName.h"
#include "frame/SingleTon.h"

#include <string>

ZD_ENUM(DetailInsertScene, int, Demo = 0)
ZD_ENUM(DetailRewardItemScene, int, Demo = 0)

class AnalyticsTools : public SingleTon<AnalyticsTools> {
public:
    DetailInsertScene m_detailInsertScene = DetailInsertScene::Demo;
    DetailRewardItemScene m_detailRewardItemScene = DetailRewardItemScene::Demo;

    void EventTrack(const std::string& eventName, const std::string& parameter, const std::string& value);
    void EventTrack(const std::string& eventName);
    // The scene is not sent: the value is always "level".
    void EventDetailInsertADTrack(DetailInsertScene scene);
    void EventDetailRewardADTrack(DetailRewardItemScene scene);
};
