#pragma once
// The yes / close confirmation window. Opened with (FunctionNmaeType, and for DelRole the work's
// number): "yes" on DelRole deletes that work's file, rebuilds the gallery and closes this window and
// the edit window; on DressPanel it only closes. Deleting the work the dress screen is editing ends the
// editing, so the next save makes a new work instead of bringing the deleted one back.
#include "frame/EnumName.h"
#include "frame/PanelBase.h"

class Button;
class Text;

ZD_ENUM(FunctionNmaeType, int, DressPanel = 0, DelRole = 1)

class HintPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(HintPanel)

    Handle<Text> text;
    Handle<Button> yesBtn;
    Handle<Button> closeBtn;
    FunctionNmaeType functionNmae = FunctionNmaeType::DressPanel;
    int roleID = 0;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelParams& para) override;

    void YesCallBack();
    void CloseCallBack();
};
