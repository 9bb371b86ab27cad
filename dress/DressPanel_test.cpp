// The dress screen as a user meets it: taps on the tabs and the grid of the shown panel.
#include "dress/BodyItem.h"
#include "dress/ConstClass.h"
#include "dress/DressScreenTestSupport.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/TypeRegistry.h"
#include "monetisation/AdsTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

// The fixture catalogue with a category of 30 parts (eyes) and one of 10 (ears, the remove row first).
std::vector<FixtureRow> ThirtyAndTen() {
    std::vector<FixtureRow> rows = {{220101, 1, 10, 1, 0, 0, true, {}, true}};
    rows.push_back({220200, 2, 20, 2, 1, 0, true, {}, true});
    for (int i = 1; i < 10; ++i)
        rows.push_back({220200 + i, 2, 20, 0, 1, 0, true, {std::to_string(220200 + i) + "_1"}});
    for (int i = 1; i <= 30; ++i)
        rows.push_back({220300 + i, 3, 30, 0, 1, 0, true, {std::to_string(220300 + i) + "_1"}});
    for (int t = 4; t <= 16; ++t)
        rows.push_back(
            {220001 + t * 100, t, t * 10, 0, 1, 0, true, {std::to_string(220001 + t * 100) + "_1"}});
    return rows;
}

int CountNamed(GameObject* parent, const std::string& prefix) {
    int n = 0;
    for (const auto& c : parent->Children())
        n += c->name.rfind(prefix, 0) == 0;
    return n;
}
} // namespace

TEST(DressPanelTest, ShowingThePanelAgainBuildsNoSecondSetOfTabsAvatarAndGrid) {
    DressScreen s;
    s.SetColours({"FFFFFF", "FFD1DC", "9FE3C7"});
    ASSERT_NE(s.Open(), nullptr);
    GameObject* tabs = s.Find("TypeScroll/Viewport/Content");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(CountNamed(tabs, "TypeItem"), 16);
    EXPECT_TRUE(s.Tab(B::Body)->toggle->isOn()) << "the Body tab starts open";
    EXPECT_EQ(s.Items().size(), 3u) << "one swatch per colour row";
    // The panel and its function buttons (which close the colour panel on a category change).
    const std::size_t groupListeners = EventCenter::ListenerCount(EventType::UpdateDressGroup);
    EXPECT_EQ(groupListeners, 2u);

    PanelController::Instance().Open<DressPanel>(); // the start screen or a window opening it again
    s.host.Frames(3);
    EXPECT_EQ(CountNamed(tabs, "TypeItem"), 16);
    EXPECT_EQ(CountNamed(s.Find("MiddleFunction/BodyPanel"), "BodyItem"), 1);
    EXPECT_EQ(CountNamed(s.Find("ItemPanel"), "DressItemScroll"), 1);
    EXPECT_EQ(s.Items().size(), 3u);
    EXPECT_EQ(EventCenter::ListenerCount(EventType::UpdateDressGroup), groupListeners);
}

TEST(DressPanelTest, SwitchingBetweenThirtyAndTenItemsRecyclesViewsThroughThePool) {
    DressScreen s(ThirtyAndTen(), "220101#220201#220301");
    ASSERT_NE(s.Open(), nullptr);
    ASSERT_TRUE(s.TapTab(B::Eyes));
    EXPECT_EQ(DressData::Instance().currentOpenGroup, B::Eyes);
    ASSERT_EQ(s.Items().size(), 30u);
    const int created = DressItemPool::Instance().CreatedCount();
    const std::size_t idle = DressItemPool::Instance().pool().IdleCount();

    ASSERT_TRUE(s.TapTab(B::Ears));
    ASSERT_EQ(s.Items().size(), 10u);
    EXPECT_EQ(DressItemPool::Instance().pool().IdleCount(), idle + 20) << "twenty views go back to the pool";
    EXPECT_EQ(s.Items()[0]->dressid, 220200);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(s.Items()[i]->index, static_cast<int>(i));

    ASSERT_TRUE(s.TapTab(B::Eyes));
    ASSERT_EQ(s.Items().size(), 30u);
    EXPECT_EQ(DressItemPool::Instance().CreatedCount(), created) << "no view is created on the way back";
    EXPECT_EQ(DressItemPool::Instance().pool().IdleCount(), idle);
    for (std::size_t i = 0; i < 30; ++i)
        EXPECT_EQ(s.Items()[i]->dressid, 220301 + static_cast<int>(i));
    // The worn part is the chosen one, whatever view shows it now.
    EXPECT_TRUE(s.Item(220301)->toggle->isOn());
    EXPECT_FALSE(s.Item(220302)->toggle->isOn());

    // A view given back twice is queued once.
    DressItem* last = s.Items().back();
    DressItemPool::Instance().Remove(last);
    const std::size_t after = DressItemPool::Instance().pool().IdleCount();
    DressItemPool::Instance().Remove(last);
    EXPECT_EQ(DressItemPool::Instance().pool().IdleCount(), after);
}

