/*
 * Runs the function buttons on a built dress stage, with the colour panel and the fixture parts,
 * and checks visible state, worn parts and the stored count. Most tests tap through the stage's
 * host, as a user would, and some call the behaviour directly to reach a state that taps cannot. A
 * random outfit needs a wait before the next tap, and changes made without an event need a frame
 * before they show. The video tests install a test ads SDK and decide themselves whether the
 * reward is granted.
 */
#include "dress/ColorItem.h"
#include "dress/DressStageTestSupport.h"
#include "dress/MiddleFunction.h"
#include "frame/GameData.h"
#include "monetisation/AdsTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

std::vector<FixtureRow> Rows() {
    std::vector<FixtureRow> rows = DefaultRows();
    // Worn by the "colour type 2" case below, which shows that the button asks for type 1 exactly
    // and not for any type other than 0.
    rows.push_back({220604, 6, 60, 1, 2, 0, true, {}, true}); // recolourable, but no colour button
    return rows;
}

struct FunctionStage : DressStage {
    GameObject* root = nullptr;
    MiddleFunction* fn = nullptr;

    FunctionStage() : DressStage(Rows()) {
        BuildColorPanel();
        root = BuildMiddleFunction();
        fn = root->GetComponent<MiddleFunction>();
    }
    // Reads the object's own switch, so "colorBtn/bg" can be checked apart from the button that
    // holds it.
    bool Shown(const char* child) const { return root->Find(child)->activeSelf(); }
    // The order is colour, random, save, photo; the expected lists in the tests rely on it.
    std::vector<bool> Buttons() const {
        return {Shown("colorBtn"), Shown("randomBtn"), Shown("saveBtn"), Shown("photoBtn")};
    }
    bool PanelShown() const { return colorPanel->IsShown(); }
    bool Tap(const char* child) { return host.Tap(PathOf(root->Find(child))); }
    std::string RandomText() const { return root->Find("randomBtn/bg/Text")->GetComponent<Text>()->text; }
    // An emptied category stays in the map as -1, which this returns; at() throws for a category
    // with no entry.
    int Worn(B t) const { return DressData::Instance().DressBodyDataDic->at(t); }
};
} // namespace

TEST(MiddleFunctionTest, TheColourButtonIsOfferedOnlyForARecolourablePartOutsideTheBodyTab) {
    struct Case {
        const char* what;
        B category;
        int part; // 0: as worn
        bool shown;
    } cases[] = {
        {"the Body tab", B::Body, 0, false},
        {"a layered part of colour type 1", B::Ears, 0, true},
        {"an empty category", B::Ears, -1, false},
        {"a single picture of colour type 1", B::Mouth, 220601, true},
        {"colour type 0", B::Mouth, 220603, false},
        {"colour type 2", B::Mouth, 220604, false},
    };
    FunctionStage s;
    EXPECT_FALSE(s.Shown("colorBtn")) << "the screen starts on the Body tab";
    EXPECT_FALSE(s.Shown("colorBtn/bg"));
    // The cases share one stage and build on each other: the first Ears case uses what the stage
    // wears from the start, so it has to come before the one that takes that part off.
    for (const Case& c : cases) {
        s.OpenCategory(c.category);
        if (c.part != 0) s.PutOn(c.category, c.part);
        EXPECT_EQ(s.Shown("colorBtn"), c.shown) << c.what;
    }
}

TEST(MiddleFunctionTest, TheColourButtonOpensAndClosesThePanelAndTheOtherButtonsMakeWay) {
    FunctionStage s;
    s.OpenCategory(B::Ears);
    ASSERT_TRUE(s.Tap("colorBtn"));
    EXPECT_TRUE(s.PanelShown());
    EXPECT_TRUE(s.fn->isColorShow);
    EXPECT_TRUE(s.Shown("colorBtn/bg"));
    // The colour button has to stay while the other three go, because it is also the way to close
    // the panel.
    EXPECT_EQ(s.Buttons(), (std::vector<bool>{true, false, false, false}));
    ASSERT_TRUE(s.Tap("colorBtn"));
    EXPECT_FALSE(s.PanelShown());
    EXPECT_FALSE(s.Shown("colorBtn/bg"));
    EXPECT_EQ(s.Buttons(), (std::vector<bool>{true, true, true, true}));
}

