/*
 * Shows one cell of the dress grid, either a part from the table or a body colour, and puts it on
 * when clicked. InitItem finds the child views and fills the cell, InitDefaultSpr wires the
 * buttons, and ClickCallBack then changes the live maps in DressData and refreshes the avatar view
 * or, for a locked part, asks for a video. When the reward comes, the unlock is stored, the part
 * is put on and the reward panel is opened. A set colorData marks a colour cell; otherwise data
 * points at the part's own row in DressUpTableDic.
 */
#include "dress/DressItem.h"

#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/DressJsonObjects.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GameLanuch.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "frame/TrackingSDK.h"
#include "frame/Utility.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <vector>

namespace {
// Without a launcher the answer is false, so the normal locks apply.
bool UnlockAll() {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    return launcher && launcher->isUnlock;
}

bool Holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool IsUnlocked(BigEquipType bigID, int id) {
    auto& all = DressData::Instance().AllUnlockItem();
    // Searched with find, so that asking about a category does not add it to the stored map.
    auto it = all.find(bigID);
    return it != all.end() && Holds(it->second, id);
}

// A part put on by the user gets fresh random layer colours (stored colours with unlock-all).
void PutOn(BigEquipType bidID, int dressID) {
    DressData& dress = DressData::Instance();
    // A copy of the shared pointer, which keeps the avatar view alive through the calls below.
    auto body = dress.DressBodyItem;
    if (!body) return;
    if (UnlockAll()) {
        body->UpdateBodyDataForUnlock(bidID, dressID);
        return;
    }
    // The flag and the emptied colours must be in place before the update call. Taking a part off
    // comes through here too, with -1, and so clears the category's colours as well.
    body->isRandom = true;
    dress.DressColorDataDic[bidID].clear();
    body->UpdateBodyDataForDress(bidID, dressID);
}

// Gives nullptr when the root, the path or the component is missing, so a view without one of
// these children still works in its other parts.
template <class T> T* Child(GameObject* root, const char* path) {
    GameObject* go = root ? root->Find(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}
} // namespace

void DressItem::InitItem(int dressid_, int index_, const ColorJsonObject* colorData_) {
    dressid = dressid_;
    index = index_;
    colorData = colorData_;
    GameObject* view = gameObject();
    // Named by grid position, so a script can tap the n-th item ("DressItem_0" is the first).
    view->name = "DressItem_" + std::to_string(index);
    spr = Handle<Image>(Child<Image>(view, "Background/spr"));
    bg = Handle<Image>(Child<Image>(view, "Background"));
    adsp = Handle<Image>(Child<Image>(view, "adBtn/ad"));
    newsp = Handle<GameObject>(view->Find("Background/new"));
    checkmark = Handle<Image>(Child<Image>(view, "Background/Checkmark"));
    ad = Handle<GameObject>(view->Find("adBtn"));
    clickBtn = Handle<GameObject>(view->Find("clickBtn"));
    toggle = Handle<Toggle>(view->GetComponent<Toggle>());
    // Comes last because it uses the handles and the three values set above.
    InitData();
}

void DressItem::InitData() {
    // The first cell is on by default. OnSelect runs after InitIcon, because it compares the type
    // and data that InitIcon sets with what is worn.
    if (index == 0)
        if (Toggle* t = toggle.Get()) t->SetIsOn(true);
    InitIcon();
    OnSelect();
}

// Needs the handles that InitItem finds: before it, the pictures and the toggle group would be
// skipped without a message.
void DressItem::InitDefaultSpr(ToggleGroup* toggleGroup) {
    if (Image* i = bg.Get()) i->sprite = EaseUse::LoadSprite("DressUI", "Parts_Frame");
    if (Image* i = checkmark.Get()) i->sprite = EaseUse::LoadSprite("DressUI", "Parts_Checked");
    if (Image* i = adsp.Get()) i->sprite = EaseUse::LoadSprite("DressUI", "Advertise_icon");
    if (GameObject* n = newsp.Get())
        if (auto* i = n->GetComponent<Image>()) i->sprite = EaseUse::LoadSprite("DressUI", "edit_icon_new");
    if (Toggle* t = toggle.Get()) t->SetGroup(toggleGroup);
    if (auto* b = Child<Button>(gameObject(), "clickBtn"))
        b->onClick.AddListener(this, [this] { ClickCallBack(); });
    if (auto* b = Child<Button>(gameObject(), "adBtn"))
        b->onClick.AddListener(this, [this] { VideoCallBack(); });
}

void DressItem::InitIcon() {
    if (colorData) {
        InitBodyColor();
        return;
    }
    DressData& dress = DressData::Instance();
    // Looked up directly rather than through GetDressForID, whose answer for an unknown id is the
    // first row: the cell would show the wrong part instead of hiding.
    data = dress.DressUpTableDic.Find(dressid);
    if (!data) {
        Log::Error("DressItem: no part " + std::to_string(dressid));
        gameObject()->SetActive(false);
        return;
    }
    type = data->isPictureName;
    if (UnlockAll()) {
        if (GameObject* a = ad.Get()) a->SetActive(false);
        // Changes the table row itself, not a copy, so GetRandomDressUpID also sees the part as
        // active and free from now on.
        data->isActive = true;
        data->unlockType = 0;
    }
    // An unlocked part is shown even if its table row is inactive.
    if (IsUnlocked(data->typeID, data->ID)) data->isActive = true;
    gameObject()->SetActive(data->isActive);
    if (Image* s = spr.Get()) {
        s->SetEnabled(true);
        s->color = Color::White();
        if (data->isPictureName == DressModel::Delete) {
            s->sprite = EaseUse::LoadSprite("DressUI", "Parts_ClearIcon");
        } else {
            // The category's number is the id in the path table, and the part's id is the
            // picture's name: part 220101 of category 1 takes its path from row 1.
            const FilePathJsonObject* path = dress.GetFilePathType(static_cast<int>(data->typeID));
            s->sprite = EaseUse::LoadSprite(path ? path->path : std::string(), std::to_string(data->ID));
        }
        s->SetNativeSize();
    }
    if (GameObject* n = newsp.Get()) n->SetActive(Holds(dress.DressNewList, data->ID));
    InitADType();
}

void DressItem::InitADType() {
    GameObject* a = ad.Get();
    if (!a || !data) return;
    a->SetActive(IsLocked());
}

bool DressItem::IsLocked() const {
    if (colorData || !data || UnlockAll()) return false;
    // A part with unlockType 1 is locked until its id is in the unlock list; one with unlockType 0
    // is never locked.
    return data->unlockType != 0 && !IsUnlocked(data->typeID, data->ID);
}

void DressItem::InitBodyColor() {
    type = DressModel::BodyColor;
    // Without a row, the part branches of the other methods leave a colour cell alone.
    data = nullptr;
    if (GameObject* a = ad.Get()) a->SetActive(false);
    if (GameObject* n = newsp.Get()) n->SetActive(false);
    gameObject()->SetActive(true);
    if (Image* s = spr.Get()) {
        s->SetEnabled(true);
        s->color = Utility::HexToColor(colorData->colorLabel);
        s->sprite = EaseUse::LoadSprite("DressUI", index == 0 ? "Parts_ClearIcon" : "edit_color");
        s->SetNativeSize();
    }
}

void DressItem::VideoCallBack() {
    if (!data || colorData) return;
    // The view may show another row by the time the reward comes: keep what was asked for.
    const int id = data->ID;
    const BigEquipType bigID = data->typeID;
    // Holds two plain values and no pointer to this cell, so it can run after the cell is gone or
    // reused.
    auto reward = [id, bigID] {
        // Stored first, so the unlock survives whatever happens next.
        DressData::Instance().SaveAllUnlockItem(bigID, id);
        TrackingSDK::Instance().EventTrack("zelta_unlockitem", "unlock_itemid", std::to_string(id));
        WearUnlocked(bigID, id);
        // The part is unlocked and put on by now, so a panel that fails to open costs the user
        // nothing but the panel.
        try {
            PanelController::Instance().Open("RewardPanel", PanelParams{std::vector<int>{id}});
        } catch (const PanelError& e) {
            Log::Error(std::string("DressItem: ") + e.what());
        }
    };
    AdsController::AdsInstance().PlayStimulateAds(reward, "rwd_dress");
}

void DressItem::WearUnlocked(BigEquipType bidID, int dressID) {
    DressData& dress = DressData::Instance();
    for (const Handle<DressItemBase>& h : dress.TargetDressList) {
        auto* item = dynamic_cast<DressItem*>(h.Get());
        if (!item || item->colorData || item->dressid != dressID) continue;
        // Refreshes the cell, which hides the ad button. The unlock is already in the list, so the
        // click below puts the part on instead of asking for another video.
        item->InitIcon();
        item->ClickCallBack();
        return;
    }
    // Not in the grid now: put it on as the item's click would.
    if (!dress.DressBodyDataDic) return;
    (*dress.DressBodyDataDic)[bidID] = dressID;
    // The parts map is written before this, since OnSelect reads it when the grid is refreshed at
    // the end.
    PutOn(bidID, dressID);
    EventCenter::Broadcast(EventType::UpdateDressColorBtn);
    dress.UpdateDressItemSelect();
}

void DressItem::ClickCallBack() {
    Toggle* t = toggle.Get();
    // A click on the chosen cell does nothing; otherwise the part would get new random colours
    // each time.
    if (t && t->isOn()) return;
    // Checked before the toggle is turned on, so a locked part does not look chosen while the
    // video is pending.
    if (IsLocked()) {
        VideoCallBack();
        return;
    }
    DressData& dress = DressData::Instance();
    if (type == DressModel::BodyColor) {
        if (!dress.DressBodyItem || !colorData) return;
        if (t) t->SetIsOn(true);
        // The picture's own tint is preferred because OnSelect later compares the stored colour
        // with exactly that value.
        const Color color = spr.Get() ? spr.Get()->color : Utility::HexToColor(colorData->colorLabel);
        dress.DressColorDataDic[BigEquipType::Body][0] = color;
        dress.DressBodyItem->UpdateBodyColor(color);
        return;
    }
    if (!data) return;
    if (t) t->SetIsOn(true);
    if (type == DressModel::Delete) {
        OnDeleteCallBack();
    } else {
        if (dress.DressBodyDataDic) (*dress.DressBodyDataDic)[data->typeID] = dressid;
        UpdateBodyData(data->typeID, dressid);
        EventCenter::Broadcast(EventType::UpdateDressColorBtn);
    }
    if (GameObject* n = newsp.Get(); n && n->activeSelf()) {
        auto& marked = dress.DressNewList;
        // Takes out one entry, so an id held twice is still in the list once.
        if (auto it = std::find(marked.begin(), marked.end(), data->ID); it != marked.end()) marked.erase(it);
        n->SetActive(false);
    }
}

void DressItem::OnDeleteCallBack() {
    DressData& dress = DressData::Instance();
    if (!data) return;
    // -1 stands for nothing worn; the category keeps its key.
    if (dress.DressBodyDataDic) (*dress.DressBodyDataDic)[data->typeID] = -1;
    UpdateBodyData(data->typeID, -1);
    EventCenter::Broadcast(EventType::UpdateDressColorBtn);
}

void DressItem::UpdateBodyData(BigEquipType bidID, int dressID) {
    PutOn(bidID, dressID);
}

// Turns a matching cell on but does not turn others off.
void DressItem::OnSelect() {
    Toggle* t = toggle.Get();
    if (!t) return;
    DressData& dress = DressData::Instance();
    if (type == DressModel::BodyColor) {
        auto body = dress.DressColorDataDic.find(BigEquipType::Body);
        if (body == dress.DressColorDataDic.end()) return;
        auto layer = body->second.find(0);
        if (layer == body->second.end() || !spr.Get()) return;
        if (layer->second == spr.Get()->color) t->SetIsOn(true);
        return;
    }
    if (!data) return;
    // A part marked new while the grid shows it (a reward) gets its mark here too.
    if (GameObject* n = newsp.Get()) n->SetActive(Holds(dress.DressNewList, data->ID));
    if (!dress.DressBodyDataDic) return;
    auto worn = dress.DressBodyDataDic->find(data->typeID);
    if (worn == dress.DressBodyDataDic->end()) return;
    // The remove cell counts as chosen when its category holds -1: with nothing on the hands, the
    // remove row of that category is the one marked.
    if (worn->second == dressid || (worn->second == -1 && type == DressModel::Delete)) t->SetIsOn(true);
}

void DressItem::LateUpdate() {
    // Hidden rather than faded out: a picture at zero opacity would still be drawn.
    Image* c = checkmark.Get();
    Toggle* t = toggle.Get();
    // The states are compared first, so SetEnabled is called on a change and not every frame.
    if (c && t && c->enabled() != t->isOn()) c->SetEnabled(t->isOn());
}

// Resets the values InitItem passes in, and the tint; data, type and the handles stay as they are
// until the cell is set up again.
void DressItem::Clean() {
    index = 0;
    dressid = 0;
    colorData = nullptr;
    if (Image* s = spr.Get()) s->color = Color::White();
}
