/*
 * Shows a list of part ids and records each known one as unlocked. OnShow copies the list into arr
 * and calls Build, which filters it against the catalogue and then picks the single icon or the
 * row of tiles. Inited must have run first, because Build works through the handles and the tile
 * template found there; a handle that stayed empty skips its part of the display but not the
 * unlocking.
 */
#include "dress/RewardPanel.h"

#include "dress/DressData.h"
#include "dress/DressJsonObjects.h"
#include "dress/RewardItem.h"
#include "frame/AssetPath.h"
#include "frame/LoaderManager.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TweenShortcuts.h"

#include <string>

void RewardPanel::OnInit() {
    PanelPath = AssetPath::RewardPanel;
    panelOrder = PanelOrder::CanvasWindows;
    cacheType = CacheType::RealTime;
    isLoading = false;
}

void RewardPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    if (GameObject* b = root->Find("bg")) bg = Handle<RectTransform>(&b->transform());
    closeBtn = Handle<GameObject>(root->Find("bg/closeBtn"));
    IconBan = Handle<GameObject>(root->Find("bg/IconBan"));
    spr = Handle<Image>(Find<Image>("bg/IconBan/spr"));
    ItemScroll = Handle<ScrollRect>(Find<ScrollRect>("bg/ItemScroll"));
    auto& loader = LoaderManager::Instance().loader;
    rewardItem =
        loader ? loader->LoadPrefab(AssetPath::RewardItem) : Resources::LoadTemplate(AssetPath::RewardItem);
    if (auto* button = Find<Button>("bg/closeBtn")) button->onClick.AddListener([this] { CloseCallBack(); });
}

void RewardPanel::OnShow(const PanelParams& para) {
    arr.clear();
    if (!para.empty())
        if (auto* ids = std::any_cast<std::vector<int>>(&para[0])) arr = *ids;
    Build();
}

void RewardPanel::Build() {
    DressData& dress = DressData::Instance();
    std::vector<const DressUpJsonObject*> rows;
    std::vector<int> ids;
    for (int id : arr) {
        if (!dress.HasDress(id)) {
            Log::Warning("RewardPanel: part " + std::to_string(id) + " is not in the catalogue; skipped");
            continue;
        }
        // rows and ids grow together, so index i names the same part in both after unknown ids
        // have been left out.
        rows.push_back(dress.GetDressForID(id));
        ids.push_back(id);
    }
    GameObject* scrollObject = ItemScroll ? ItemScroll->gameObject() : nullptr;
    // Both counts matter: {220401, 999999} has one known part but two requested, so it gets the
    // row with one tile and not the large icon.
    if (ids.size() == 1 && arr.size() == 1) {
        if (IconBan) IconBan->SetActive(true);
        if (scrollObject) scrollObject->SetActive(false);
        const FilePathJsonObject* path = dress.GetFilePathType(static_cast<int>(rows[0]->typeID));
        if (Image* image = spr.Get()) {
            image->sprite = path ? EaseUse::LoadSprite(path->path, std::to_string(ids[0])) : nullptr;
            // The native size comes from the sprite, so it can only be set once the sprite is
            // assigned.
            image->SetNativeSize();
            // The prize pops in.
            image->transform().localScale = {0.6f, 0.6f};
            // Grows from 0.6 to full size in 0.3 seconds; OutBack overshoots slightly before it
            // settles.
            pop_ = DOScale(image->transform(), 1, 0.3f).SetEase(Ease::OutBack).SetTarget(image->gameObject());
        }
        // Outside the image check, so a missing picture does not keep the part locked.
        dress.SaveAllUnlockItem(rows[0]->typeID, ids[0]);
        return;
    }
    if (IconBan) IconBan->SetActive(false);
    if (scrollObject) scrollObject->SetActive(true);
    // Judged by the requested list, not the known parts. With an empty list or a single unknown id
    // the background keeps its size and the row stays empty.
    if (arr.size() >= 2)
        if (RectTransform* r = bg.Get()) r->sizeDelta = {SeveralWidth, SeveralHeight};
    RectTransform* content = ItemScroll ? ItemScroll->content.Get() : nullptr;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (content && rewardItem)
            if (GameObject* tile = ::Instantiate(*rewardItem, content->gameObject()))
                RewardItem(*tile, ids[i], *rows[i]);
        // Runs for each known part even when no tile could be made for it.
        dress.SaveAllUnlockItem(rows[i]->typeID, ids[i]);
    }
}

int RewardPanel::TileCount() const {
    RectTransform* content = ItemScroll ? ItemScroll->content.Get() : nullptr;
    return content ? content->gameObject()->ChildCount() : 0;
}

void RewardPanel::CloseCallBack() {
    DressData::Instance().UpdateDressItemSelect();
    Close();
}