TEST(DressPanelTest, TappingTheOpenTabAgainChangesNothing) {
    DressScreen s;
    ASSERT_NE(s.Open(), nullptr);
    ASSERT_TRUE(s.TapTab(B::Ears));
    int refills = 0;
    EventCenter::AddListener(EventType::UpdateDressGroup,
                             CallBack<B>(&refills, "count", [&refills](B) { ++refills; }));
    ASSERT_TRUE(s.TapTab(B::Ears));
    EXPECT_EQ(refills, 0);
    EXPECT_TRUE(s.Tab(B::Ears)->toggle->isOn());
    EventCenter::RemoveListener(EventType::UpdateDressGroup, CallBack<B>(&refills, "count", [](B) {}));
}

TEST(DressPanelTest, PuttingOnAndRemovingAPartThroughTheGrid) {
    DressScreen s({{220101, 1, 10, 1, 0, 0, true, {}, true},
                   {220200, 2, 20, 2, 1, 0, true, {}, true},
                   {220201, 2, 20, 0, 1, 0, true, {"220201_1", "220201_2"}},
                   {220202, 2, 20, 0, 1, 0, true, {"220202_1"}},
                   {221301, 13, 130, 0, 1, 0, true, {"221301_1"}},
                   {221302, 13, 130, 0, 1, 0, true, {"221302_1"}}},
                  "220101#220201");
    ASSERT_NE(s.Open(), nullptr);
    ASSERT_TRUE(s.TapTab(B::Ears));
    ASSERT_EQ(s.Items().size(), 3u);
    EXPECT_TRUE(s.Item(220201)->toggle->isOn());
    EXPECT_FALSE(s.Item(220200)->toggle->isOn());
    GameObject* ears = s.Find("MiddleFunction/BodyPanel/BodyItem/2_ears");
    ASSERT_NE(ears, nullptr);

    ASSERT_TRUE(s.TapItem(*s.Item(220202)));
    EXPECT_EQ(s.Worn(B::Ears), 220202);
    EXPECT_TRUE(s.Item(220202)->toggle->isOn());
    EXPECT_FALSE(s.Item(220201)->toggle->isOn());
    EXPECT_TRUE(ears->activeSelf());
    const auto colours = DressData::Instance().DressColorDataDic[B::Ears];

    // The chosen item again: nothing changes, not even its random colours.
    ASSERT_TRUE(s.TapItem(*s.Item(220202)));
    EXPECT_EQ(s.Worn(B::Ears), 220202);
    EXPECT_EQ(DressData::Instance().DressColorDataDic[B::Ears], colours);

    // The remove item empties the category and shows as chosen.
    ASSERT_TRUE(s.TapItem(*s.Item(220200)));
    EXPECT_EQ(s.Worn(B::Ears), -1);
    EXPECT_TRUE(s.Item(220200)->toggle->isOn());
    EXPECT_FALSE(ears->activeSelf());
    EXPECT_EQ(s.Item(220200)->spr->sprite ? s.Item(220200)->spr->sprite->name : "", "Parts_ClearIcon");

    // A category wearing nothing and without a remove item: its first item shows as chosen.
    ASSERT_TRUE(s.TapTab(B::Hands));
    EXPECT_EQ(s.Worn(B::Hands), -1);
    EXPECT_TRUE(s.Items()[0]->toggle->isOn());
}

