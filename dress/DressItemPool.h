#pragma once
// The pool of the dress grid's item views ("Prefabs/Dress/DressItem"). A view is created only when no
// idle one is left; a view given back is cleaned and parked, hidden, under the pool's own object. The
// pool never hands out an item twice: giving back an idle item is ignored. Main thread only.
#include "dress/BaseObjectPool.h"
#include "frame/SingleTon.h"

#include <memory>

class ColorJsonObject;
class DressItem;
class ToggleGroup;

class DressItemPool : public SingleTon<DressItemPool> {
public:
    // Made on first use: named "DressItem", over the item template, parking idle views under a new
    // inactive scene object "DressItemPool".
    BaseObjectPool<DressItem>& pool();

    // An item showing `dressid` at `index` under the grid's content; nullptr when no view can be made.
    DressItem* Get(ToggleGroup* toggleGroup, int dressid, int index, const ColorJsonObject* colorData);
    void Remove(DressItem* item);

    // Views made since the pool was created (what a category switch must not raise when idle ones wait).
    int CreatedCount() const { return created_; }

private:
    std::unique_ptr<BaseObjectPool<DressItem>> pool_;
    int created_ = 0;
};