TEST(MiddleFunctionTest, AnotherCategoryClosesAnOpenColourPanelAndLeavesNoLayerBehind) {
    FunctionStage s;
    s.OpenCategory(B::Bangs); // three layers
    ASSERT_TRUE(s.Tap("colorBtn"));
    ASSERT_TRUE(s.host.Tap(s.PathOf(s.colorPanel->colorType3->gameObject())));
    // Index 2 is the third layer. The ears have only layers 0 and 1, so an index kept across the
    // category change would point at a layer they lack.
    ASSERT_EQ(DressData::Instance().DressColorIndex, 2);

    s.OpenCategory(B::Ears); // two layers, recolourable too
    EXPECT_FALSE(s.PanelShown());
    EXPECT_FALSE(s.fn->isColorShow);
    EXPECT_FALSE(s.Shown("colorBtn/bg"));
    EXPECT_EQ(s.Buttons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(DressData::Instance().DressColorIndex, 0);

    // Opened again there, a swatch paints the first layer of the ears; nothing goes to a layer 2.
    ASSERT_TRUE(s.Tap("colorBtn"));
    EXPECT_TRUE(s.colorPanel->colorType1->isOn());
    ASSERT_TRUE(s.host.Tap(*DressData::Instance().DressColorDic.at(1)->gameObject()));
    const auto& ears = DressData::Instance().DressColorDataDic.at(B::Ears);
    // Had the old index survived, the swatch's colour would have been stored under 2 instead of 0.
    EXPECT_EQ(ears.count(2), 0u);
    EXPECT_EQ(ears.at(0), (Color{255, 0, 0, 255}));

    s.OpenCategory(B::Mouth); // wears nothing
    EXPECT_FALSE(s.PanelShown());
    // The colour button is gone because nothing is worn here, while the other three are back
    // because the panel was closed.
    EXPECT_EQ(s.Buttons(), (std::vector<bool>{false, true, true, true}));
}

TEST(MiddleFunctionTest, TheOpenPanelFollowsThePartPutOnOrTakenOff) {
    FunctionStage s;
    s.OpenCategory(B::Bangs);
    ASSERT_TRUE(s.Tap("colorBtn"));
    ASSERT_TRUE(s.host.Tap(s.PathOf(s.colorPanel->colorType3->gameObject())));

    // From three layers to two with the panel open: UpdateColorBtn sees another part that still
    // takes colours and sends OpenColorPanel again instead of closing.
    s.PutOn(B::Bangs, 220402); // two layers
    EXPECT_TRUE(s.PanelShown());
    EXPECT_EQ(DressData::Instance().DressColorIndex, 0) << "a new part starts on its first layer";
    EXPECT_FALSE(s.colorPanel->colorType3->gameObject()->activeSelf());
    EXPECT_TRUE(s.colorPanel->colorType1->isOn());

    // -1 takes the part off, so the button goes and the panel has to go with it.
    s.PutOn(B::Bangs, -1);
    EXPECT_FALSE(s.PanelShown()) << "no panel without its button";
    EXPECT_EQ(s.Buttons(), (std::vector<bool>{false, true, true, true}));
}

TEST(MiddleFunctionTest, ARandomOutfitKeepsTheBodyAndFillsOnlyTheRandomCategories) {
    FunctionStage s;
    auto& dd = DressData::Instance();
    const int body = s.Worn(B::Body);
    EXPECT_EQ(s.RandomText(), "3");
    EXPECT_FALSE(s.Shown("randomBtn/ad"));
    // Three rounds use up the whole allowance, 3 to 0, which the label and the video mark after
    // the loop depend on.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(s.Tap("randomBtn"));
        EXPECT_FALSE(s.root->Find("randomBtn")->GetComponent<Button>()->IsInteractable())
            << "while it is drawn";
        EXPECT_EQ(s.Worn(B::Body), body);
        // "randommusthave" is 3#4: always dressed; "randomtype" 2#8 half of the time; the rest emptied.
        EXPECT_EQ(s.Worn(B::Eyes), 220301);
        // The draw may pick either of the two bangs, so both are accepted; the value is printed if
        // it is neither.
        EXPECT_TRUE(s.Worn(B::Bangs) == 220401 || s.Worn(B::Bangs) == 220402) << s.Worn(B::Bangs);
        for (B t : {B::Backhair, B::Mouth, B::Eyebrows, B::Picture, B::Hands, B::Dialog, B::Background})
            EXPECT_EQ(s.Worn(t), -1) << EnumName(t);
        EXPECT_FALSE(s.view->Find("6_mouth")->activeSelf());
        // Longer than the 0.1 tween that ends in FinishRandom, so the button is free again for the
        // next round.
        s.host.Wait(0.15);
        EXPECT_TRUE(s.root->Find("randomBtn")->GetComponent<Button>()->IsInteractable());
        EXPECT_FALSE(s.body().isVideoRandom);
    }
    const Color bodyAfter = s.view->Find("1_body/Image")->GetComponent<Image>()->color;
    EXPECT_EQ(dd.DressColorDataDic.at(B::Body).at(0), bodyAfter) << "the body's new colour is stored";
    EXPECT_EQ(s.RandomText(), "0");
    EXPECT_TRUE(s.Shown("randomBtn/ad"));
}

TEST(MiddleFunctionTest, ATapWhileAnOutfitIsDrawnDrawsNoOther) {
    FunctionStage s;
    // No wait follows, so the draw is still in progress at the direct call, which also bypasses
    // the disabled button. The count must be 2: one outfit spent, not two.
    ASSERT_TRUE(s.Tap("randomBtn"));
    s.fn->RandomCallBack();
    EXPECT_EQ(GameData::Instance().RandomNum(), 2);
}

