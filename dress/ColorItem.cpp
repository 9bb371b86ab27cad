/*
 * Ties a swatch to a colour row and to the shared selection in DressData. The open category and
 * DressColorIndex say which layer is meant, and DressColorDataDic holds its colour. A tap writes
 * there, paints the avatar and refreshes the marks, which are worked out from the stored colour
 * and not from which swatch was tapped.
 */
#include "dress/ColorItem.h"

#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "frame/Utility.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

ColorItem* ColorItem::Create(GameObject* view, const ColorJsonObject& data, int index) {
    if (!view) return nullptr;
    ColorItem* item = view->GetComponent<ColorItem>();
    if (!item) item = view->AddComponent<ColorItem>();
    item->data = &data;
    item->index = index;
    DressData::Instance().DressColorDic[index] = Handle<ColorItem>(item);
    if (GameObject* c = view->Find("check")) item->check = Handle<GameObject>(c);
    if (GameObject* n = view->Find("no")) item->no = Handle<GameObject>(n);
    if (GameObject* s = view->Find("spr")) item->spr = Handle<Image>(s->GetComponent<Image>());
    Button* button = view->GetComponent<Button>();
    if (!button) button = view->AddComponent<Button>();
    button->onClick.AddListener(item, [item] { item->ClickCallBack(); });
    if (GameObject* n = item->no.Get()) n->SetActive(index == 0);
    item->InitIcon();
    item->checkImage();
    return item;
}

Color ColorItem::color() const {
    return data ? Utility::HexToColor(data->colorLabel) : Color::Clear();
}

void ColorItem::InitIcon() {
    if (Image* image = spr.Get()) image->color = color();
}

void ColorItem::checkImage() {
    GameObject* mark = check.Get();
    if (!mark) return;
    const DressData& dd = DressData::Instance();
    bool chosen = index == 0;
    auto category = dd.DressColorDataDic.find(dd.currentOpenGroup);
    if (category != dd.DressColorDataDic.end()) {
        auto layer = category->second.find(dd.DressColorIndex);
        // Compared by colour, so a stored colour that is not in the table leaves every swatch
        // unmarked, the first included.
        if (layer != category->second.end()) chosen = layer->second == color();
    }
    mark->SetActive(chosen);
}

void ColorItem::ClickCallBack() {
    DressData& dd = DressData::Instance();
    if (!dd.DressBodyDataDic) return;
    auto worn = dd.DressBodyDataDic->find(dd.currentOpenGroup);
    // -1 means nothing is worn; HasDress comes before the row is dereferenced below.
    if (worn == dd.DressBodyDataDic->end() || worn->second == -1 || !dd.HasDress(worn->second)) return;
    // A layer the part does not have gets no colour (a single picture takes it on its main image).
    const DressUpJsonObject& row = *dd.GetDressForID(worn->second);
    // With two layers, indices 0 and 1 pass and 2 returns. The cast turns a negative index into a
    // huge one, which returns too.
    if (row.groupID && static_cast<std::size_t>(dd.DressColorIndex) >= row.groupID->size()) return;
    const Color c = color();
    dd.DressColorDataDic[dd.currentOpenGroup][dd.DressColorIndex] = c;
    if (dd.DressBodyItem) dd.DressBodyItem->UpdateColor(c, worn->second, dd.DressColorIndex);
    // Comes after the store because checkImage reads the stored colour.
    dd.UpdateColorItemSelect();
}
