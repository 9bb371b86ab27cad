/*
 * Hands out the item views of the dress grid and takes them back, so that a category switch
 * re-uses views instead of building them. Get prefers an idle view and instantiates the template
 * only when none waits; Remove cleans a view and parks it, or destroys it when enough are idle.
 * Both go through pool(), which makes the pool and its parking object when they are missing.
 */
#include "dress/DressItemPool.h"

#include "dress/DressItem.h"
#include "frame/LoaderManager.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

BaseObjectPool<DressItem>& DressItemPool::pool() {
    if (!pool_) {
        pool_ = std::make_unique<BaseObjectPool<DressItem>>("DressItem");
        auto& loader = LoaderManager::Instance().loader;
        pool_->setPrefab(loader ? loader->LoadPrefab("Prefabs/Dress/DressItem")
                                : Resources::LoadTemplate("Prefabs/Dress/DressItem"));
    }
    // The parking object goes with its scene; a later scene gets a new one.
    if (!pool_->PoolTf())
        if (Scene* scene = Scene::Active()) {
            GameObject* park = scene->CreateRoot("DressItemPool");
            park->SetActive(false);
            pool_->setPoolTf(park);
        }
    return *pool_;
}

DressItem* DressItemPool::Get(ToggleGroup* toggleGroup, int dressid, int index,
                              const ColorJsonObject* colorData) {
    BaseObjectPool<DressItem>& p = pool();
    GameObject* parent = p.mTrans();
    if (DressItem* item = p.TakeIdle()) {
        GameObject* view = item->gameObject();
        // InitDefaultSpr already ran when this view was made, so toggleGroup is not used on this
        // path.
        view->SetParent(parent, false);
        view->SetActive(true);
        item->InitItem(dressid, index, colorData);
        return item;
    }
    if (!p.prefab() || !parent) {
        Log::Error("DressItemPool: no item template or no grid to put items in");
        return nullptr;
    }
    GameObject* view = Instantiate(*p.prefab(), parent);
    if (!view) return nullptr;
    ++created_;
    view->SetActive(true);
    auto* item = view->AddComponent<DressItem>();
    item->InitItem(dressid, index, colorData);
    item->InitDefaultSpr(toggleGroup);
    return item;
}

void DressItemPool::Remove(DressItem* item) {
    if (!item) return;
    BaseObjectPool<DressItem>& p = pool();
    // Tested before the size limit, because destroying a view that is still queued would leave the
    // queue with a dead entry.
    if (p.IsIdle(item)) return;
    if (static_cast<int>(p.IdleCount()) > p.MaxCount()) {
        item->gameObject()->DetachAndDestroy();
        return;
    }
    item->Clean();
    p.PushIdle(item);
    GameObject* view = item->gameObject();
    view->SetParent(p.PoolTf(), false);
    view->SetActive(false);
}
