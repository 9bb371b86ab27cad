#pragma once
// What the mediation service has on the screen, drawn on the ad layer: the full-screen ad with its
// countdown (a rewarded video grants its reward at the end; an interstitial can be closed after a few
// seconds) and a close button, and the native banner at the top or the bottom. The panel follows the
// service every frame and closes itself once neither is up.
#include "frame/PanelBase.h"

class CanvasGroup;
class Image;
class Text;

class MediationAdPanel : public PanelBase {
public:
    static constexpr const char* Template = "Prefabs/Panel/MediationAdPanel";
    ZD_COMPONENT_CLONE(MediationAdPanel)

    Handle<GameObject> ad;
    Handle<GameObject> banner;
    Handle<Image> progress;
    Handle<Text> countdown;
    Handle<CanvasGroup> closeGroup;

    void OnInit() override;
    void Inited() override;
    void Update() override;
    // The close button: closes the shown ad (refused while an interstitial cannot be closed yet).
    void OnClose();

private:
    bool closing_ = false;
    int shownSeconds_ = -1; // the countdown's last whole second, so the text changes once a second
};
