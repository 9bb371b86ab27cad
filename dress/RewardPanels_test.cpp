/*
 * Plays the rating and reward panels in a sandbox with a manual clock, and checks what is lit,
 * unlocked, reported and opened. RewardStage sets up the stage, a recording bridge and the
 * analytics queue; its helpers open the rating panel, advance frames and read the results back.
 * Tests that need a reward list call SetRatingReward before OpenRating, since it reloads the
 * catalogue. Time moves only through Step, so a test can look at the state on either side of the
 * thanks delay.
 */
#include "dress/ConstClass.h"
#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "dress/PraiseRewardData.h"
#include "dress/PraiseRewardPanel.h"
#include "dress/RewardPanel.h"
#include "frame/PanelController.h"
#include "monetisation/AdsTestSupport.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {
// The dress sandbox on a panel stage with the shipped rating and reward templates, a recording bridge
// and the analytics queue in the sandbox.
struct RewardStage : ::testing::Test {
    DressSandbox box;
    ManualTime time;
    Scene scene;
    std::shared_ptr<std::vector<std::string>> addresses;

    RewardStage() {
        // The sandbox gets copies of the real templates, so the object paths the panels search for
        // are tested along with the code.
        for (const char* name : {"Public/PraiseRewardPanel", "Reward/RewardPanel", "Reward/RewardItem"})
            box.WriteResource(std::string("Prefabs/") + name + ".json",
                              DressSandbox::ReadShipped(std::string("Resources/Prefabs/") + name + ".json"));
        Scene::SetActive(&scene);
        BuildPanelStage(scene);
        auto bridge = std::make_unique<RecordingBridge>();
        // The shared list is taken before the bridge is moved away, so the tests can still read
        // the recorded addresses after Install.
        addresses = bridge->addresses;
        AndroidBridge::Install(std::move(bridge));
        AnalyticsOptions a;
        a.folder = box.root / "analytics";
        TrackingSDK::Instance().InitAnalytics(a);
        CommonData::Instance().analyzeCountry = true;
    }
    // The installed bridge and the active scene are global, while scene is a member that dies
    // right after this body; clearing both keeps the next test from meeting a dead scene.
    ~RewardStage() override {
        AndroidBridge::Install(nullptr);
        Scene::SetActive(nullptr);
    }
    // Replaces the rating reward list and reloads the catalogue.
    void SetRatingReward(const std::string& param) {
        // This writes the whole table, so the "initialcharacter" row has to be repeated beside the
        // list under test.
        box.WriteResource("Table/global.txt",
                          TableText({R"({"stringID":"initialcharacter","param":"220101"})",
                                     R"({"stringID":"praiseandreward","param":")" + param + "\"}"}));
        // Dropping the instance makes the next Instance() start afresh, and Init then reads the
        // new table.
        DressData::SetInstance(nullptr);
        DressData::Instance().Init();
    }
    void Step(double seconds) {
        // Frames last 0.05 seconds, and adding 0.5 rounds to the nearest count: 0.6 gives 12
        // frames, 0.1 gives 2. Plain truncation could lose a frame to floating-point error.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) {
            time.Step(0.05);
            scene.Update();
            // Destroyed objects are flushed in each frame, so a closed panel is really gone when a
            // test asks for it.
            Scene::FlushDestroyed();
        }
    }
    PraiseRewardPanel* OpenRating() {
        PanelController::Instance().Open("PraiseRewardPanel");
        Step(0.1);
        return PanelController::Instance().Get<PraiseRewardPanel>();
    }
    GameObject* Star(PraiseRewardPanel& p, int n) {
        return p.panelObject()->Find("bg/StarPanel/star" + std::to_string(n));
    }
    int Lit(PraiseRewardPanel& p) {
        int lit = 0;
        for (int n = 1; n <= 5; ++n) {
            auto* image = Star(p, n)->GetComponent<Image>();
            // A star counts as lit by the name of its sprite, the one the panel loads as "Star2".
            lit += image->sprite && image->sprite->name == "Star2";
        }
        return lit;
    }
    static bool Unlocked(int id) {
        // Searches the lists of all categories, so a test need not know which category a part
        // belongs to.
        for (auto& [type, ids] : DressData::Instance().AllUnlockItem())
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
        return false;
    }
    int Praises() {
        int n = 0;
        for (auto& r : TrackingSDK::Instance().Service()->PendingRecords())
            n += r.find("\"wuz_praise\"") != std::string::npos;
        return n;
    }
};
} // namespace

TEST_F(RewardStage, FourOrFiveStarsLightUpToThePressedOneAndGrantAtOnce) {
    SetRatingReward("220401#220402");
    struct Case {
        int star, lit;
    } cases[] = {{4, 4}, {5, 5}};
    for (const Case& c : cases) {
        PraiseRewardPanel* p = OpenRating();
        ASSERT_NE(p, nullptr);
        p->OnStarGoGoogleShop(Star(*p, c.star));
        EXPECT_EQ(Lit(*p), c.lit) << c.star;
        // Granted and stored before the thanks, while the store page opens.
        EXPECT_TRUE(Unlocked(220401) && Unlocked(220402)) << c.star;
        EXPECT_TRUE(box.Reopen()->KeyExists(ConstClass::UnLockDressData, DressSandbox::GlobalFile()));
        EXPECT_EQ(addresses->back(), "https://play.google.com/store/apps/details?id=com.velkor.zandoro");
        // The reward panel unlocks parts too; its absence here shows that the press itself made
        // the grant.
        EXPECT_EQ(PanelController::Instance().Get<RewardPanel>(), nullptr);
        // Twelve frames of 0.05 seconds pass the half-second delay, so the swap of panels must
        // have happened.
        Step(0.6);
        EXPECT_EQ(PanelController::Instance().Get<PraiseRewardPanel>(), nullptr);
        RewardPanel* reward = PanelController::Instance().Get<RewardPanel>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->arr, (std::vector<int>{220401, 220402}));
        reward->CloseCallBack();
        Step(0.1);
    }
    // One report for each of the two cases; the queue is shared by the whole test, so the count
    // adds up.
    EXPECT_EQ(Praises(), 2);
}

