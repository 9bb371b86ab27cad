/*
 * Shows a dressed copy of the avatar under a tinting overlay and turns it into a stored work or a
 * picture. Inited collects the record and builds the overlay material and the copy; OnShow then
 * fills the filter row. Tiles and slider meet in one vector on filterMaterial: a tile's broadcast
 * replaces all of it, the slider only its alpha. ExportOptions reads the filter index, the slider
 * and the mask's scale back for drawing off-screen, while saving a work goes through DressData and
 * uses none of them.
 */
#include "works/SaveWindows.h"

#include "dress/BodyItem.h"
#include "dress/ConstClass.h"
#include "dress/DressData.h"
#include "dress/WorkCard.h"
#include "dress/WorkPicture.h"
#include "frame/AssetPath.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GameLanuch.h"
#include "frame/GardenTools.h"
#include "frame/LoaderManager.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/TrackingSDK.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DOTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "works/FilterItem.h"

#include <algorithm>
#include <cmath>

namespace {
// Without a loader the template comes straight from Resources.
std::shared_ptr<const Template> LoadTemplate(const char* path) {
    auto& loader = LoaderManager::Instance().loader;
    return loader ? loader->LoadPrefab(path) : Resources::LoadTemplate(path);
}

// The overlay's picture: plain opaque white, which the filter's saturation and value raise to a full
// colour of its hue and whose opacity the filter's alpha lowers, so the overlay is an even tint.
std::shared_ptr<Sprite> OverlaySprite() {
    // Made on the first call and shared by every window; only the material is per window. The 4 x
    // 4 pixels take four bytes each, all 255.
    static const std::shared_ptr<Sprite> sprite = Sprite::FromTexture(
        std::make_shared<Texture2D>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255), "filter-overlay"),
        "filter-overlay");
    return sprite;
}

// An index outside the list, or an empty list, gives no colour shift and an alpha of -1, which is
// also what the slider writes at 0.
Vector4 FilterVector(int index) {
    const std::vector<Vector4>& list = DressData::Instance().FilterVecList;
    if (index < 0 || index >= static_cast<int>(list.size())) return {0, 0, 0, -1};
    return list[static_cast<std::size_t>(index)];
}
} // namespace

// Defined here, where BodyItem and FilterItem are complete types, as the unique_ptr members need.
SaveWindows::SaveWindows() = default;
// Copies the base alone: the avatar and the tiles are held by unique_ptr and cannot be copied, so
// a clone starts without them and gets its own from Inited and InitFilter.
SaveWindows::SaveWindows(const SaveWindows& o) : PanelBase(o) {}
SaveWindows::~SaveWindows() {
    photoPause_.Kill();
}

void SaveWindows::OnInit() {
    isLoading = false;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    PanelPath = AssetPath::SaveWindows;
}

void SaveWindows::Inited() {
    PanelBase::Inited();
    bodyItem = LoadTemplate(AssetPath::BodyItem);
    filterItem = LoadTemplate(AssetPath::FilterItem);
    GameObject* root = panelObject();
    if (!root) return;
    filterSpr = Handle<Image>(Find<Image>("DressPanel/Afilter"));
    if (GameObject* p = root->Find("DressPanel/panel")) panel = Handle<GameObject>(p);
    if (GameObject* mask = root->Find("DressPanel/BodyMask")) bodyPanel = Handle<GameObject>(mask);
    saveBtn = Handle<Button>(Find<Button>("Down/saveBtn"));
    closeBtn = Handle<Button>(Find<Button>("closeBtn"));
    photoBtn = Handle<Button>(Find<Button>("Down/photoBtn"));
    flipBtn = Handle<Button>(Find<Button>("Down/flipBtn"));
    filterSlider = Handle<Slider>(Find<Slider>("DressPanel/AfilterSlider"));
    filterScroll = Handle<ScrollRect>(Find<ScrollRect>("Down/FilterScrollRect"));
    fullSizeToggle = Handle<Toggle>(Find<Toggle>("Down/fullSizeToggle"));
    clearToggle = Handle<Toggle>(Find<Toggle>("Down/clearToggle"));

    // The overlay's material is this window's own: nothing of an earlier window's filter survives.
    filterMaterial = Material::Hsv(FilterVector(0));
    if (Image* overlay = filterSpr.Get()) {
        overlay->material = filterMaterial;
        overlay->sprite = OverlaySprite();
        // The overlay covers the avatar and must not catch touches meant for what lies under it.
        overlay->raycastTarget = false;
    }

    if (Button* b = closeBtn.Get()) b->onClick.AddListener(this, [this] { CloseCallBack(); });
    if (Button* b = saveBtn.Get()) b->onClick.AddListener(this, [this] { SavaCallBack(); });
    if (Button* b = photoBtn.Get()) b->onClick.AddListener(this, [this] { PhotoCallBack(); });
    if (Button* b = flipBtn.Get()) b->onClick.AddListener(this, [this] { FlipCallBack(); });
    if (Slider* s = filterSlider.Get())
        s->onValueChanged.AddListener(this, [this](float v) { SliderCallBack(v); });
    EventCenter::AddListener(EventType::SetCutForFilter, this, &SaveWindows::SetFilterCallBack);

    DressData& dress = DressData::Instance();
    // Has to come before DressUpAll, which dresses the copy from the record collected here;
    // TakePhoto later reads the same record.
    dress.GetDressBodyData();
    if (GameObject* mask = bodyPanel.Get(); mask && bodyItem) {
        if (GameObject* avatar = ::Instantiate(*bodyItem, mask)) {
            SaveBody = std::make_unique<BodyItem>(avatar);
            SaveBody->SetInert();
            SaveBody->DressUpAll(dress.MyAvararDressData);
            // The avatar's 1080-unit canvas fills the picture square.
            const float k = mask->transform().sizeDelta.x / avatar->transform().sizeDelta.x;
            // A mask 540 units wide gives k = 540 / 1080 = 0.5. The width alone sets both axes,
            // since mask and canvas are square.
            avatar->transform().localScale = {k, k};
        }
    }
}

