#pragma once
// One tile of the save window's filter row (a plain object): a swatch drawn through its own material
// with its filter's vector, and the filter's name. Turning the tile's toggle on broadcasts
// SetCutForFilter with the tile's index; turning it off does nothing.
#include "platform/scene/Object.h"

#include <memory>
#include <string>

class GameObject;
class Toggle;
class ToggleGroup;
struct Material;

class FilterItem : public Tracked {
public:
    FilterItem(GameObject* transform, ToggleGroup* group, int index);

    Handle<GameObject> transform;
    Handle<Toggle> toggle;
    int index = 0;
    std::shared_ptr<Material> material;

    // The name shown under a filter's tile.
    static std::string FilterName(int index);

    void ClickCallBack(bool isOn);
};
