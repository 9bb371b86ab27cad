/*
 * Turns a press on a star into either a plain close or a reward. Inited wires the first three
 * stars and the close button to OnCloseCallBack, and the last two to OnStarGoGoogleShop. That
 * handler grants through GrantRatingReward, keeps the returned ids in granted_ and schedules
 * GoodRewardCallBack, which hands them to the reward panel. Because the grant comes before the
 * delay, the later steps only display what is already stored.
 */
#include "dress/PraiseRewardPanel.h"

#include "dress/DressData.h"
#include "dress/DressJsonObjects.h"
#include "dress/PraiseRewardData.h"
#include "frame/AssetPath.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "frame/Tools.h"
#include "frame/TrackingSDK.h"
#include "frame/UIEventListener.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <string>

void PraiseRewardPanel::OnInit() {
    PanelPath = AssetPath::PraiseRewardPanel;
    panelOrder = PanelOrder::CanvasWindows;
    cacheType = CacheType::RealTime;
    isLoading = false;
}

void PraiseRewardPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    Handle<GameObject>* stars[] = {&star1, &star2, &star3, &star4, &star5};
    // The loop is zero-based while the names start at one: i = 2 finds "star3", the last star that
    // only closes.
    for (int i = 0; i < 5; ++i) {
        GameObject* star = root->Find("bg/StarPanel/star" + std::to_string(i + 1));
        *stars[i] = Handle<GameObject>(star);
        // A star missing from the template leaves an empty handle, which is why the later code
        // tests each Get() before using it.
        if (!star) continue;
        if (i < 3) {
            if (auto* b = star->GetComponent<Button>()) b->onClick.AddListener([this] { OnCloseCallBack(); });
        } else {
            UIEventListener::Get(star)->onClick.AddListener(
                [this](GameObject* go) { OnStarGoGoogleShop(go); });
        }
    }
    closeBtn = Handle<GameObject>(root->Find("bg/closeBtn"));
    if (auto* b = Find<Button>("bg/closeBtn")) b->onClick.AddListener([this] { OnCloseCallBack(); });
}

void PraiseRewardPanel::OnShow(const PanelParams&) {
    PraiseRewardData::Instance().SetIsRewardSave(false);
}

void PraiseRewardPanel::OnStarGoGoogleShop(GameObject* obj) {
    if (rated_ || !obj) return; // stars 4 and 5 answer once
    // Set before any other work, so a second press during the thanks delay can neither report nor
    // grant again.
    rated_ = true;
    for (GameObject* star : {star4.Get(), star5.Get()})
        if (auto* b = star ? star->GetComponent<Button>() : nullptr) b->SetInteractable(false);
    auto lit = EaseUse::LoadSprite("Public", "Star2");
    for (GameObject* star : {star1.Get(), star2.Get(), star3.Get(), star4.Get()})
        if (auto* image = star ? star->GetComponent<Image>() : nullptr) image->sprite = lit;
    const std::string& name = obj->name;
    // Star 5 is lit only for its own press: pressing "star4" leaves four stars lit, pressing
    // "star5" all five.
    if (name == "star5")
        if (auto* image = star5 ? star5->GetComponent<Image>() : nullptr) image->sprite = lit;
    const int rating = name == "star1"   ? 1
                       : name == "star2" ? 2
                       : name == "star3" ? 3
                       : name == "star4" ? 4
                                         : 5;
    TrackingSDK::Instance().EventTrack("wuz_praise", "star", rating);
    if (auto* hint = Find<Text>("bg/Hint")) hint->text = "谢谢你的好评！· Thank you!";
    granted_ = GrantRatingReward();
    Tools::Instance().OpenAppStore();
    // The callback reads granted_ when it runs, so the member has to be filled before this point.
    Invoke([this] { GoodRewardCallBack(); }, ThanksDelay);
}

std::vector<int> PraiseRewardPanel::GrantRatingReward() {
    DressData& dress = DressData::Instance();
    const GlobalJsonObject* row = dress.GetGlobalData("praiseandreward");
    std::vector<int> ids;
    if (!row) {
        Log::Error("PraiseRewardPanel: the global table has no \"praiseandreward\" row; nothing granted");
        return ids;
    }
    const std::string& param = row->param;
    std::size_t start = 0;
    // The bound is inclusive so that a final empty piece is still seen: "12#" yields "12" and then
    // "", and the empty one is logged and skipped. After the last piece, start is size + 1 and the
    // loop ends.
    while (start <= param.size()) {
        std::size_t end = param.find('#', start);
        if (end == std::string::npos) end = param.size();
        const std::string piece = param.substr(start, end - start);
        start = end + 1;
        int id = 0;
        const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be consumed: "12a" parses as 12 but stops before the "a", so it is
        // rejected, as is a number too large for int.
        if (piece.empty() || ec != std::errc() || p != piece.data() + piece.size()) {
            Log::Error("PraiseRewardPanel: \"" + piece +
                       "\" in \"praiseandreward\" is not a part id; skipped");
            continue;
        }
        if (!dress.HasDress(id)) {
            Log::Error("PraiseRewardPanel: part " + piece +
                       " of \"praiseandreward\" is not in the catalogue; skipped");
            continue;
        }
        ids.push_back(id);
        dress.SaveDressNewID(id);
        // HasDress was checked above, so the row is there to give the category under which the id
        // is unlocked.
        dress.SaveAllUnlockItem(dress.GetDressForID(id)->typeID, id);
    }
    return ids;
}

void PraiseRewardPanel::GoodRewardCallBack() {
    Close();
    // By now the parts are stored, so a panel that fails to open costs only the display; the error
    // is logged and does not leave the delayed callback.
    try {
        PanelController::Instance().Open("RewardPanel", PanelParams{granted_});
    } catch (const PanelError& e) {
        Log::Error(std::string("PraiseRewardPanel: the reward panel cannot open (the parts are granted): ") +
                   e.what());
    }
}

void PraiseRewardPanel::OnCloseCallBack() {
    Close();
}
