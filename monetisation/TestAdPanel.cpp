/*
 * Shows the test ads on one panel whose banner and full-screen video can be up together. OnShow
 * switches a part on and keeps in viewType which ad the buttons settle; a button first reports the
 * outcome to the test layer and then has closeHandle take the video down. Hiding one part closes
 * the panel only if the other is not visible either.
 */
#include "monetisation/TestAdPanel.h"

#include "frame/EventCenter.h"
#include "frame/FrameEventType.h"
#include "monetisation/ADS_TestSDK.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void TestAdPanel::OnInit() {
    PanelPath = Template;
    panelOrder = PanelOrder::Canvas;
    cacheType = CacheType::RealTime;
    isLoading = false;
}

ADS_TestSDK* TestAdPanel::sdkInstance() {
    return ADS_TestSDK::Installed();
}

void TestAdPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    video = Handle<GameObject>(root->Find("Video"));
    banner = Handle<GameObject>(root->Find("Banner"));
    // Both parts start hidden whatever the template says, since OnShow only switches them on.
    if (video) video->SetActive(false);
    if (banner) banner->SetActive(false);
    if (auto* b = Find<Button>("Video/Card/earlyBtn")) b->onClick.AddListener([this] { onEarlyBtn(); });
    if (auto* b = Find<Button>("Video/Card/finishBtn")) b->onClick.AddListener([this] { onFinish(); });
    EventCenter::AddListener(framework::EventType::HideBanner, this, &TestAdPanel::hideBanner);
}

void TestAdPanel::OnShow(const PanelParams& para) {
    TestADType t = TestADType::Video;
    // A missing parameter, or one of another type, shows a rewarded video: the pointer form of
    // any_cast gives null instead of throwing.
    if (!para.empty())
        if (auto* type = std::any_cast<TestADType>(&para[0])) t = *type;
    if (t == TestADType::Banner) {
        if (Visible(banner)) return;
        if (!Visible(video)) {
            viewType = TestADType::Banner;
            if (banner) banner->SetActive(true);
            return;
        }
        // A video is up: the banner goes up beside it and the video stays what the buttons settle.
        if (banner) banner->SetActive(true);
        return;
    }
    viewType = t;
    if (video) {
        video->SetActive(true);
        if (auto* name = Find<Text>("Video/Card/Header/adName"))
            name->text = t == TestADType::Video ? "激励视频" : "插屏广告";
    }
}

void TestAdPanel::onEarlyBtn() {
    // The report has to come before closeHandle, which may turn viewType to Banner.
    if (ADS_TestSDK* sdk = sdkInstance()) sdk->CloseEarly(viewType);
    closeHandle();
}

void TestAdPanel::onFinish() {
    if (ADS_TestSDK* sdk = sdkInstance()) sdk->Finish(viewType);
    closeHandle();
}

void TestAdPanel::closeHandle() {
    if (viewType == TestADType::Insert || viewType == TestADType::Video)
        if (video) video->SetActive(false);
    if (!Visible(banner) && !Visible(video)) {
        Close();
        return;
    }
    // With the video gone, the banner is what remains to be settled.
    if (Visible(banner)) viewType = TestADType::Banner;
}

void TestAdPanel::hideBanner() {
    if (banner) banner->SetActive(false);
    if (!Visible(video)) Close();
}

void TestAdPanel::Destroy(PanelBase* panel, const std::string& name) {
    // Pairs with AddListener in Inited; otherwise the event centre would keep a listener on a
    // destroyed panel.
    EventCenter::RemoveListener(framework::EventType::HideBanner, this, &TestAdPanel::hideBanner);
    PanelBase::Destroy(panel, name);
}
