/*
 * Runs the two pages of the age gate and decides when an age may be confirmed. The wheels are not
 * asked for their state: their cells broadcast digits and centring, SetAge and SetWheelCentred
 * store these, and both end in SetAgeButtonState, so the OK button is worked out again after each
 * report. OnInit subscribes and Inited then binds the controls and fills the wheels; in the other
 * order the first reports would find no listener. The click handlers store the new AgeType in
 * GameData and then have LocalDataManager save it.
 */
#include "agegate/AgePanel.h"

#include "agegate/AgeEvent.h"
#include "agegate/PrivacyPolicy.h"
#include "agegate/ScrollViewAge.h"
#include "frame/EventCenter.h"
#include "frame/GameData.h"
#include "frame/GardenTools.h"
#include "frame/LocalDataManager.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace {
// A missing root, child or component gives an empty handle, so users of the result test Get()
// before touching it.
template <class T> Handle<T> Lookup(GameObject* root, const char* path) {
    GameObject* go = root ? root->Find(path) : nullptr;
    return Handle<T>(go ? go->GetComponent<T>() : nullptr);
}
} // namespace

void AgePanel::OnInit() {
    PanelPath = "Panels/AgePanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasEffect;
    isWindow = false;
    EventCenter::AddListener(AgeEvent::SelectAge, this, &AgePanel::SetWheelCentred);
    EventCenter::AddListener(AgeEvent::SelectAgeShi, this, &AgePanel::SetAge);
    listening_ = true;
}

void AgePanel::OnDestroy() {
    // The flag keeps a panel destroyed without OnInit, or destroyed twice, from removing listeners
    // it does not hold.
    if (listening_) {
        EventCenter::RemoveListener(AgeEvent::SelectAge, this, &AgePanel::SetWheelCentred);
        EventCenter::RemoveListener(AgeEvent::SelectAgeShi, this, &AgePanel::SetAge);
        listening_ = false;
    }
    PanelBase::OnDestroy();
}

void AgePanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    gridSHIView = Lookup<ScrollViewAge>(root, "Age/AgeSHIContent");
    gridGEView = Lookup<ScrollViewAge>(root, "Age/AgeGEContent");
    agePanel = Handle<GameObject>(root->Find("Age"));
    ageOkButton = Lookup<Button>(root, "Age/OkButton");
    ageOkButtonTxt = Lookup<Text>(root, "Age/OkButton/Text");
    privacyButton = Lookup<Button>(root, "Age/UrlBtn");
    priPanel = Handle<GameObject>(root->Find("Privacy"));
    priButton = Lookup<Button>(root, "Privacy/UrlBtn");
    priOkButton = Lookup<Button>(root, "Privacy/yesBtn");
    // The error is only logged: each later step tests its own handle, so whatever the template
    // does have still gets bound.
    if (!gridSHIView.Get() || !gridGEView.Get() || !agePanel.Get() || !priPanel.Get() || !ageOkButton.Get())
        Log::Error("AgePanel: the template " + PanelPath + " lacks a page, a wheel or the OK button");

    // ChooseAge also counts as done, so a user who accepted the notice but gave no age returns
    // straight to the age page.
    const bool privacyDone = GameData::Instance().AgeType() != AgeType::Privacy;
    if (GameObject* page = agePanel.Get()) page->SetActive(privacyDone);
    if (GameObject* page = priPanel.Get()) page->SetActive(!privacyDone);
    InitAgeList();
    SetAgeButtonState(false);

    if (Button* b = ageOkButton.Get()) b->onClick.AddListener(this, [this] { AgeOkButtonOnClick(); });
    for (Button* b : {privacyButton.Get(), priButton.Get()})
        if (b) b->onClick.AddListener(this, [this] { PrivacyPolicyButtonOnClick(); });
    if (Button* b = priOkButton.Get()) b->onClick.AddListener(this, [this] { PrivacyOkButtonOnClick(); });
}

void AgePanel::InitAgeList() {
    for (ScrollViewAge* wheel : {gridSHIView.Get(), gridGEView.Get()}) {
        if (!wheel) continue;
        wheel->gameObject()->SetActive(true);
        std::vector<BaseItemData> digits;
        for (int i = 0; i < 10; ++i)
            digits.emplace_back(i);
        wheel->UpdateData(std::move(digits));
        // Both wheels start on 0, the same as the initial Shi and Ge.
        wheel->SelectCell(0);
    }
}

std::shared_ptr<Material> AgePanel::UIGray() {
    // Fetched the first time the button turns grey, then kept for the panel's later changes.
    if (!uiGray_) uiGray_ = GardenTools::Instance().GetUIGray();
    return uiGray_;
}

bool AgePanel::OkEnabled() const {
    const Button* b = ageOkButton.Get();
    return b && b->interactable();
}

void AgePanel::SetAgeButtonState(bool state) {
    Button* b = ageOkButton.Get();
    if (!b) return;
    // One digit other than 0 is enough: 0 and 7 enable the button, 0 and 0 do not, even with both
    // wheels centred.
    const bool on = state && (Shi != 0 || Ge != 0);
    b->SetInteractable(on);
    if (Image* image = b->gameObject()->GetComponent<Image>()) image->material = on ? nullptr : UIGray();
}

void AgePanel::SetWheelCentred(bool isShi, bool centred) {
    (isShi ? shiCentred : geCentred) = centred;
    SetAgeButtonState(shiCentred && geCentred);
}

void AgePanel::SetAge(bool isShi, int age) {
    int& digit = isShi ? Shi : Ge;
    // A cell repeats its digit on every content refresh, so the flag is cleared only for a
    // different digit. Going from 3 to 4 disables OK until that wheel reports itself centred; a
    // repeated 3 leaves OK as it was.
    if (digit != age) (isShi ? shiCentred : geCentred) = false;
    digit = age;
    SetAgeButtonState(shiCentred && geCentred);
}

void AgePanel::AgeOkButtonOnClick() {
    if (!OkEnabled()) return;
    Close();
    if (Shi != 0) {
        // The digits are joined as text, so 2 and 5 become "25" and are sent as the number 25.
        const std::string age = std::to_string(Shi) + std::to_string(Ge);
        GameData::Instance().SetAgeType(AgeType::Over);
        LocalDataManager::Instance().SyncGlobleData();
        Log::Info("当前年龄为：" + age);
        TrackingSDK::Instance().EventTrack("morva_age", "age", std::stoi(age));
    } else {
        Log::Info("当前年龄为：" + std::to_string(Ge));
    }
}

void AgePanel::PrivacyPolicyButtonOnClick() {
    PrivacyPolicy::Open();
}

void AgePanel::PrivacyOkButtonOnClick() {
    // Set before the save, which would otherwise write the old state and bring the notice back at
    // the next launch.
    GameData::Instance().SetAgeType(AgeType::ChooseAge);
    LocalDataManager::Instance().SyncGlobleData();
    TrackingSDK::Instance().EventTrack("morva_privacy");
    if (GameObject* page = agePanel.Get()) page->SetActive(true);
    if (GameObject* page = priPanel.Get()) page->SetActive(false);
}
