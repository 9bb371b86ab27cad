/*
 * Builds the dress screen once and then keeps it in step with the shared state in DressData.
 * Inited loads the templates and subscribes to the events; the first OnShow runs InitUI, which
 * makes the tabs, the avatar, the grid and the colour panel in that order. Later changes arrive as
 * events: UpdateDressGroup refills the grid for a category, InitEditDress loads a saved work, and
 * two more open and close the colour panel. LateUpdate polls the size of the avatar's parent and
 * the list of categories marked new.
 */
#include "dress/DressPanel.h"

#include "dress/BodyItem.h"
#include "dress/ColorPanel.h"
#include "dress/DressData.h"
#include "dress/DressItem.h"
#include "dress/DressItemPool.h"
#include "dress/DressItemScroll.h"
#include "dress/TypeItem.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GameLanuch.h"
#include "frame/LoaderManager.h"
#include "frame/Utility.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TweenShortcuts.h"

#include <algorithm>

namespace {
constexpr float kAvatarSide = 1080;

std::shared_ptr<const Template> LoadPrefab(const std::string& path) {
    auto& loader = LoaderManager::Instance().loader;
    std::shared_ptr<const Template> t = loader ? loader->LoadPrefab(path) : Resources::LoadTemplate(path);
    if (!t) Log::Error("DressPanel: the template " + path + " could not be loaded");
    return t;
}
} // namespace

DressPanel::DressPanel() = default;
// Copies the PanelBase part alone: a clone starts unbuilt and not listening, with no tabs, grid or
// templates of its own.
DressPanel::DressPanel(const DressPanel& o) : PanelBase(o) {}

DressPanel::~DressPanel() {
    RemoveListeners();
}

void DressPanel::OnInit() {
    isLoading = true;
    PanelPath = "Prefabs/DressPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
}

void DressPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    ItemPanel = Handle<GameObject>(root->Find("ItemPanel"));
    BodyPanel = Handle<GameObject>(root->Find("MiddleFunction/BodyPanel"));
    TypeScroll = Handle<GameObject>(root->Find("TypeScroll"));
    middleFun = Handle<GameObject>(root->Find("MiddleFunction"));
    typeItem = LoadPrefab("Prefabs/Dress/TypeItem");
    dressItem = LoadPrefab("Prefabs/Dress/DressItem");
    dressItemScroll = LoadPrefab("Prefabs/Dress/DressItemScroll");
    bodyItem = LoadPrefab("Prefabs/Dress/BodyItem");
    colorPanelItem = LoadPrefab("Prefabs/Dress/ColorPanel");
    AddListeners();
}

void DressPanel::AddListeners() {
    // The flag pairs the two functions: listeners are added once however often this runs, and
    // removing them twice does nothing.
    if (listening_) return;
    listening_ = true;
    EventCenter::AddListener(EventType::OpenColorPanel, this, &DressPanel::OpenColorPanel);
    EventCenter::AddListener(EventType::CloseColorPanel, this, &DressPanel::CloseColorPanel);
    EventCenter::AddListener(EventType::UpdateDressGroup, this, &DressPanel::UpdateDressGroup);
    EventCenter::AddListener(EventType::InitEditDress, this, &DressPanel::InitEditDress);
}

void DressPanel::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(EventType::OpenColorPanel, this, &DressPanel::OpenColorPanel);
    EventCenter::RemoveListener(EventType::CloseColorPanel, this, &DressPanel::CloseColorPanel);
    EventCenter::RemoveListener(EventType::UpdateDressGroup, this, &DressPanel::UpdateDressGroup);
    EventCenter::RemoveListener(EventType::InitEditDress, this, &DressPanel::InitEditDress);
}

void DressPanel::OnShow(const PanelParams& para) {
    (void)para;
    if (!AdsController::UnlockAll()) AdsController::AdsInstance().ShowBanner(1);
    if (built_) {
        DressData::Instance().UpdateDressItemSelect();
        return;
    }
    InitUI();
}

void DressPanel::Destroy(PanelBase* panel, const std::string& name) {
    // Stops events before the base class takes the panel down; the destructor's own call then
    // finds listening_ false and returns.
    RemoveListeners();
    PanelBase::Destroy(panel, name);
}

