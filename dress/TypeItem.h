#pragma once
// One category tab of the dress panel: a toggle in the tab row's toggle group showing the category's
// icon, the bookmark look while open and a new mark. Switching it on opens its category in the grid
// (offering an interstitial first); switching on the tab already open does nothing.
#include "dress/BigEquipType.h"
#include "platform/scene/Behaviour.h"

class GameObject;
class Image;
class Toggle;
class ToggleGroup;

class TypeItem : public Behaviour {
public:
    ZD_COMPONENT_CLONE(TypeItem)

    Handle<Image> spr;
    Handle<Image> check;
    Handle<GameObject> newSpr;
    Handle<Toggle> toggle;
    BigEquipType bigEquipType = BigEquipType::Body;

    // Joins `toggleGroup`, finds the parts of its view and shows its icon; the Body tab starts on.
    void Init(ToggleGroup* toggleGroup, int index);
    void InitIcon();
    void OnClickItem(bool isOn);
    void ClickCallBack();
    // The bookmark look follows the toggle, whoever switched it.
    void LateUpdate() override;
};
