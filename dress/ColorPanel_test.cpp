/*
 * Drives the colour panel on a dress stage through events and taps, then compares toggles,
 * sprites, swatch marks, painted images and stored colours. PanelStage supplies four known swatch
 * colours and parts with up to five layers. Most checks follow the same path: Open puts a part on
 * and shows the panel, a toggle picks the layer, and a swatch paints it. One test bypasses the
 * toggles to reach a layer they would not offer.
 */
#include "dress/ColorItem.h"
#include "dress/ColorPanel.h"
#include "dress/DressStageTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

// Adds a part with exactly as many layers as there are toggles and one with a layer more, to test
// the upper limit.
std::vector<FixtureRow> LayeredRows() {
    std::vector<FixtureRow> rows = DefaultRows();
    rows.push_back({221110, 11, 110, 0, 1, 0, true, {"221110_1", "221110_2", "221110_3", "221110_4"}});
    rows.push_back(
        {221111, 11, 110, 0, 1, 0, true, {"221111_1", "221111_2", "221111_3", "221111_4", "221111_5"}});
    return rows;
}

// Stage with the colour panel built; its helpers read the view directly, so the tests see what is
// shown and not just what DressData holds.
struct PanelStage : DressStage {
    // Swatch colours that are not among the random ones (red, green, blue).
    PanelStage() : DressStage(LayeredRows(), {"FFFFFF", "FFE08A", "9FE3C7", "B9A7FF"}) { BuildColorPanel(); }

    GameObject* Root() const { return colorPanel->transform.Get(); }
    // k counts from 1 like the node names, while LayerColor and DressColorIndex count from 0.
    std::string TogglePath(int k) const {
        return PathOf(Root()) + "/ColorTypeScroll/ColorType" + std::to_string(k);
    }
    std::vector<bool> TogglesShown() const {
        std::vector<bool> shown;
        for (int k = 1; k <= 4; ++k)
            shown.push_back(Root()->Find("ColorTypeScroll/ColorType" + std::to_string(k))->activeSelf());
        return shown;
    }
    std::string ToggleSprite(int k) const {
        return Root()
            ->Find("ColorTypeScroll/ColorType" + std::to_string(k) + "/spr")
            ->GetComponent<Image>()
            ->sprite->name;
    }
    ColorItem* Swatch(int i) const { return DressData::Instance().DressColorDic.at(i).Get(); }
    // One flag per registered swatch, which the tests compare as a list in swatch order.
    std::vector<bool> Checks() const {
        std::vector<bool> on;
        for (const auto& entry : DressData::Instance().DressColorDic)
            on.push_back(entry.second->check->activeSelf());
        return on;
    }
    // The category and the part are set before the broadcast because InitType reads both when the
    // panel opens.
    void Open(B category, int part) {
        DressData::Instance().currentOpenGroup = category;
        PutOn(category, part);
        EventCenter::Broadcast(EventType::OpenColorPanel);
        host.Frame();
    }
    Color LayerColor(const char* path, int k) const {
        return view->Find(std::string(path) + "/panel")->GetChild(k)->GetComponent<Image>()->color;
    }
};
} // namespace

TEST(ColorPanelTest, OneSwatchPerColourRowAndThePanelStartsHidden) {
    PanelStage s;
    EXPECT_FALSE(s.Root()->activeSelf());
    ASSERT_EQ(DressData::Instance().DressColorDic.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Swatch(i)->index, i);
        EXPECT_EQ(s.Swatch(i)->no->activeSelf(), i == 0) << "only the first swatch is marked as no colour";
    }
    // The row's label 9FE3C7 has no alpha digits and comes out fully opaque.
    EXPECT_EQ(s.Swatch(2)->spr->color, (Color{0x9F, 0xE3, 0xC7, 255}));
    EXPECT_EQ(s.Swatch(2)->gameObject()->parent(), s.colorPanel->colorItemScroll->content->gameObject());
}