void DressPanel::InitUI() {
    built_ = true;
    DressData& data = DressData::Instance();
    // InitDressItem fills the grid from this value, so it must be set before that call.
    data.currentOpenGroup = BigEquipType::Body;
    GameObject* content = nullptr;
    ToggleGroup* group = nullptr;
    if (auto* scroll = TypeScroll.Get()) {
        content = scroll->Find("Viewport/Content");
        group = content ? content->GetComponent<ToggleGroup>() : nullptr;
    }
    if (content && typeItem) {
        for (const auto& row : data.FilePathTableDic) {
            GameObject* view = Instantiate(*typeItem, content);
            if (!view) continue;
            // Named by category, so a script can tap each ("TypeItem_2" is the ears tab).
            view->name = "TypeItem_" + std::to_string(row.second.ID);
            auto* tab = view->AddComponent<TypeItem>();
            tab->Init(group, row.second.ID);
            tabs_.emplace_back(tab);
        }
    } else {
        Log::Error("DressPanel: no tab row (TypeScroll/Viewport/Content or Prefabs/Dress/TypeItem)");
    }
    // The start outfit and colours come before the views: InitBody hands DressBodyDataDic to the
    // avatar at once, and the loop below colours it from DressColorDataDic.
    data.SetInitialBodyData(true);
    data.InitDressRoleColor();
    InitBody();
    InitDressItem();
    InitColorPanel();
    // The first character's default colours on the parts it wears.
    if (auto body = data.DressBodyItem) {
        for (const auto& category : data.DressColorDataDic) {
            auto worn = data.DressBodyDataDic->find(category.first);
            if (worn == data.DressBodyDataDic->end() || worn->second == -1) continue;
            for (const auto& layer : category.second)
                body->UpdateColor(layer.second, worn->second, layer.first);
        }
    }
}

void DressPanel::InitBody() {
    DressData& data = DressData::Instance();
    GameObject* parent = BodyPanel.Get();
    GameObject* view = parent && bodyItem ? Instantiate(*bodyItem, parent) : nullptr;
    if (!view) {
        Log::Error("DressPanel: the avatar view could not be built");
        return;
    }
    // Stored first, because FitAvatar and UpdateBodyData both fetch the avatar from DressData.
    data.DressBodyItem = std::make_shared<BodyItem>(view);
    FitAvatar();
    UpdateBodyData(*data.DressBodyDataDic);
}

// Resets the grid's lists to one empty list per category. The operator[] creates the entry, and
// InitDressItem then accepts rows only for categories that have one. Body gets none, since its tab
// shows colours from ColorTableDic.
void DressPanel::InitDressPath() {
    DressData& data = DressData::Instance();
    data.DressItemDataDic.clear();
    for (const auto& row : data.FilePathTableDic)
        if (row.second.ID != static_cast<int>(BigEquipType::Body)) data.DressItemDataDic[row.second.typeID];
}

void DressPanel::InitDressItem() {
    DressData& data = DressData::Instance();
    InitDressPath();
    for (auto& row : data.DressUpTableDic) {
        if (row.second.typeID == BigEquipType::Body) continue;
        auto list = data.DressItemDataDic.find(row.second.typeID);
        // Stores the row's address, not a copy, so the rows of DressUpTableDic must stay in place
        // while these lists are in use. A row of a category without a list is left out.
        if (list != data.DressItemDataDic.end()) list->second.push_back(&row.second);
    }
    GameObject* parent = ItemPanel.Get();
    GameObject* view = parent && dressItemScroll ? Instantiate(*dressItemScroll, parent) : nullptr;
    if (!view) {
        Log::Error("DressPanel: the item grid could not be built");
        return;
    }
    grid_ = std::make_unique<DressItemScroll>(view);
    // Needs grid_, without which it returns at once.
    UpdateDressGroup(data.currentOpenGroup);
}

void DressPanel::InitColorPanel() {
    GameObject* root = panelObject();
    if (!root || !colorPanelItem) return;
    if (GameObject* view = Instantiate(*colorPanelItem, root)) {
        // The colour panel starts hidden; the colour button opens it.
        colorPanelView = Handle<GameObject>(view);
        colorPanel = std::make_shared<ColorPanel>(view);
        view->SetActive(false);
    }
}

// Refills the grid in place: slots that hold a live view are cleaned and re-initialised, missing
// ones are taken from the pool, and the surplus goes back. Going from 30 parts to 10 re-uses slots
// 0 to 9 and returns 20 views; going back takes 20 from the pool.
void DressPanel::UpdateDressGroup(BigEquipType bigID) {
    if (bigID == BigEquipType::Body) {
        UpdateBodyGroup();
        return;
    }
    DressData& data = DressData::Instance();
    if (!grid_) return;
    auto rows = data.DressItemDataDic.find(bigID);
    const std::size_t count = rows == data.DressItemDataDic.end() ? 0 : rows->second.size();
    auto& list = data.TargetDressList;
    ToggleGroup* group = grid_->group();
    for (std::size_t i = 0; i < count; ++i) {
        const int id = rows->second[i]->ID;
        DressItem* item = i < list.size() ? static_cast<DressItem*>(list[i].Get()) : nullptr;
        if (item) {
            item->Clean();
            item->InitItem(id, static_cast<int>(i), nullptr);
        } else if (DressItem* fresh =
                       DressItemPool::Instance().Get(group, id, static_cast<int>(i), nullptr)) {
            // A slot whose view has been destroyed still counts in the list, so its replacement
            // goes into the same position.
            if (i < list.size())
                list[i] = Handle<DressItemBase>(fresh);
            else
                list.emplace_back(fresh);
        }
    }
    RemoveOverItem(count);
    KeepIcons(bigID);
    grid_->ScrollToStart();
}