void SaveWindows::OnShow(const PanelParams&) {
    InitFilter();
}

void SaveWindows::OnDestroy() {
    // Matches the AddListener in Inited; left registered, a later broadcast could reach a
    // destroyed window.
    EventCenter::RemoveListener(EventType::SetCutForFilter, this, &SaveWindows::SetFilterCallBack);
    photoPause_.Kill();
}

void SaveWindows::InitFilter() {
    ScrollRect* scroll = filterScroll.Get();
    GameObject* content = scroll && scroll->content ? scroll->content->gameObject() : nullptr;
    if (!content || !filterItem) {
        Log::Error("SaveWindows: the template has no filter row or no filter tile");
        return;
    }
    // The row is emptied first, so showing the window again does not add a second set of tiles.
    content->DetachAndDestroyChildren();
    filters.clear();
    ToggleGroup* group = content->GetComponent<ToggleGroup>();
    const int count = static_cast<int>(DressData::Instance().FilterVecList.size());
    for (int i = 0; i < count; ++i) {
        GameObject* view = ::Instantiate(*filterItem, content);
        if (view) view->name = "FilterItem_" + std::to_string(i);
        // Added even when the view is null, so a tile's place in the list stays equal to its
        // filter index.
        filters.push_back(std::make_unique<FilterItem>(view, group, i));
    }
    // The neutral tile is the one on, matching the neutral overlay.
    if (!filters.empty())
        if (Toggle* t = filters.front()->toggle.Get()) t->SetIsOnWithoutNotify(true);
    // The first tile was switched on without a notification, so no broadcast sets the index and
    // the overlay; both are set directly.
    filterindex = 0;
    if (filterMaterial) filterMaterial->SetVector(Material::kHsvProperty, FilterVector(0));
}

void SaveWindows::SetFilterCallBack(int index) {
    const int count = static_cast<int>(DressData::Instance().FilterVecList.size());
    if (index < 0 || index >= count) {
        Log::Error("SaveWindows: there is no filter " + std::to_string(index));
        return;
    }
    // The order matters if SetValue notifies: SliderCallBack then sees the new index and writes
    // alpha 1 * 0.2 - 1 = -0.8 into the old vector. Writing the whole vector last lets the
    // filter's own alpha stand until the slider is moved.
    filterindex = index;
    if (Slider* s = filterSlider.Get()) s->SetValue(1);
    if (filterMaterial) filterMaterial->SetVector(Material::kHsvProperty, FilterVector(index));
}

void SaveWindows::SliderCallBack(float value) {
    // Filter 0 is the neutral one; giving it an alpha from the slider would make the overlay
    // visible.
    if (filterindex == 0 || !filterMaterial) return;
    Vector4 v = filterMaterial->GetVector(Material::kHsvProperty);
    // Maps the slider's 0 to 5 onto -1 to 0: 1 gives -0.8 and 5 gives 0. Hue, saturation and value
    // keep what the tile set.
    v.w = value * 0.2f - 1;
    filterMaterial->SetVector(Material::kHsvProperty, v);
}

void SaveWindows::FlipCallBack() {
    GameObject* mask = bodyPanel.Get();
    if (!mask) return;
    Vector2& scale = mask->transform().localScale;
    // Toggles between 1 and -1. The cast cuts toward zero, so -1 counts as mirrored and returns to
    // 1, while 1 becomes -1.
    const float x = static_cast<int>(scale.x) == -1 ? 1.0f : -1.0f;
    scale = {x, scale.y};
    // scale refers to the mask's own transform, so the avatar is handed the value after the flip.
    if (SaveBody) SaveBody->FilpCallBack(scale);
}

