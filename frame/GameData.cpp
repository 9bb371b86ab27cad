#include "frame/GameData.h"

#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/LocalDataManager.h"
#include "frame/Tools.h"
#include "platform/time/Tween.h"

GameData::GameData() = default;
GameData::~GameData() {
    // A replaced instance stops its ticker; its listener sees the token gone and does nothing. (No
    // event center call here: the singleton may outlive the table at process exit.)
    if (ticker_) ticker_->Kill();
}

::AgeType GameData::AgeType() {
    return LocalDataManager::Instance().ReadGlobleData<::AgeType>("ChooseAge", ::AgeType::Privacy);
}
void GameData::SetAgeType(::AgeType value) {
    LocalDataManager::Instance().SaveGlobleData("ChooseAge", value);
}
int GameData::RandomNum() {
    return LocalDataManager::Instance().ReadGlobleData<int>("RandomDressNum", 3);
}
void GameData::SetRandomNum(int value) {
    LocalDataManager::Instance().SaveGlobleData("RandomDressNum", value);
}

void GameData::Init() {
    if (ticker_) ticker_->Kill();
    ticker_ = std::make_unique<Tween>(Tools::Instance().RepeatInterval(
        false, -1, 1, [] { EventCenter::Broadcast(EventType::OneSceondTimeUp); }));
    EventCenter::AddListener(EventType::OneSceondTimeUp, CallBack<>(this, "TimeUp", [this] { TimeUp(); }));
}

void GameData::TimeUp() {
    if (insertCanShow) return;
    --insertTime;
    if (insertTime == 0) insertCanShow = true;
}
