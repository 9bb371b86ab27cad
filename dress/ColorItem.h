#pragma once
// One swatch of the colour panel: a row of "Table/total_color" shown on an instance of
// "Prefabs/Dress/ColorItem" (children "spr" the colour, "check" the chosen mark, "no" the mark of the
// first swatch; a Button on the root). Tapping it paints its colour on the selected layer of the part
// worn in the open category and stores it there. The swatch registers itself in DressData's
// DressColorDic under its position. Main thread only.
#include "dress/DressJsonObjects.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

class GameObject;
class Image;

class ColorItem : public Behaviour {
public:
    ZD_COMPONENT_CLONE(ColorItem)

    // Adds the swatch behaviour to `view` for `data` (which must outlive it: a row of the catalogue) at
    // position `index`, wires the button and shows the marks. nullptr without a view.
    static ColorItem* Create(GameObject* view, const ColorJsonObject& data, int index);

    Handle<GameObject> check;
    Handle<GameObject> no;
    Handle<Image> spr;
    int index = 0;
    const ColorJsonObject* data = nullptr;

    // The swatch's colour, parsed from its row (transparent black when it does not parse).
    Color color() const;
    void InitIcon();
    // Shows the chosen mark when this colour is the one stored for the selected layer of the open
    // category; with none stored, only the first swatch shows it.
    void checkImage();
    // Stores the colour for the selected layer of the open category's part and paints it on the avatar;
    // nothing happens while the category wears no part or the part has no such layer.
    void ClickCallBack();
};
