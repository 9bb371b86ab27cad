#pragma once
// The save window: the avatar as it is on the dress screen, on its own, under a colour filter overlay
// whose filter is chosen from a row of tiles and whose strength a slider sets, with a mirror button; it
// saves the avatar as a work (then the gallery opens) or a picture of it into the pictures folder.
// Filters and mirroring change only the picture, never the saved work.
//
// The record saved is the one collected when the window opened. The overlay has a material of its own,
// made with the window, so every opening starts neutral with the first tile on. A picture is exactly the
// pixels of "DressPanel/BodyMask" on screen (the avatar, the overlay above it, the mirror), captured after
// "DressPanel/panel" is hidden; with the full-size or the transparent switch on it is drawn off-screen
// instead (WorkPicture), as the command line draws it. Every picture carries the work (a character
// card, WorkCard). Every photo goes through TakePhoto(); extend exports there.
#include "dress/WorkPicture.h"
#include "frame/PanelBase.h"
#include "platform/time/Tween.h"

#include <memory>
#include <vector>

class BodyItem;
class Button;
class FilterItem;
class Image;
class ScrollRect;
class Slider;
class Toggle;
class Template;
struct Material;

class SaveWindows : public PanelBase {
public:
    ZD_COMPONENT_CLONE(SaveWindows)
    SaveWindows();
    SaveWindows(const SaveWindows& o);
    ~SaveWindows() override;

    // How long the photo button stays off after a photo.
    static constexpr float kPhotoPause = 1.0f;

    Handle<Image> filterSpr;
    std::shared_ptr<Material> filterMaterial;
    std::shared_ptr<const Template> bodyItem;
    std::shared_ptr<const Template> filterItem;
    Handle<GameObject> panel;
    Handle<GameObject> bodyPanel;
    Handle<Button> saveBtn, closeBtn, photoBtn, flipBtn;
    Handle<Slider> filterSlider;
    Handle<ScrollRect> filterScroll;
    // Beside photo: the export size (on: the 1080 x 1080 avatar canvas; off: the square as large as it is
    // on screen) and the transparent background (no Background part, no backdrop).
    Handle<Toggle> fullSizeToggle, clearToggle;
    int filterindex = 0;
    std::unique_ptr<BodyItem> SaveBody;
    std::vector<std::unique_ptr<FilterItem>> filters;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelParams& para) override;
    void OnDestroy() override;

    void InitFilter();
    void CloseCallBack();
    void SavaCallBack();
    void PhotoCallBack();
    void FlipCallBack();
    void SliderCallBack(float value);
    void SetFilterCallBack(int index);
    // Hides the decoration and, when pictures may be written, starts the capture and save routine on the
    // launcher. Returns whether the routine started.
    bool TakePhoto();
    // What the switches, the filter, its slider and the mirror ask of the exported picture.
    WorkPictureOptions ExportOptions() const;

private:
    Tween photoPause_;
};