// Keeps the sprites of the grid's present items as the newest set for bigID. It must run after the
// refill, because it reads them from the items' images. With the limit of 4, showing A, B, C, D
// and A again leaves B, C, D, A, and E then pushes out B.
void DressPanel::KeepIcons(BigEquipType bigID) {
    auto same = [bigID](const auto& set) { return set.first == bigID; };
    if (auto it = std::find_if(icons_.begin(), icons_.end(), same); it != icons_.end()) icons_.erase(it);
    std::vector<std::shared_ptr<Sprite>> kept;
    for (const Handle<DressItemBase>& h : DressData::Instance().TargetDressList)
        if (auto* item = dynamic_cast<DressItem*>(h.Get()))
            if (Image* icon = item->spr.Get(); icon && icon->sprite) kept.push_back(icon->sprite);
    icons_.emplace_back(bigID, std::move(kept));
    if (icons_.size() > kKeptIconSets) icons_.erase(icons_.begin());
}

void DressPanel::UpdateBodyGroup() {
    DressData& data = DressData::Instance();
    if (!grid_) return;
    auto& list = data.TargetDressList;
    ToggleGroup* group = grid_->group();
    std::size_t i = 0;
    // Each swatch is identified by its position in ColorTableDic, which serves as both dressid and
    // index. The row is a reference, so the address passed on points into the table and outlives
    // the loop.
    for (const auto& row : data.ColorTableDic) {
        DressItem* item = i < list.size() ? static_cast<DressItem*>(list[i].Get()) : nullptr;
        if (item) {
            item->Clean();
            item->InitItem(static_cast<int>(i), static_cast<int>(i), &row.second);
        } else if (DressItem* fresh = DressItemPool::Instance().Get(group, static_cast<int>(i),
                                                                    static_cast<int>(i), &row.second)) {
            if (i < list.size())
                list[i] = Handle<DressItemBase>(fresh);
            else
                list.emplace_back(fresh);
        }
        ++i;
    }
    RemoveOverItem(i);
}

// Erasing at num shifts the rest down, so the same position is taken each time: from 30 entries to
// 10, entry 10 is removed 20 times. A view goes to the pool before its handle is dropped; a dead
// handle is just erased.
void DressPanel::RemoveOverItem(std::size_t num) {
    auto& list = DressData::Instance().TargetDressList;
    while (list.size() > num) {
        if (auto* item = static_cast<DressItem*>(list[num].Get())) DressItemPool::Instance().Remove(item);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(num));
    }
}

void DressPanel::InitEditDress(AvatarDressData data) {
    DressData& dress = DressData::Instance();
    // Copied here because the argument is moved into MyAvararDressData below and must not be read
    // after that.
    Avatardata = data;
    dress.SetInitialBodyData(true);
    dress.MyAvararDressData = std::move(data);
    dress.UseRecordParts(dress.MyAvararDressData);
    for (const auto& category : dress.MyAvararDressData.ColorDataDic) {
        std::map<int, Color> colors;
        for (const auto& layer : category.second)
            colors[layer.first] = Utility::HexToColor(layer.second);
        // Replaces the category's whole colour map, so layers missing from the record lose their
        // entry; this loop does not touch categories missing from the record.
        dress.DressColorDataDic[category.first] = std::move(colors);
    }
    if (dress.DressBodyItem) dress.DressBodyItem->DressUpAll(dress.MyAvararDressData);
    dress.UpdateDressItemSelect();
}

void DressPanel::UpdateBodyData(const std::map<BigEquipType, int>& DressBodyDataDic) {
    if (auto body = DressData::Instance().DressBodyItem) body->UpdateBodyData(DressBodyDataDic);
}

void DressPanel::OpenColorPanel() {
    if (!colorPanel) return;
    colorPanel->InitType();
    DressData::Instance().UpdateColorItemSelect();
}

void DressPanel::CloseColorPanel() {
    if (colorPanel) colorPanel->Hide();
}

void DressPanel::LateUpdate() {
    FitAvatar();
    // Categories are marked new from elsewhere (a reward); the tabs follow the list.
    const auto& marked = DressData::Instance().DressTypeNewList;
    // Compares with the list last drawn, so the tab icons are refreshed only when it differs.
    if (marked != shownTypeNew_) {
        shownTypeNew_ = marked;
        for (const auto& h : tabs_)
            if (TypeItem* tab = h.Get()) tab->InitIcon();
    }
}

void DressPanel::FitAvatar() {
    GameObject* parent = BodyPanel.Get();
    auto body = DressData::Instance().DressBodyItem;
    GameObject* view = body ? body->transform.Get() : nullptr;
    // An avatar that has been moved under another parent keeps the scale it has there.
    if (!parent || !view || view->parent() != parent) return;
    const Vector2 size = parent->transform().size();
    const float side = std::min(size.x, size.y);
    // A parent without a size yet would shrink the avatar to nothing.
    if (side <= 0) return;
    // A parent of 1200 by 810 gives side 810 and k 0.75; a mirrored avatar gets -0.75 in x and
    // 0.75 in y.
    const float k = side / kAvatarSide;
    // Keeps a mirror flip of the avatar (a negative x scale) as it is.
    const float sx = view->transform().localScale.x < 0 ? -k : k;
    view->transform().localScale = {sx, k};
}