// The decoration is hidden before the first check, so it stays hidden on a false return too; the
// caller has to show it again, as PhotoCallBack does after its pause.
bool SaveWindows::TakePhoto() {
    if (GameObject* p = panel.Get()) p->SetActive(false);
    GameObject* mask = bodyPanel.Get();
    if (!mask || !GardenTools::Instance().RequestPermission()) return false;
    GameLanuch* host = GameLanuch::_instance.Get();
    if (!host) {
        Log::Error("SaveWindows: no launcher to save the picture on");
        return false;
    }
    // Every picture is a character card: it carries the work collected when the window opened.
    const AvatarDressData record = DressData::Instance().MyAvararDressData;
    const WorkPictureOptions options = ExportOptions();
    // Also taken when the square on screen happens to come to the canvas size.
    if (options.size == WorkPicture::kCanvasSize || options.transparent) {
        // Drawn off-screen: full resolution whatever the window, or without a background.
        std::string error;
        const auto picture = WorkPicture().Render(record, options, &error);
        if (!picture) Log::Error("SaveWindows: the picture cannot be drawn: " + error);
        // After a failed drawing the routine still starts, with an empty byte list. The true below
        // therefore tells of a started routine, not of a written file.
        host->StartCoroutine(GardenTools::Instance().SavePictureBytes(
            picture ? WorkCard::Encode(*picture, record) : std::vector<std::uint8_t>{}));
        return true;
    }
    // The lambda owns a copy of the record, because it runs once the shot exists and the dress
    // data may have changed by then.
    host->StartCoroutine(GardenTools::Instance().SavePicture(
        Handle<RectTransform>(&mask->transform()), ShareType::DressPanel,
        [record](const Texture2D& shot) { return WorkCard::Encode(shot, record); }));
    return true;
}

WorkPictureOptions SaveWindows::ExportOptions() const {
    WorkPictureOptions o;
    const Toggle* full = fullSizeToggle.Get();
    const Toggle* clear = clearToggle.Get();
    o.transparent = clear && clear->isOn();
    o.filter = filterindex;
    // Held to the 0 to 5 range of the slider's mapping; without a slider the option keeps its
    // default.
    if (const Slider* s = filterSlider.Get()) o.strength = std::clamp(s->value(), 0.0f, 5.0f);
    if (const GameObject* mask = bodyPanel.Get()) {
        // FlipCallBack leaves the mirror in the sign of the mask's x scale, so no separate flag is
        // needed.
        o.mirror = mask->transform().localScale.x < 0;
        // The size the square has on screen, as the capture takes it.
        const float shown = std::fabs(mask->transform().resolvedWorldRect.width);
        // The absolute value covers a mirrored square with a negative width. The cast drops the
        // fraction, 539.7 becoming 539, before the limits apply.
        o.size = std::clamp(static_cast<int>(shown), WorkPicture::kMinSize, WorkPicture::kMaxSize);
    }
    // Comes after the measured size so that the switch wins over it.
    if (full && full->isOn()) o.size = WorkPicture::kCanvasSize;
    return o;
}

void SaveWindows::PhotoCallBack() {
    if (Button* b = photoBtn.Get()) {
        // A press during the pause is dropped, so two captures cannot overlap within it.
        if (!b->interactable()) return;
        b->SetInteractable(false);
    }
    TakePhoto();
    // The callback captures handles and not this, so a button or decoration destroyed during the
    // pause is skipped.
    Handle<Button> button = photoBtn;
    Handle<GameObject> decoration = panel;
    photoPause_.Kill();
    // Runs whatever TakePhoto returned, since this is what brings the button and the decoration
    // back.
    photoPause_ = DOTween::Sequence()
                      .AppendInterval(kPhotoPause)
                      .AppendCallback([button, decoration] {
                          if (Button* b = button.Get()) b->SetInteractable(true);
                          if (GameObject* p = decoration.Get()) p->SetActive(true);
                      })
                      .SetTarget(panelObject());
}

void SaveWindows::SavaCallBack() {
    AdsController::AdsInstance().PlayInsertAds([] {}, "DressPanel", "save");
    TrackingSDK::Instance().EventTrack("zelta_click", "click_name", "photo2");
    if (!DressData::Instance().SaveDressData()) {
        // The window stays, so nothing the user made is lost and the failure is not shown as a save.
        GardenTools::Instance().ShowToastTip(ToastType::Text, std::string("The work could not be saved"));
        return;
    }
    auto& panels = PanelController::Instance();
    panels.Close("SaveWindows");
    // The work is already stored here, so a panel that cannot open is logged and costs nothing but
    // the view.
    try {
        panels.Open("WorksPanel");
        if (LocalDataManager::Instance().ReadGlobleData<bool>(ConstClass::IsRewardSave, true))
            panels.Open("PraiseRewardPanel");
    } catch (const PanelError& e) {
        Log::Error(std::string("SaveWindows: ") + e.what());
    }
}

void SaveWindows::CloseCallBack() {
    PanelController::Instance().Close("SaveWindows");
}
