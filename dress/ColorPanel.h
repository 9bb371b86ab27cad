#pragma once
// The colour panel of the dress screen: a plain object over one instance of "Prefabs/Dress/ColorPanel",
// built once by the dress panel. It shows up to four layer toggles ("ColorTypeScroll/ColorType1" to
// "ColorType4", each with an image "spr" showing its number) and one swatch (ColorItem, from the
// template "Prefabs/Dress/ColorItem") per row of "Table/total_color" under the content of the scroll
// view "ColorItemScroll" (named "ColorItem_0", "ColorItem_1", ... in table order). InitType shows it for
// the part worn in the open category and starts on the first layer; Hide hides it.
// DressData.DressColorIndex is the layer the swatches paint.
//
// The view may be destroyed before this object, and this object before the view (its toggle listeners
// are tied to it). Main thread only.
#include "platform/scene/Object.h"

#include <memory>
#include <vector>

class GameObject;
class ScrollRect;
class Template;
class Toggle;

class ColorPanel : public Tracked {
public:
    // `transform` is an instance of the colour panel template; the swatches are built at once.
    explicit ColorPanel(GameObject* transform);

    std::shared_ptr<const Template> colorItem;
    Handle<ScrollRect> colorItemScroll;
    Handle<Toggle> colorType1, colorType2, colorType3, colorType4;
    std::vector<Handle<Toggle>> colorTypeList;
    Handle<GameObject> transform;

    // One swatch per colour row, in table order.
    void InitItem();
    // Shows the panel for the part worn in the open category: the toggles of its layers (at most four;
    // one for a single-picture part), the first layer selected.
    void InitType();
    // The toggles' number images: the selected layer's in its chosen look.
    void updateType();
    void OnClick1(bool isOn);
    void OnClick2(bool isOn);
    void OnClick3(bool isOn);
    void OnClick4(bool isOn);

    // Hides the panel's view.
    void Hide();
    bool IsShown() const;

private:
    void Select(int layer, bool isOn);
};
