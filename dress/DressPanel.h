#pragma once
// The app's main screen: the live avatar in the middle with the function buttons around it, the row of
// category tabs and the grid of the open category's items (the body colours on the Body tab). It is
// opened once by the start screen and stays open for as long as the app runs; the works gallery starts
// the editing of a saved work on it through the event InitEditDress.
//
// The screen is built once, on the first show: a later show (or a second OnShow of the same panel)
// only refreshes the banner and the chosen marks, so tabs, avatar and grid are never built twice.
// Main thread only.
#include "dress/AvatarDressData.h"
#include "dress/BigEquipType.h"
#include "frame/PanelBase.h"

#include <map>
#include <memory>
#include <vector>

class ColorPanel;
struct Sprite;
class DressItemScroll;
class Template;
class TypeItem;

class DressPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(DressPanel)

    DressPanel();
    DressPanel(const DressPanel& o);
    ~DressPanel() override;

    Handle<GameObject> ItemPanel;
    Handle<GameObject> BodyPanel;
    Handle<GameObject> TypeScroll;
    Handle<GameObject> middleFun;
    std::shared_ptr<const Template> typeItem, dressItem, dressItemScroll, bodyItem, colorPanelItem;
    AvatarDressData Avatardata;
    // Built by InitColorPanel from "Prefabs/Dress/ColorPanel"; empty when that template is missing.
    std::shared_ptr<ColorPanel> colorPanel;
    Handle<GameObject> colorPanelView;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelParams& para) override;
    void Destroy(PanelBase* panel, const std::string& name) override;
    void LateUpdate() override;

    void InitUI();
    void InitBody();
    void InitDressItem();
    void InitDressPath();
    void InitColorPanel();
    void UpdateDressGroup(BigEquipType bigID);
    void UpdateBodyGroup();
    void RemoveOverItem(std::size_t num);
    void InitEditDress(AvatarDressData data);
    void UpdateBodyData(const std::map<BigEquipType, int>& DressBodyDataDic);
    void OpenColorPanel();
    void CloseColorPanel();

    // The tabs in table order and the grid (empty before the first show).
    const std::vector<Handle<TypeItem>>& Tabs() const { return tabs_; }
    DressItemScroll* Grid() const { return grid_.get(); }
    bool IsBuilt() const { return built_; }

private:
    void AddListeners();
    void RemoveListeners();
    // Scales the avatar view to the largest square that fits its parent.
    void FitAvatar();
    void KeepIcons(BigEquipType bigID);

    bool built_ = false;
    bool listening_ = false;
    std::vector<Handle<TypeItem>> tabs_;
    std::unique_ptr<DressItemScroll> grid_;
    std::vector<BigEquipType> shownTypeNew_;
    // The icons of the last categories shown, most recent last, held so that coming back to one finds
    // them decoded (a picture nobody holds is freed at once); a few only, to keep memory low.
    static constexpr std::size_t kKeptIconSets = 4;
    std::vector<std::pair<BigEquipType, std::vector<std::shared_ptr<Sprite>>>> icons_;
};
