/*
 * Drives the dress screen's function buttons from state kept elsewhere: DressData gives the open
 * category and the worn parts, GameData the random outfits left. Awake finds the children,
 * connects taps and dress events and reads the two category lists; Delete undoes the event part.
 * UpdateColorBtn decides on the colour button and makes an open colour panel follow it, and
 * LateUpdate calls it when the open category or its part has changed without an event. A random
 * draw spends one outfit, changes the live parts map in place and locks its button until
 * FinishRandom runs.
 */
#include "dress/MiddleFunction.h"

#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/RandomOutfit.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GameData.h"
#include "frame/GardenTools.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/TrackingSDK.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenShortcuts.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {
// The count is set to this value, not raised by it: a stored 0 and a stored -4 both become 3.
constexpr int kRefill = 3;
constexpr float kRandomWait = 0.1f;

// A missing child and a child without the component end alike: one logged error and an empty
// handle. The users of these handles test Get() first, so an incomplete layout loses only the
// affected button or label.
template <class T> Handle<T> ChildComponent(GameObject* root, const char* path) {
    GameObject* child = root->Find(path);
    T* c = child ? child->GetComponent<T>() : nullptr;
    if (!c) Log::Error(std::string("MiddleFunction: no ") + path);
    return Handle<T>(c);
}

Handle<GameObject> Child(GameObject* root, const char* path) {
    GameObject* child = root->Find(path);
    if (!child) Log::Error(std::string("MiddleFunction: no ") + path);
    return Handle<GameObject>(child);
}

