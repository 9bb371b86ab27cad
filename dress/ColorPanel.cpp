/*
 * Builds the swatches and layer toggles once, then adapts them to the worn part each time InitType
 * runs. Toggle events go through Select, which writes the shared DressColorIndex, redraws the
 * number images and refreshes the swatch marks. Layers count from 0 in the code, while node and
 * sprite names count from 1. Missing nodes are logged and skipped, so the panel can work with part
 * of its view.
 */
#include "dress/ColorPanel.h"

#include "dress/ColorItem.h"
#include "dress/DressData.h"
#include "frame/LoaderManager.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace {
// Must match the number of colorType handles listed in the constructor's slots array.
constexpr int kLayerToggles = 4;
}

ColorPanel::ColorPanel(GameObject* view) : transform(view) {
    if (auto& loader = LoaderManager::Instance().loader)
        colorItem = loader->LoadPrefab("Prefabs/Dress/ColorItem");
    if (!colorItem) Log::Error("ColorPanel: the swatch template Prefabs/Dress/ColorItem is missing");
    if (!view) {
        Log::Error("ColorPanel: no view to build on");
        return;
    }
    if (GameObject* scroll = view->Find("ColorItemScroll"))
        colorItemScroll = Handle<ScrollRect>(scroll->GetComponent<ScrollRect>());
    Handle<Toggle>* slots[kLayerToggles] = {&colorType1, &colorType2, &colorType3, &colorType4};
    for (int i = 0; i < kLayerToggles; ++i) {
        GameObject* node = view->Find("ColorTypeScroll/ColorType" + std::to_string(i + 1));
        Toggle* toggle = node ? node->GetComponent<Toggle>() : nullptr;
        if (!toggle) Log::Error("ColorPanel: no toggle ColorTypeScroll/ColorType" + std::to_string(i + 1));
        *slots[i] = Handle<Toggle>(toggle);
        if (toggle) toggle->onValueChanged.AddListener(this, [this, i](bool isOn) { Select(i, isOn); });
        // Added even when the toggle is missing, so a position in the list stays equal to the
        // layer index.
        colorTypeList.push_back(*slots[i]);
    }
    InitItem();
}

void ColorPanel::InitItem() {
    ScrollRect* scroll = colorItemScroll.Get();
    GameObject* content = scroll && scroll->content ? scroll->content->gameObject() : nullptr;
    if (!content || !colorItem) {
        Log::Error("ColorPanel: no swatch list to fill");
        return;
    }
    int i = 0;
    // Iterates by reference because ColorItem keeps the address of the row; a copy would be gone
    // after the loop pass.
    for (const auto& row : DressData::Instance().ColorTableDic) {
        GameObject* view = Instantiate(colorItem, content);
        // Named by position, so scripts and tests can reach each swatch.
        if (view) view->name = "ColorItem_" + std::to_string(i);
        ColorItem::Create(view, row.second, i);
        ++i;
    }
}

void ColorPanel::InitType() {
    GameObject* view = transform.Get();
    if (!view) return;
    view->SetActive(true);
    DressData& dd = DressData::Instance();
    // Stays 0 when nothing is worn or the part has no groupID, which leaves just the first toggle
    // visible.
    std::size_t layers = 0;
    if (dd.DressBodyDataDic) {
        auto worn = dd.DressBodyDataDic->find(dd.currentOpenGroup);
        if (worn != dd.DressBodyDataDic->end() && worn->second != -1 && dd.HasDress(worn->second)) {
            const DressUpJsonObject* row = dd.GetDressForID(worn->second);
            if (row->groupID) layers = row->groupID->size();
        }
    }
    // The first toggle goes on while every toggle is still in the group, so none hidden below stays on.
    for (const Handle<Toggle>& t : colorTypeList)
        if (Toggle* toggle = t.Get()) toggle->gameObject()->SetActive(true);
    if (Toggle* first = colorType1.Get()) first->SetIsOn(true);
    // Set here as well as in Select, which does not run if the first toggle is missing.
    dd.DressColorIndex = 0;
    // Starts at 1 to keep the first toggle. With three layers, toggles 2 and 3 show and 4 hides;
    // with five, all four show.
    for (int i = 1; i < kLayerToggles; ++i)
        if (Toggle* t = colorTypeList[static_cast<std::size_t>(i)].Get())
            t->gameObject()->SetActive(layers > static_cast<std::size_t>(i));
    updateType();
}

void ColorPanel::updateType() {
    const int selected = DressData::Instance().DressColorIndex;
    for (int i = 0; i < kLayerToggles; ++i) {
        Toggle* t = colorTypeList.size() > static_cast<std::size_t>(i) ? colorTypeList[i].Get() : nullptr;
        GameObject* node = t ? t->gameObject()->Find("spr") : nullptr;
        Image* image = node ? node->GetComponent<Image>() : nullptr;
        if (!image) continue;
        // With layer 2 selected the names are Color_Not1, Color_Not2, Color_Yes3 and Color_Not4.
        const std::string name = (i == selected ? "Color_Yes" : "Color_Not") + std::to_string(i + 1);
        image->sprite = EaseUse::LoadSprite("DressUI", name);
    }
}

void ColorPanel::Select(int layer, bool isOn) {
    // The toggle being switched off reports too; acting on it would select the layer just left.
    if (!isOn) return;
    DressData::Instance().DressColorIndex = layer;
    updateType();
    // The index must already be set, since the marks depend on the selected layer.
    DressData::Instance().UpdateColorItemSelect();
}

void ColorPanel::OnClick1(bool isOn) {
    Select(0, isOn);
}
void ColorPanel::OnClick2(bool isOn) {
    Select(1, isOn);
}
void ColorPanel::OnClick3(bool isOn) {
    Select(2, isOn);
}
void ColorPanel::OnClick4(bool isOn) {
    Select(3, isOn);
}

void ColorPanel::Hide() {
    if (GameObject* view = transform.Get()) view->SetActive(false);
    // A layer index left from this part must not reach the next one.
    DressData::Instance().DressColorIndex = 0;
}

bool ColorPanel::IsShown() const {
    GameObject* view = transform.Get();
    return view && view->activeSelf();
}