TEST(DressPanelTest, TheBodyTabOffersTheBodyColours) {
    DressScreen s;
    s.SetColours({"FFFFFF", "FFD1DC", "9FE3C7"});
    ASSERT_NE(s.Open(), nullptr);
    const auto items = s.Items();
    ASSERT_EQ(items.size(), 3u);
    const char* sprites[] = {"Parts_ClearIcon", "edit_color", "edit_color"};
    const Color colours[] = {{255, 255, 255, 255}, {255, 0xD1, 0xDC, 255}, {0x9F, 0xE3, 0xC7, 255}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->type, DressModel::BodyColor);
        EXPECT_FALSE(items[i]->ad->activeSelf());
        ASSERT_NE(items[i]->spr->sprite, nullptr);
        EXPECT_EQ(items[i]->spr->sprite->name, sprites[i]);
        EXPECT_EQ(items[i]->spr->color, colours[i]);
    }
    ASSERT_TRUE(s.TapItem(*items[2]));
    EXPECT_EQ(DressData::Instance().DressColorDataDic[B::Body][0], colours[2]);
    EXPECT_TRUE(items[2]->toggle->isOn());
    GameObject* body = s.Find("MiddleFunction/BodyPanel/BodyItem/1_body/Image");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<Image>()->color, colours[2]);

    // Back on the Body tab after another category, the chosen swatch is still marked.
    ASSERT_TRUE(s.TapTab(B::Ears));
    ASSERT_TRUE(s.TapTab(B::Body));
    ASSERT_EQ(s.Items().size(), 3u);
    EXPECT_TRUE(s.Items()[2]->toggle->isOn());
    EXPECT_EQ(s.Items()[2]->spr->color, colours[2]);
}

TEST(DressPanelTest, ALockedPartNeverGoesOnWithoutItsRewardWhereverTheTapLands) {
    DressScreen s;
    ASSERT_NE(s.Open(), nullptr);
    ASSERT_TRUE(s.TapTab(B::Bangs));
    DressItem* locked = s.Item(220405);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_TRUE(locked->ad->activeSelf()) << "the video mark shows";
    EXPECT_FALSE(s.Item(220401)->ad->activeSelf());
    EXPECT_FALSE(s.Item(220404)->gameObject()->activeSelf()) << "an inactive row is not offered";

    // The video button covers the item; a template without it lets the tap reach the item's own click
    // area, which must not put the part on either.
    ASSERT_TRUE(s.TapItem(*locked, "adBtn"));
    EXPECT_EQ(s.Worn(B::Bangs), 220401);
    locked->ad->SetActive(false);
    ASSERT_TRUE(s.TapItem(*locked));
    EXPECT_EQ(s.Worn(B::Bangs), 220401);
    EXPECT_FALSE(locked->toggle->isOn());
    EXPECT_TRUE(s.Item(220401)->toggle->isOn());
    locked->ClickCallBack(); // whatever calls it
    EXPECT_EQ(s.Worn(B::Bangs), 220401);

    // Once unlocked it is an ordinary item.
    DressData::Instance().SaveAllUnlockItem(B::Bangs, 220405);
    locked->InitIcon();
    EXPECT_FALSE(locked->ad->activeSelf());
    ASSERT_TRUE(s.TapItem(*locked));
    EXPECT_EQ(s.Worn(B::Bangs), 220405);
}

TEST(DressPanelTest, NewMarksShowUntilTheTabAndThePartAreTapped) {
    DressScreen s;
    DressData& dd = DressData::Instance();
    dd.SaveDressNewID(220402); // a bangs part given by a reward before the screen opened
    ASSERT_NE(s.Open(), nullptr);
    EXPECT_TRUE(s.Tab(B::Bangs)->newSpr->activeSelf());
    EXPECT_FALSE(s.Tab(B::Ears)->newSpr->activeSelf());

    ASSERT_TRUE(s.TapTab(B::Bangs));
    EXPECT_FALSE(s.Tab(B::Bangs)->newSpr->activeSelf());
    EXPECT_TRUE(dd.DressTypeNewList.empty());
    EXPECT_TRUE(s.Item(220402)->newsp->activeSelf()) << "the part keeps its mark until it is tapped";
    EXPECT_FALSE(s.Item(220401)->newsp->activeSelf());

    ASSERT_TRUE(s.TapItem(*s.Item(220402)));
    EXPECT_EQ(s.Worn(B::Bangs), 220402);
    EXPECT_FALSE(s.Item(220402)->newsp->activeSelf());
    EXPECT_TRUE(dd.DressNewList.empty());

    // Marked while the screen is open (the reward panel does this, then refreshes the grid).
    dd.SaveDressNewID(220403);
    dd.SaveDressNewID(221301);
    dd.UpdateDressItemSelect();
    s.host.Frames(2);
    EXPECT_TRUE(s.Item(220403)->newsp->activeSelf());
    EXPECT_TRUE(s.Tab(B::Hands)->newSpr->activeSelf());
    EXPECT_TRUE(s.Tab(B::Bangs)->newSpr->activeSelf());
}