TEST(MiddleFunctionTest, SaveAndPhotoSayWhenTheirWindowCannotOpen) {
    FunctionStage s;
    for (const char* button : {"saveBtn", "photoBtn"}) {
        // The tap itself must succeed; the failure to open is caught in OpenWindow and shows up
        // only as a log entry naming the window.
        ASSERT_TRUE(s.Tap(button));
    }
    EXPECT_TRUE(s.Logged("WorksPanel"));
    EXPECT_TRUE(s.Logged("SaveWindows"));
}

TEST(MiddleFunctionTest, TheFourthOutfitAsksForAVideoWhoseRewardRefillsTheAllowanceAtOnce) {
    FunctionStage s;
    ADS_TestSDK& ads = InstallTestAds();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(s.Tap("randomBtn"));
        // Without this wait the next tap would meet a disabled button and the allowance would not
        // reach 0.
        s.host.Wait(0.15);
    }
    EXPECT_EQ(s.RandomText(), "0");
    EXPECT_TRUE(s.Shown("randomBtn/ad"));
    EXPECT_FALSE(ads.RewardPending());

    // The tap asks for the video and draws nothing.
    const auto worn = *DressData::Instance().DressBodyDataDic;
    ASSERT_TRUE(s.Tap("randomBtn"));
    EXPECT_TRUE(ads.RewardPending());
    EXPECT_EQ(*DressData::Instance().DressBodyDataDic, worn);
    EXPECT_EQ(s.RandomText(), "0");

    ads.RefuseReward(); // closed early: nothing
    // A frame passes before the checks, so that a refill arriving late would be noticed.
    s.host.Frame();
    EXPECT_EQ(s.RandomText(), "0");
    EXPECT_EQ(GameData::Instance().RandomNum(), 0);

    // A refused reward must leave nothing locked: the ad path does not set drawingRandom_, so the
    // next tap asks for a video again.
    ASSERT_TRUE(s.Tap("randomBtn"));
    ads.GrantReward();
    s.host.Frame();
    EXPECT_EQ(s.RandomText(), "3");
    EXPECT_FALSE(s.Shown("randomBtn/ad"));
    EXPECT_EQ(*DressData::Instance().DressBodyDataDic, worn) << "the reward itself draws no outfit";
    // Read back from storage with -1 as the default, so a missing entry fails the check just as a
    // wrong count does.
    EXPECT_EQ(s.Reopen()->Load<int>("RandomDressNum", s.GlobalFile(), -1), 3)
        << "the refill is on the disk before any focus loss";

    // The allowance survives a restart as stored.
    ASSERT_TRUE(s.Tap("randomBtn"));
    EXPECT_EQ(s.RandomText(), "2");
    // Drawing changes the count only in GameData, unlike the refill, so the test stores it before
    // reading 2 back.
    LocalDataManager::Instance().SyncGlobleData();
    EXPECT_EQ(s.Reopen()->Load<int>("RandomDressNum", s.GlobalFile(), -1), 2);
}

TEST(MiddleFunctionTest, AStoredAllowanceBelowZeroCountsAsNone) {
    FunctionStage s;
    InstallTestAds();
    GameData::Instance().SetRandomNum(-4); // a hand-edited or damaged global data file
    s.fn->UpdateRandomBtn();
    EXPECT_EQ(s.RandomText(), "0");
    EXPECT_TRUE(s.Shown("randomBtn/ad"));
    // RandomCallBack treats every count up to 0 as none, so -4 leads to the video. Asking alone
    // does not change the count; only the reward would set it to 3.
    ASSERT_TRUE(s.Tap("randomBtn"));
    EXPECT_TRUE(ADS_TestSDK::Installed()->RewardPending());
    EXPECT_EQ(GameData::Instance().RandomNum(), -4);
}

TEST(MiddleFunctionTest, ASavedWorkOpenedForEditingUpdatesTheColourButtonAndClosesThePanel) {
    FunctionStage s;
    s.OpenCategory(B::Ears);
    ASSERT_TRUE(s.Tap("colorBtn"));
    ASSERT_TRUE(s.PanelShown());
    // What the edit start does (no event for the colour button): the record's parts become the live map.
    AvatarDressData record;
    // The record gets its own copy of the map, so emptying the ears in it leaves the live parts
    // alone until UseRecordParts.
    record.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(*DressData::Instance().DressBodyDataDic);
    (*record.BodyDataDic)[B::Ears] = -1;
    DressData::Instance().UseRecordParts(record);
    s.body().DressUpAll(record);
    // LateUpdate has to run once: it finds the ears' part changed to -1 and calls UpdateColorBtn,
    // which closes the panel.
    s.host.Frame();
    EXPECT_FALSE(s.PanelShown());
    EXPECT_EQ(s.Buttons(), (std::vector<bool>{false, true, true, true}));
}