TEST_F(RewardStage, ClosingRightAfterAGoodRatingKeepsTheReward) {
    SetRatingReward("220401");
    PraiseRewardPanel* p = OpenRating();
    p->OnStarGoGoogleShop(Star(*p, 5));
    // Closing here must also stop the pending swap: after a full second there is still no reward
    // panel, yet the part stays unlocked.
    p->OnCloseCallBack(); // before the half second
    Step(1);
    EXPECT_TRUE(Unlocked(220401));
    EXPECT_EQ(PanelController::Instance().Get<RewardPanel>(), nullptr);
}

TEST_F(RewardStage, ABadPieceOfTheRewardListIsSkippedAndTheOthersGranted) {
    // Two kinds of bad piece: "abc" is not a number, while 999999 is a number the catalogue does
    // not have. Good ids stand on both sides, so stopping at the first error would lose 220402.
    SetRatingReward("220401#abc#999999#220402");
    PraiseRewardPanel* p = OpenRating();
    p->OnStarGoGoogleShop(Star(*p, 5));
    EXPECT_TRUE(Unlocked(220401));
    EXPECT_TRUE(Unlocked(220402));
    EXPECT_TRUE(box.Logged("\"abc\""));
    EXPECT_TRUE(box.Logged("999999"));
    Step(0.6);
    ASSERT_NE(PanelController::Instance().Get<RewardPanel>(), nullptr);
    EXPECT_EQ(PanelController::Instance().Get<RewardPanel>()->arr, (std::vector<int>{220401, 220402}));
}

TEST_F(RewardStage, ThreeStarsOrFewerOnlyClose) {
    SetRatingReward("220401");
    for (int star = 1; star <= 3; ++star) {
        PraiseRewardPanel* p = OpenRating();
        ASSERT_NE(p, nullptr);
        // Goes through the button's own click event, which tests the wiring done in Inited as well
        // as the handler.
        Star(*p, star)->GetComponent<Button>()->onClick.Invoke();
        Step(1);
        EXPECT_EQ(PanelController::Instance().Get<PraiseRewardPanel>(), nullptr) << star;
    }
    EXPECT_FALSE(Unlocked(220401));
    EXPECT_EQ(Praises(), 0);
    // No address means the store page was not opened; together with the checks around it, a low
    // rating leaves nothing behind but a closed panel.
    EXPECT_TRUE(addresses->empty());
    EXPECT_EQ(PanelController::Instance().Get<RewardPanel>(), nullptr);
}

TEST_F(RewardStage, TheRatingFlagGoesOffAtTheFirstShowingForGood) {
    EXPECT_TRUE(PraiseRewardData::Instance().IsRewardSave());
    PraiseRewardPanel* p = OpenRating();
    p->OnCloseCallBack();
    Step(0.1);
    EXPECT_FALSE(PraiseRewardData::Instance().IsRewardSave());
    box.RestartProcess(false);
    // The old object already holds false in memory; with a new one, whose member starts as true,
    // the answer has to come from the store.
    PraiseRewardData::SetInstance(nullptr);
    EXPECT_FALSE(PraiseRewardData::Instance().IsRewardSave()) << "stored at once, survives a restart";
}

TEST_F(RewardStage, TheRewardPanelShowsOneLargeIconOrARowOfTiles) {
    struct Case {
        std::vector<int> ids;
        bool icon;
        int tiles;
        Vector2 bg;
    } cases[] = {
        {{220401}, true, 0, {760, 760}},
        {{220401, 220402, 220301}, false, 3, {977, 760}},
        {{}, false, 0, {760, 760}},               // an empty list: the empty row at the template size
        {{220401, 999999}, false, 1, {977, 760}}, // an unknown part is skipped
    };
    // Each case opens and closes its own panel, so the width set for several parts must not carry
    // over: the empty list after the three-part case expects 760 again.
    for (const Case& c : cases) {
        PanelController::Instance().Open("RewardPanel", PanelParams{c.ids});
        // 0.4 seconds is longer than the 0.3 second pop, so the animation is over before the
        // checks.
        Step(0.4);
        RewardPanel* r = PanelController::Instance().Get<RewardPanel>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->IconBan->activeSelf(), c.icon) << c.ids.size();
        EXPECT_EQ(r->ItemScroll->gameObject()->activeSelf(), !c.icon) << c.ids.size();
        EXPECT_EQ(r->TileCount(), c.tiles) << c.ids.size();
        EXPECT_EQ(r->bg->sizeDelta.x, c.bg.x) << c.ids.size();
        EXPECT_EQ(r->bg->sizeDelta.y, c.bg.y) << c.ids.size();
        for (int id : c.ids)
            if (id != 999999) EXPECT_TRUE(Unlocked(id)) << id;
        if (c.icon) EXPECT_EQ(r->spr->sprite->name, "220401");
        r->CloseCallBack();
        Step(0.1);
        EXPECT_EQ(PanelController::Instance().Get<RewardPanel>(), nullptr);
    }
}