namespace {
// Stands in for the reward panel: records what it was given and whether the unlock was on the disk
// by the time it opened.
struct RewardSeen {
    int opened = 0;
    bool storedBeforeOpen = false;
    std::vector<int> ids;
    const FrameSandbox* box = nullptr;
};
RewardSeen* g_reward = nullptr;

class FakeRewardPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(FakeRewardPanel)
    void OnInit() override {
        PanelPath = "Prefabs/FakeReward";
        panelOrder = PanelOrder::CanvasWindows;
        if (!g_reward) return;
        ++g_reward->opened;
        g_reward->storedBeforeOpen =
            g_reward->box->Reopen()->KeyExists(ConstClass::UnLockDressData, DressSandbox::GlobalFile());
    }
    void OnShow(const PanelParams& para) override {
        if (g_reward && !para.empty()) g_reward->ids = std::any_cast<std::vector<int>>(para[0]);
    }
};
} // namespace

TEST(DressPanelTest, TheRewardUnlocksThePartAskedForAndStoresItBeforeThePanelOpens) {
    std::vector<FixtureRow> rows = DefaultRows();
    for (int id = 221303; id <= 221306; ++id) // hands: enough rows to take every view back from the pool
        rows.push_back({id, 13, 130, 0, 1, 0, true, {std::to_string(id) + "_1"}});
    DressScreen s(rows);
    s.box.WriteResource("Prefabs/FakeReward.json", R"({"name":"FakeReward"})");
    RewardSeen seen;
    seen.box = &s.box;
    g_reward = &seen;
    TypeRegistry::Register<FakeRewardPanel, PanelBase>("RewardPanel");
    ADS_TestSDK& ads = InstallTestAds();
    ASSERT_NE(s.Open(), nullptr);
    ASSERT_TRUE(s.TapTab(B::Bangs));
    DressItem* locked = s.Item(220405);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(s.TapItem(*locked, "adBtn"));
    ASSERT_TRUE(ads.RewardPending());
    EXPECT_EQ(s.Worn(B::Bangs), 220401) << "nothing goes on before the reward";

    // While the video plays the grid moves on: the item's view is recycled for another row.
    ASSERT_TRUE(s.TapTab(B::Ears));
    ASSERT_TRUE(s.TapTab(B::Hands));
    ASSERT_NE(locked->dressid, 220405);
    ads.GrantReward();
    s.host.Frames(2);
    const auto& unlocked = DressData::Instance().AllUnlockItem();
    EXPECT_EQ(unlocked.at(B::Bangs), std::vector<int>{220405});
    EXPECT_TRUE(unlocked.at(B::Hands).empty()) << "the row the view shows now is not unlocked";
    EXPECT_EQ(s.Worn(B::Bangs), 220405) << "the part asked for goes on";
    EXPECT_EQ(s.Worn(B::Hands), -1);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_TRUE(seen.storedBeforeOpen) << "the unlock reaches the disk before the reward panel opens";
    EXPECT_EQ(seen.ids, std::vector<int>{220405});

    // Back on the Bangs tab the part is an ordinary, chosen item.
    ASSERT_TRUE(s.TapTab(B::Bangs));
    EXPECT_FALSE(s.Item(220405)->ad->activeSelf());
    EXPECT_TRUE(s.Item(220405)->toggle->isOn());
    g_reward = nullptr;
    TypeRegistry::Unregister("RewardPanel");
}

TEST(DressPanelTest, AVideoClosedEarlyUnlocksNothing) {
    DressScreen s;
    ADS_TestSDK& ads = InstallTestAds();
    ASSERT_NE(s.Open(), nullptr);
    ASSERT_TRUE(s.TapTab(B::Hands));
    DressItem* locked = s.Item(221301);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(s.TapItem(*locked));
    ASSERT_TRUE(ads.RewardPending()) << "a tap anywhere on a locked item asks for the video";
    ads.RefuseReward();
    s.host.Frames(2);
    EXPECT_TRUE(DressData::Instance().AllUnlockItem().at(B::Hands).empty());
    EXPECT_EQ(s.Worn(B::Hands), -1);
    EXPECT_TRUE(locked->ad->activeSelf());
    EXPECT_TRUE(locked->IsLocked());
}
