/*
 * Runs the age gate as a window with two pages, one shown at a time. Inited binds the controls and
 * picks the page from the stored AgeType. OpenAgeCallBack moves from the notice to the age page,
 * and CloseCallBack reads both wheels once, at the click, so nothing here follows them while they
 * turn. Both handlers set the new AgeType before having it saved.
 */
#include "agegate/AgeWindows.h"

#include "agegate/AgeContent.h"
#include "agegate/PrivacyPolicy.h"
#include "frame/GameData.h"
#include "frame/LocalDataManager.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

#include <string>

namespace {
// Gives an empty handle when the root, the child or its component is missing.
template <class T> Handle<T> Lookup(GameObject* root, const char* path) {
    GameObject* go = root ? root->Find(path) : nullptr;
    return Handle<T>(go ? go->GetComponent<T>() : nullptr);
}
} // namespace

void AgeWindows::OnInit() {
    PanelPath = "Prefabs/Public/AgeWindows";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    isWindow = true;
}

void AgeWindows::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    // Both pages have a child called "yesBtn": this one confirms the age, the one under "TextBg"
    // accepts the notice.
    closeBtn = Lookup<Button>(root, "bg/yesBtn");
    ageBan1 = Lookup<AgeContent>(root, "bg/panel/AgeBan1");
    ageBan2 = Lookup<AgeContent>(root, "bg/panel/AgeBan2");
    UrlBtn = Lookup<Button>(root, "bg/UrlBtn");
    UrlBtn2 = Lookup<Button>(root, "TextBg/UrlBtn");
    yesBtn = Lookup<Button>(root, "TextBg/yesBtn");
    ageBg = Handle<GameObject>(root->Find("bg"));
    TextBg = Handle<GameObject>(root->Find("TextBg"));
    const bool privacyDone = GameData::Instance().AgeType() != AgeType::Privacy;
    if (GameObject* g = ageBg.Get()) g->SetActive(privacyDone);
    if (GameObject* g = TextBg.Get()) g->SetActive(!privacyDone);
    if (Button* b = closeBtn.Get()) b->onClick.AddListener(this, [this] { CloseCallBack(); });
    for (Button* b : {UrlBtn.Get(), UrlBtn2.Get()})
        if (b) b->onClick.AddListener(this, [this] { OpenUrl(); });
    if (Button* b = yesBtn.Get()) b->onClick.AddListener(this, [this] { OpenAgeCallBack(); });
}

void AgeWindows::OpenAgeCallBack() {
    if (GameObject* g = ageBg.Get()) g->SetActive(true);
    if (GameObject* g = TextBg.Get()) g->SetActive(false);
    GameData::Instance().SetAgeType(AgeType::ChooseAge);
    LocalDataManager::Instance().SyncGlobleData();
    TrackingSDK::Instance().EventTrack("morva_privacy");
}

void AgeWindows::CloseCallBack() {
    // A missing wheel counts as "0", so the joined text is still a number for std::stoi. It reads
    // base 10, so "0" and "7" give "07" and then 7.
    const std::string tens = ageBan1.Get() ? ageBan1->GetDateInfo() : "0";
    const std::string units = ageBan2.Get() ? ageBan2->GetDateInfo() : "0";
    Log::Info("当前年龄为：" + tens + units);
    Close();
    GameData::Instance().SetAgeType(AgeType::Over);
    LocalDataManager::Instance().SyncGlobleData();
    TrackingSDK::Instance().EventTrack("morva_age", "age", std::stoi(tens + units));
}

void AgeWindows::OpenUrl() {
    PrivacyPolicy::Open();
}
