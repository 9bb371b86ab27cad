#pragma once
// The screen of the test ad double: a full-screen "video" for a rewarded video or an interstitial, with
// a button that closes it early (no reward) and one that watches it to the end (reward), and a banner
// strip at the top. Both can be up at once; the panel closes when neither is.
#include "frame/PanelBase.h"
#include "monetisation/ADS_BaseSDK.h"

class ADS_TestSDK;

class TestAdPanel : public PanelBase {
public:
    static constexpr const char* Template = "Prefabs/Panel/TestAdPanel";
    ZD_COMPONENT_CLONE(TestAdPanel)

    TestADType viewType = TestADType::Video;
    Handle<GameObject> banner;
    Handle<GameObject> video;

    void OnInit() override;
    void Inited() override;
    // para[0] is the TestADType to show.
    void OnShow(const PanelParams& para) override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    void onEarlyBtn();
    void onFinish();
    void closeHandle();
    void hideBanner();

private:
    // The installed layer when it is the test double (looked up at each use, never kept).
    static ADS_TestSDK* sdkInstance();
    static bool Visible(const Handle<GameObject>& go) { return go && go->activeSelf(); }
};
