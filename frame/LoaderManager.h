#pragma once
// Holds the app's one loader and the short forms the app uses to fetch pictures through it.
#include "frame/ILoader.h"
#include "frame/SingleTon.h"

#include <memory>

class LoaderManager : public SingleTon<LoaderManager> {
public:
    std::unique_ptr<ILoader> loader;
    // Makes `newLoader` the app's loader and starts its preparation routine on the launcher.
    void Init(std::unique_ptr<ILoader> newLoader);
};

class EaseUse {
public:
    // The item picture `name`, or nullptr while no loader is set.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& name);
    // The picture `name` of the thumbnail group `abName`, or nullptr while no loader is set.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& abName, const std::string& name);

    // Global data reads and writes that are safe before local storage is open: the read gives
    // `defaltValue` and the write does nothing until then.
    template <class T> static T GetGlobleData(const std::string& dataStr, T defaltValue);
    template <class T> static void SetGlobleData(const std::string& dataStr, const T& value);
};

#include "frame/LocalDataManager.h"

template <class T> T EaseUse::GetGlobleData(const std::string& dataStr, T defaltValue) {
    auto& m = LocalDataManager::Instance();
    return m.isInit ? m.ReadGlobleData<T>(dataStr, std::move(defaltValue)) : defaltValue;
}
template <class T> void EaseUse::SetGlobleData(const std::string& dataStr, const T& value) {
    auto& m = LocalDataManager::Instance();
    if (m.isInit) m.SaveGlobleData<T>(dataStr, value);
}
