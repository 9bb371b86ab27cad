/*
 * Dresses an already created tile view for one filter. The constructor hooks up the toggle, gives
 * the swatch a material of its own and writes the label; later only the toggle's callback runs. It
 * reports the choice through a broadcast, so the tile needs no pointer to the window that reacts.
 */
#include "works/FilterItem.h"

#include "dress/DressData.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "platform/core/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

std::string FilterItem::FilterName(int index) {
    static const char* const kNames[] = {"Original", "Ruby", "Amber", "Lemon",
                                         "Aqua",     "Mint", "Ocean", "Rose"};
    if (index >= 0 && index < static_cast<int>(std::size(kNames))) return kNames[index];
    // Reached past the eight names, counting from one (index 8 reads "Filter 9").
    return "Filter " + std::to_string(index + 1);
}

FilterItem::FilterItem(GameObject* view, ToggleGroup* group, int filterIndex)
    : transform(view), index(filterIndex) {
    if (!view) return;
    toggle = Handle<Toggle>(view->GetComponent<Toggle>());
    if (Toggle* t = toggle.Get()) {
        // Switched off before the listener is added, so building a tile broadcasts nothing.
        t->SetIsOnWithoutNotify(false);
        if (group) t->SetGroup(group);
        t->onValueChanged.AddListener(this, [this](bool on) { ClickCallBack(on); });
    }
    const std::vector<Vector4>& filters = DressData::Instance().FilterVecList;
    Vector4 v = index >= 0 && index < static_cast<int>(filters.size())
                    ? filters[static_cast<std::size_t>(index)]
                    : Vector4{0, 0, 0, -1};
    material = Material::Hsv(v);
    if (GameObject* image = view->Find("Image"))
        if (Image* img = image->GetComponent<Image>()) img->material = material;
    if (GameObject* name = view->Find("Name"))
        if (Text* text = name->GetComponent<Text>()) text->text = FilterName(index);
}

void FilterItem::ClickCallBack(bool isOn) {
    if (isOn) EventCenter::Broadcast(EventType::SetCutForFilter, index);
}
