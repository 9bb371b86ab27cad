#pragma once
// What the avatar state needs of an item of the dress grid: it can refresh its chosen mark.
#include "platform/scene/Behaviour.h"

class DressItemBase : public Behaviour {
public:
    // Shows whether this item's part is the one worn in its category.
    virtual void OnSelect() = 0;
};