// The categories of a global key ("2#8#9"); pieces that are not decimal numbers are logged and skipped.
std::vector<int> Categories(const char* key) {
    std::vector<int> out;
    DressData& dd = DressData::Instance();
    if (!dd.GlobalTableDic.Contains(key)) {
        Log::Error(std::string("MiddleFunction: the global table has no ") + key);
        return out;
    }
    const std::string& text = dd.GlobalTableDic.Find(key)->param;
    std::size_t start = 0;
    for (;;) {
        // For "2#8#9" the pieces are "2" (start 0, '#' at 1), "8" (start 2, '#' at 3) and "9"
        // (start 4, no '#'), and the last one ends the loop.
        const std::size_t at = text.find('#', start);
        const std::string piece =
            text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece has to be used up: "8x" parses as 8 but stops at the x, so it is
        // refused. A number too large for int fails through ec, and "2##9" yields an empty piece
        // that is logged while 2 and 9 are kept.
        if (ec == std::errc() && end == piece.data() + piece.size() && !piece.empty())
            out.push_back(value);
        else
            Log::Error(std::string("MiddleFunction: ") + key + " holds \"" + piece + "\", not a category");
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The part worn in the open category, -1 for none.
int OpenPart() {
    DressData& dd = DressData::Instance();
    if (!dd.DressBodyDataDic) return -1;
    auto worn = dd.DressBodyDataDic->find(dd.currentOpenGroup);
    return worn == dd.DressBodyDataDic->end() ? -1 : worn->second;
}

void SetActive(const Handle<GameObject>& object, bool value) {
    if (GameObject* o = object.Get()) o->SetActive(value);
}

// Switches the component's whole object, so hiding a button also hides the children below it.
template <class T> void SetActive(const Handle<T>& component, bool value) {
    if (T* c = component.Get()) c->gameObject()->SetActive(value);
}

// Stored at once: a refill the user watched a video for must survive an abrupt end.
void StoreRefill() {
    // The count is changed before the write, so when storing fails the user still has the three
    // outfits in this session.
    GameData::Instance().SetRandomNum(kRefill);
    if (!LocalDataManager::Instance().SyncGlobleData())
        Log::Error("MiddleFunction: the refilled random outfits could not be stored");
}

} // namespace

void MiddleFunction::Awake() {
    // A second Awake would register each listener twice, and one tap would then open and close the
    // colour panel at once.
    if (wired_) return;
    wired_ = true;
    GameObject* root = gameObject();
    colorBg = Child(root, "colorBtn/bg");
    randomAD = Child(root, "randomBtn/ad");
    randomText = ChildComponent<Text>(root, "randomBtn/bg/Text");
    colorBtn = ChildComponent<Button>(root, "colorBtn");
    randomBtn = ChildComponent<Button>(root, "randomBtn");
    saveBtn = ChildComponent<Button>(root, "saveBtn");
    photoBtn = ChildComponent<Button>(root, "photoBtn");
    if (Button* b = colorBtn.Get()) b->onClick.AddListener(this, [this] { OpenColorPanel(); });
    if (Button* b = randomBtn.Get()) b->onClick.AddListener(this, [this] { RandomCallBack(); });
    if (Button* b = saveBtn.Get()) b->onClick.AddListener(this, [this] { SaveCallBack(); });
    if (Button* b = photoBtn.Get()) b->onClick.AddListener(this, [this] { PhotoCallBack(); });
    EventCenter::AddListener(EventType::UpdateDressColorBtn, this, &MiddleFunction::UpdateColorBtn);
    EventCenter::AddListener(EventType::UpdateDressGroup, this, &MiddleFunction::OnDressGroup);
    allList = Categories("randomtype");
    haveList = Categories("randommusthave");
    // UpdateColorBtn switches the button itself but not its "bg", so the closed look has to be set
    // here.
    SetActive(colorBg, false);
    UpdateColorBtn();
    UpdateRandomBtn();
}

void MiddleFunction::OnDestroy() {
    Delete();
}

void MiddleFunction::Delete() {
    // Delete may be called before OnDestroy calls it again; clearing wired_ makes the second call
    // do nothing and also stops the check in LateUpdate.
    if (!wired_) return;
    wired_ = false;
    EventCenter::RemoveListener(EventType::UpdateDressColorBtn, this, &MiddleFunction::UpdateColorBtn);
    EventCenter::RemoveListener(EventType::UpdateDressGroup, this, &MiddleFunction::OnDressGroup);
}

void MiddleFunction::LateUpdate() {
    if (wired_ && (DressData::Instance().currentOpenGroup != shownGroup_ || OpenPart() != shownPart_))
        UpdateColorBtn();
}

void MiddleFunction::UpdateColorBtn() {
    DressData& dd = DressData::Instance();
    bool show = false;
    const int part = OpenPart();
    // Both values are recorded even when the button stays hidden; otherwise LateUpdate would find
    // a difference in every frame and call this method each time.
    shownGroup_ = dd.currentOpenGroup;
    shownPart_ = part;
    // HasDress comes before GetDressForID because the result is dereferenced; a worn part without
    // an entry just hides the button.
    if (dd.DressBodyDataDic && part != -1 && dd.HasDress(part))
        show = dd.GetDressForID(part)->colorType == 1 && dd.currentOpenGroup != BigEquipType::Body;
    SetActive(colorBtn, show);
    if (!isColorShow) return;
    // An open panel never outlives its button, nor stays on the layers of a part taken off.
    if (!show) {
        CloseColorPanel();
    } else if (part != colorPanelPart_) {
        // Set before the event goes out, so that an UpdateColorBtn reached from a listener finds
        // the same part and does not send the event again.
        colorPanelPart_ = part;
        EventCenter::Broadcast(EventType::OpenColorPanel);
    }
}

void MiddleFunction::UpdateRandomBtn() {
    const int left = GameData::Instance().RandomNum();
    // Only the label is limited to 0; a negative stored count stays as it is and shows the video
    // mark like 0 does.
    if (Text* t = randomText.Get()) t->text = std::to_string(std::max(left, 0));
    SetActive(randomAD, left <= 0);
}

void MiddleFunction::ShowOtherButtons(bool show) {
    SetActive(randomBtn, show);
    SetActive(saveBtn, show);
    SetActive(photoBtn, show);
}

void MiddleFunction::OpenColorPanel() {
    // The same button closes the panel, so a second tap ends here without another tracking event.
    if (isColorShow) {
        CloseColorPanel();
        return;
    }
    isColorShow = true;
    SetActive(colorBg, true);
    TrackingSDK::Instance().EventTrack("zelta_click", "click_name", "color");
    ShowOtherButtons(false);
    colorPanelPart_ = OpenPart();
    EventCenter::Broadcast(EventType::OpenColorPanel);
}

void MiddleFunction::CloseColorPanel() {
    // OnDressGroup calls this on every category event, mostly with no panel open. Without the
    // return, each of those would reset DressColorIndex and send CloseColorPanel.
    if (!isColorShow) return;
    isColorShow = false;
    colorPanelPart_ = -1;
    SetActive(colorBg, false);
    ShowOtherButtons(true);
    // Reset before the event, so listeners already see layer 0.
    DressData::Instance().DressColorIndex = 0;
    EventCenter::Broadcast(EventType::CloseColorPanel);
}

void MiddleFunction::OnDressGroup(BigEquipType) {
    CloseColorPanel();
}

void MiddleFunction::RefillRandom() {
    StoreRefill();
    UpdateRandomBtn();
}

void MiddleFunction::RandomCallBack() {
    DressData& dd = DressData::Instance();
    BodyItem* body = dd.DressBodyItem.get();
    // The disabled button alone is not enough, as this public method can be called directly;
    // drawingRandom_ stops that too.
    if (drawingRandom_ || !body || !dd.DressBodyDataDic) return;
    if (GameData::Instance().RandomNum() <= 0) {
        Handle<MiddleFunction> self(this);
        // The refill is stored even when the screen is gone by the time the reward arrives.
        AdsController::AdsInstance().PlayStimulateAds(
            [self] {
                if (MiddleFunction* m = self.Get())
                    m->RefillRandom();
                else
                    StoreRefill();
            },
            "rwd_random");
        return;
    }
    TrackingSDK::Instance().EventTrack("zelta_click", "click_name", "random");
    // One outfit is spent before the draw, 3 becoming 2, and the label follows at once.
    GameData::Instance().SetRandomNum(GameData::Instance().RandomNum() - 1);
    UpdateRandomBtn();
    drawingRandom_ = true;
    if (Button* b = randomBtn.Get()) b->SetInteractable(false);
    body->isVideoRandom = true;
    // A reference to the live map: the draw must change the map that OpenPart reads, or
    // UpdateColorBtn below would judge the old parts.
    auto& worn = *dd.DressBodyDataDic;
    // The same draw as the command line's random outfit.
    RandomOutfit{allList, haveList}.Draw(dd, worn);
    body->UpdateBodyData(worn);
    UpdateColorBtn();
    // The scale tween changes nothing; it is the short wait before the button takes taps again.
    DOScale(transform(), transform().localScale, kRandomWait).OnComplete([this] { FinishRandom(); });
}

void MiddleFunction::FinishRandom() {
    DressData& dd = DressData::Instance();
    dd.UpdateDressItemSelect();
    // The avatar is looked up again because the wait lies between the draw and this call.
    if (dd.DressBodyItem) dd.DressBodyItem->isVideoRandom = false;
    if (Button* b = randomBtn.Get()) b->SetInteractable(true);
    drawingRandom_ = false;
}

void MiddleFunction::SaveCallBack() {
    TrackingSDK::Instance().EventTrack("zelta_click", "click_name", "save");
    OpenWindow("WorksPanel");
}

void MiddleFunction::PhotoCallBack() {
    TrackingSDK::Instance().EventTrack("zelta_click", "click_name", "photo1");
    OpenWindow("SaveWindows");
}

void MiddleFunction::OpenWindow(const char* name) {
    // Only PanelError is turned into a log entry and a toast; other exceptions pass on to the
    // caller.
    try {
        PanelController::Instance().Open(std::string(name));
    } catch (const PanelError& e) {
        Log::Error(std::string("MiddleFunction: ") + e.what());
        GardenTools::Instance().ShowToastTip(ToastType::Text, std::string("Sorry, this cannot open yet."));
    }
}
