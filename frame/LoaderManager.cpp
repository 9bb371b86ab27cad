/*
 * Installs the app's loader and passes picture requests on to it.
 */
#include "frame/LoaderManager.h"

#include "frame/GameLanuch.h"
#include "platform/core/Log.h"

void LoaderManager::Init(std::unique_ptr<ILoader> newLoader) {
    loader = std::move(newLoader);
    // A null argument just removes the current loader, after which the EaseUse lookups give
    // nullptr.
    if (!loader) return;
    // Without a launcher the loader stays installed, but its preparation has not run.
    if (auto* launcher = GameLanuch::_instance.Get())
        launcher->StartCoroutine(loader->Init());
    else
        Log::Error("LoaderManager: no launcher to run the loader's preparation on");
}

std::shared_ptr<Sprite> EaseUse::LoadSprite(const std::string& name) {
    auto& l = LoaderManager::Instance().loader;
    return l ? l->GetABAsset(name) : nullptr;
}

std::shared_ptr<Sprite> EaseUse::LoadSprite(const std::string& abName, const std::string& name) {
    auto& l = LoaderManager::Instance().loader;
    return l ? l->GetGroupAssetsFromAB(abName, name) : nullptr;
}
