#pragma once
// The edit window of one work, opened by its gallery tile with the tile's record
// (std::shared_ptr<AvatarDressData>, shared, not copied): the avatar, its name to edit (stored when the
// field's editing ends, an empty name too), "edit" (back to the dress screen with the work loaded, so
// the next save overwrites it), "photo" (a picture of the avatar into the pictures folder) and "delete"
// (after the confirmation window).
#include "frame/PanelBase.h"

#include <memory>
#include <string>

class AvatarDressData;
class BodyItem;
class Button;
class InputField;
class Template;

class EditWindows : public PanelBase {
public:
    ZD_COMPONENT_CLONE(EditWindows)
    EditWindows();
    EditWindows(const EditWindows& o);
    ~EditWindows() override;

    static constexpr float kAvatarScale = 0.6f;

    std::shared_ptr<const Template> bodyItem;
    Handle<GameObject> bodyPanel;
    Handle<Button> editBtn;
    Handle<Button> photoBtn;
    Handle<Button> closeBtn;
    Handle<Button> delBtn;
    Handle<InputField> roleName;
    std::shared_ptr<AvatarDressData> data;
    std::unique_ptr<BodyItem> body;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelParams& para) override;

    void CloseCallBack();
    void EditCallBack();
    void PhotoCallBack();
    void DelCallBack();
    void SavaRoleName(const std::string& name);
};
