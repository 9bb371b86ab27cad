#pragma once
// The age gate's panel (template "Panels/AgePanel", on the CanvasEffect layer): the privacy page
// ("Privacy": a notice, a policy button "UrlBtn", a yes button "yesBtn") and the age page ("Age": the
// tens and units wheels "AgeSHIContent" and "AgeGEContent", the OK button "OkButton" and a policy
// button "UrlBtn"). The launch opens it until the stored AgeType is Over.
//
// The OK button is usable only while both wheels rest with their selected digit in the middle (each
// wheel reports for itself) and the age is not 0; otherwise it ignores taps and looks grey. OK with a
// tens digit of 1 to 9 stores Over and sends "morva_age"; with a tens digit of 0 it only closes the
// panel, so the gate opens again at the next launch. Accepting the privacy notice stores ChooseAge
// and sends "morva_privacy". Each change of the stored state is written to the disk at once.
#include "frame/PanelBase.h"

#include <memory>

class Button;
class GameObject;
class Image;
class ScrollViewAge;
class Text;
struct Material;

class AgePanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(AgePanel)

    Handle<ScrollViewAge> gridSHIView;
    Handle<ScrollViewAge> gridGEView;
    Handle<GameObject> agePanel;
    Handle<Button> ageOkButton;
    Handle<Text> ageOkButtonTxt;
    Handle<Button> privacyButton;
    Handle<GameObject> priPanel;
    Handle<Button> priButton;
    Handle<Button> priOkButton;
    int Shi = 0;
    int Ge = 0;
    // Whether each wheel's selected digit sits in the middle, as the wheel last reported.
    bool shiCentred = false;
    bool geCentred = false;

    void OnInit() override;
    void Inited() override;
    void OnDestroy() override;

    void InitAgeList();
    // Enables OK when `state` is true and the age is not 0; otherwise disables it and greys it.
    void SetAgeButtonState(bool state);
    // A wheel's report of its selected cell being centred (or not).
    void SetWheelCentred(bool isShi, bool centred);
    // A wheel's selected digit. A new digit counts as not centred until its wheel says so.
    void SetAge(bool isShi, int age);
    void AgeOkButtonOnClick();
    void PrivacyPolicyButtonOnClick();
    void PrivacyOkButtonOnClick();
    bool OkEnabled() const;

private:
    std::shared_ptr<Material> UIGray();
    std::shared_ptr<Material> uiGray_;
    bool listening_ = false;
};
