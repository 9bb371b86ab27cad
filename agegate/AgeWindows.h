#pragma once
// The second form of the age gate (template "Prefabs/Public/AgeWindows", a window): the privacy page
// "TextBg" and the age page "bg" with two free-drag wheels (AgeContent at "bg/panel/AgeBan1", tens,
// and "bg/panel/AgeBan2", units). Every age, 0 included, is accepted here. Nothing in the app opens
// it; it is kept for screens that want the gate as a window.
#include "frame/PanelBase.h"

class AgeContent;
class Button;
class GameObject;

class AgeWindows : public PanelBase {
public:
    ZD_COMPONENT_CLONE(AgeWindows)

    Handle<Button> closeBtn;
    Handle<AgeContent> ageBan1;
    Handle<AgeContent> ageBan2;
    Handle<Button> UrlBtn;
    Handle<Button> UrlBtn2;
    Handle<Button> yesBtn;
    Handle<GameObject> ageBg;
    Handle<GameObject> TextBg;

    void OnInit() override;
    void Inited() override;
    void OpenAgeCallBack();
    void CloseCallBack();
    void OpenUrl();
};
