/*
 * Runs one category tab and keeps it in step with the shared dress state. Init binds the view,
 * joins the toggle group and listens for changes; a change goes to OnClickItem, which passes only
 * a real switch on to ClickCallBack. That method updates currentOpenGroup and the list of new
 * marks in DressData, then broadcasts so the listeners can follow. LateUpdate separately matches
 * the bookmark to the toggle.
 */
#include "dress/TypeItem.h"

#include "dress/DressData.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/LoaderManager.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

void TypeItem::Init(ToggleGroup* toggleGroup, int index) {
    bigEquipType = static_cast<BigEquipType>(index);
    GameObject* view = gameObject();
    toggle = Handle<Toggle>(view->GetComponent<Toggle>());
    if (GameObject* c = view->Find("Checkmark")) check = Handle<Image>(c->GetComponent<Image>());
    if (GameObject* s = view->Find("Checkmark/spr")) spr = Handle<Image>(s->GetComponent<Image>());
    newSpr = Handle<GameObject>(view->Find("Checkmark/new"));
    if (Toggle* t = toggle.Get()) {
        t->SetGroup(toggleGroup);
        // Switched on before the listener is added, so building the tabs does not count as a click
        // and brings neither an ad nor a broadcast.
        if (bigEquipType == BigEquipType::Body) t->SetIsOn(true);
        t->onValueChanged.AddListener(this, [this](bool isOn) { OnClickItem(isOn); });
    }
    InitIcon();
}

void TypeItem::InitIcon() {
    const auto& marked = DressData::Instance().DressTypeNewList;
    if (GameObject* n = newSpr.Get())
        n->SetActive(std::find(marked.begin(), marked.end(), bigEquipType) != marked.end());
    if (Image* c = check.Get()) c->sprite = EaseUse::LoadSprite("DressUI", "Bookmark_CheckBox");
    if (Image* s = spr.Get()) {
        s->sprite =
            EaseUse::LoadSprite("DressType", "edit_icon_" + std::to_string(static_cast<int>(bigEquipType)));
        s->SetNativeSize();
    }
}

void TypeItem::OnClickItem(bool isOn) {
    // In a toggle group, switching one tab on switches another off; the isOn test ignores that
    // second event, and the comparison ignores the tab already open.
    if (isOn && DressData::Instance().currentOpenGroup != bigEquipType) ClickCallBack();
}

void TypeItem::ClickCallBack() {
    // The callback is empty and the code below runs straight on, so opening the category does not
    // depend on the callback being called.
    AdsController::AdsInstance().PlayInsertAds([] {}, "typeitem ", "type");
    DressData& data = DressData::Instance();
    // Set before the broadcasts, so a listener that reads currentOpenGroup already sees the new
    // category.
    data.currentOpenGroup = bigEquipType;
    if (GameObject* n = newSpr.Get(); n && n->activeSelf()) {
        auto& marked = data.DressTypeNewList;
        // Removes every entry of this category, so a duplicate cannot bring the mark back at the
        // next InitIcon.
        marked.erase(std::remove(marked.begin(), marked.end(), bigEquipType), marked.end());
        n->SetActive(false);
    }
    EventCenter::Broadcast<BigEquipType>(EventType::UpdateDressGroup, bigEquipType);
    EventCenter::Broadcast(EventType::UpdateDressColorBtn);
}

void TypeItem::LateUpdate() {
    // Hidden rather than faded out: a picture at zero opacity would still be drawn.
    Image* c = check.Get();
    Toggle* t = toggle.Get();
    // Compared first, so SetEnabled is called only in a frame where the two differ.
    if (c && t && c->enabled() != t->isOn()) c->SetEnabled(t->isOn());
}