TEST(ColorPanelTest, TheToggleRowFollowsTheLayersOfTheWornPart) {
    // Covers each possible number of visible toggles, plus a part with more layers than toggles,
    // where the fifth has no toggle.
    struct Case {
        const char* what;
        B category;
        int part;
        std::vector<bool> shown;
    } cases[] = {
        {"single picture", B::Mouth, 220601, {true, false, false, false}},
        {"two layers", B::Ears, 220201, {true, true, false, false}},
        {"three layers", B::Eyes, 220301, {true, true, true, false}},
        {"four layers", B::Headacc, 221110, {true, true, true, true}},
        {"five layers", B::Headacc, 221111, {true, true, true, true}},
    };
    PanelStage s;
    for (const Case& c : cases) {
        s.Open(c.category, c.part);
        EXPECT_TRUE(s.Root()->activeSelf()) << c.what;
        EXPECT_EQ(s.TogglesShown(), c.shown) << c.what;
        EXPECT_EQ(DressData::Instance().DressColorIndex, 0) << c.what;
        EXPECT_EQ(s.ToggleSprite(1), "Color_Yes1") << c.what;
        EXPECT_EQ(s.ToggleSprite(2), "Color_Not2") << c.what;
        // Leave the panel on the last toggle shown: the next opening must start on the first again.
        int last = 1;
        for (int k = 1; k <= 4; ++k)
            if (c.shown[static_cast<std::size_t>(k - 1)]) last = k;
        // For three layers last is 3, so the tap must leave index 2. For a single picture it taps
        // the toggle that is already on, and index 0 must hold.
        ASSERT_TRUE(s.host.Tap(s.TogglePath(last))) << c.what;
        EXPECT_EQ(DressData::Instance().DressColorIndex, last - 1) << c.what;
        EXPECT_EQ(s.ToggleSprite(last), "Color_Yes" + std::to_string(last)) << c.what;
        EventCenter::Broadcast(EventType::CloseColorPanel);
        s.host.Frame();
        EXPECT_FALSE(s.Root()->activeSelf()) << c.what;
    }
}

TEST(ColorPanelTest, ASwatchPaintsOnlyTheSelectedLayerAndIsMarkedChosen) {
    PanelStage s;
    s.Open(B::Headacc, 221110);
    // A part just put on has random colours on every layer; the colour table has none of them.
    const Color before[4] = {s.LayerColor("11_headacc", 0), s.LayerColor("11_headacc", 1),
                             s.LayerColor("11_headacc", 2), s.LayerColor("11_headacc", 3)};
    // Removes just the stored colour of the third layer, so that selecting it later tests the case
    // with nothing stored.
    DressData::Instance().DressColorDataDic[B::Headacc].erase(2);
    DressData::Instance().UpdateColorItemSelect();
    // Layer 0 is still selected and its random colour matches no swatch, so even the first one
    // must stay unmarked.
    EXPECT_EQ(s.Checks(), (std::vector<bool>{false, false, false, false}))
        << "layer 0 has a colour of its own";

    // Toggle 3 selects layer 2, the one whose colour was erased above.
    ASSERT_TRUE(s.host.Tap(s.TogglePath(3)));
    EXPECT_EQ(s.Checks(), (std::vector<bool>{true, false, false, false})) << "no colour stored: the first";
    ASSERT_TRUE(s.host.Tap(*s.Swatch(3)->gameObject()));
    const Color lavender{0xB9, 0xA7, 0xFF, 255};
    EXPECT_EQ(s.LayerColor("11_headacc", 2), lavender);
    EXPECT_EQ(DressData::Instance().DressColorDataDic[B::Headacc][2], lavender);
    // The other three layers must keep the colours read before the tap.
    for (int k : {0, 1, 3})
        EXPECT_EQ(s.LayerColor("11_headacc", k), before[k]) << "layer " << k << " keeps its colour";
    EXPECT_EQ(s.Checks(), (std::vector<bool>{false, false, false, true}));

    // Collects the current state into MyAvararDressData, where colours are text with alpha: B9A7FF
    // becomes B9A7FFFF.
    DressData::Instance().GetDressBodyData();
    EXPECT_EQ(DressData::Instance().MyAvararDressData.ColorDataDic[B::Headacc][2], "B9A7FFFF")
        << "the colour goes into the saved work";
}

TEST(ColorPanelTest, ASinglePictureTakesTheColourOnItsMainImage) {
    PanelStage s;
    s.Open(B::Mouth, 220601);
    // The part has no layer list, so the click skips the layer check and stores the colour under
    // index 0.
    ASSERT_TRUE(s.host.Tap(*s.Swatch(1)->gameObject()));
    EXPECT_EQ(s.view->Find("6_mouth/Image")->GetComponent<Image>()->color, (Color{0xFF, 0xE0, 0x8A, 255}));
    EXPECT_EQ(s.Checks(), (std::vector<bool>{false, true, false, false}));
}

TEST(ColorPanelTest, ASwatchDoesNothingForALayerThePartLacksOrAnEmptyCategory) {
    PanelStage s;
    s.Open(B::Ears, 220201);
    // Set directly because toggle 4 is hidden for a part with two layers and could not be tapped.
    DressData::Instance().DressColorIndex = 3; // a layer the two-layer ears do not have
    // A copy of the whole map, so a colour stored under another category or layer would also be
    // noticed.
    const auto colours = DressData::Instance().DressColorDataDic;
    s.Swatch(1)->ClickCallBack();
    EXPECT_EQ(DressData::Instance().DressColorDataDic, colours);
    s.PutOn(B::Ears, -1);
    DressData::Instance().DressColorIndex = 0;
    s.Swatch(1)->ClickCallBack();
    // The category keeps its entry but holds no colours; the click must return before it stores
    // one.
    EXPECT_EQ(DressData::Instance().DressColorDataDic.at(B::Ears).size(), 0u);
}
