/*
 * Checks drawing, colouring, positions and input on a real avatar view over a small fixture
 * catalogue. Each test builds a fixture that instantiates the view and wraps it in a BodyItem,
 * then makes calls on the item and inspects the nodes, images and colours they leave behind. The
 * fake loader lets a test choose picture sizes or make pictures missing. Colours are followed
 * through both the shared DressData map and a saved record's own map.
 */
#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "frame/GameLanuch.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

// An avatar view in a scene over the fixture catalogue.
struct ViewFixture : DressSandbox {
    // Members are destroyed in reverse order, so the item goes before the scene that owns its
    // view. The sandbox, being the base, is set up before both and outlives them.
    Scene scene;
    GameObject* view = nullptr;
    std::unique_ptr<BodyItem> item;

    ViewFixture() {
        GameObject* root = scene.CreateRoot("root");
        view = Instantiate(Resources::LoadTemplate("Prefabs/Dress/BodyItem"), root);
        EXPECT_NE(view, nullptr);
        // The constructor already sorts the category nodes, so the catalogue must be in place by
        // now.
        item = std::make_unique<BodyItem>(view);
        DressData::Instance().SetInitialBodyData(false);
    }
    GameObject* Node(const std::string& path) const { return view->Find(path); }
    Image* MainImage(const std::string& path) const { return Node(path + "/Image")->GetComponent<Image>(); }
    GameObject* Panel(const std::string& path) const { return Node(path + "/panel"); }
    // No null checks: a test has to know that the layer exists, which is why the child count is
    // asserted before layers are read in a loop.
    Image* Layer(const std::string& path, int k) const {
        return Panel(path)->GetChild(k)->GetComponent<Image>();
    }
    // Needs a layer whose picture was found; a missing picture leaves the sprite null.
    std::string LayerSprite(const std::string& path, int k) const { return Layer(path, k)->sprite->name; }
};
} // namespace

TEST(BodyItemTest, CategoryNodesStandInDrawingOrder) {
    ViewFixture f;
    // The paths are listed from Body, whose number is 1, hence the minus one below: Background,
    // 16, is found at index 15.
    const auto order = DressData::Instance().SortingDressItem();
    ASSERT_EQ(f.view->ChildCount(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(f.view->GetChild(i)->name,
                  kCategoryPaths[static_cast<int>(order[static_cast<std::size_t>(i)]) - 1]);
    // Names the first child outright, so the test does not rest only on the list that the sorting
    // itself uses.
    EXPECT_EQ(f.view->GetChild(0)->name, "16_background");
}

// Each row gives the expected state after a draw: whether the category node is on, whether its
// main picture is on and under which name, and which layers the panel holds. The "remove row" and
// "hidden" cases differ only in the node, which stays on for 220200 and goes off for -1.
TEST(BodyItemTest, EachDrawFormShowsWhatItsRowAsksFor) {
    struct Case {
        const char* what;
        B type;
        int id;
        bool nodeOn;
        bool mainOn;
        const char* mainSprite;
        std::vector<std::string> layers;
    } cases[] = {
        {"layered", B::Ears, 220201, true, false, "", {"220201_1", "220201_2"}},
        {"layered and a main picture", B::Bangs, 220402, true, true, "220402", {"220402_1", "220402_2"}},
        {"single picture", B::Mouth, 220601, true, true, "220601", {}},
        {"single picture of no model", B::Mouth, 220602, true, false, "", {}},
        {"remove row", B::Ears, 220200, true, false, "", {}},
        {"hidden", B::Ears, -1, false, false, "", {}},
        {"dialog", B::Dialog, 221501, true, false, "", {"221501_1", "221501_2"}},
        {"background", B::Background, 221601, true, false, "", {"221601_1", "221601_2"}},
    };
    for (const Case& c : cases) {
        // The live and saved-record forms must show the same pictures; only their colours may
        // differ. Every combination gets a fresh fixture, so no state carries over from one case
        // to the next.
        for (bool saved : {false, true}) {
            ViewFixture f;
            const std::string path = kCategoryPaths[static_cast<int>(c.type) - 1];
            f.item->UpdateBodyDataForDress(c.type, c.id); // drawn once before: the second draw replaces it
            if (saved)
                f.item->UpdateBodyDataForEdit(c.type, c.id);
            else
                f.item->UpdateBodyDataForDress(c.type, c.id);
            const std::string what = std::string(c.what) + (saved ? " (saved record)" : " (live)");
            EXPECT_EQ(f.Node(path)->activeSelf(), c.nodeOn) << what;
            EXPECT_EQ(f.Node(path + "/Image")->activeSelf(), c.mainOn) << what;
            // The sprite is read only when a main picture is expected, since it can be null
            // otherwise.
            if (c.mainOn) {
                EXPECT_EQ(f.MainImage(path)->sprite->name, c.mainSprite) << what;
            }
            // With layers left over from the first draw the count would be double, for example 4
            // instead of 2 for 220201. It is an ASSERT because the loop below indexes by the
            // expected count.
            ASSERT_EQ(f.Panel(path)->ChildCount(), static_cast<int>(c.layers.size())) << what;
            for (std::size_t k = 0; k < c.layers.size(); ++k)
                EXPECT_EQ(f.LayerSprite(path, static_cast<int>(k)), c.layers[k]) << what;
        }
    }
}

// Covers the round trip of wearing, removing and wearing again, including the delayed deletion of
// the old layers.
TEST(BodyItemTest, HiddenCategoryShowsAgainWithTheNextPart) {
    ViewFixture f;
    f.item->UpdateBodyDataForDress(B::Ears, 220201);
    f.item->UpdateBodyDataForDress(B::Ears, -1);
    EXPECT_FALSE(f.Node("2_ears")->activeSelf());
    EXPECT_EQ(f.Panel("2_ears")->ChildCount(), 0) << "layers leave the tree at once";
    f.item->UpdateBodyDataForDress(B::Ears, 220201);
    EXPECT_TRUE(f.Node("2_ears")->activeSelf());
    EXPECT_EQ(f.Panel("2_ears")->ChildCount(), 2);
    f.scene.Update();
    Scene::FlushDestroyed(); // the removed layers are deleted at the end of the frame
    // Still 2 after the flush: deleting the old layers must not take the new ones with them.
    EXPECT_EQ(f.Panel("2_ears")->ChildCount(), 2);
}

// The sizes given here differ from 1080 x 1080 for the layers and the mouth, so a fixed size and a
// size taken from the picture cannot be confused.
TEST(BodyItemTest, SizesFollowTheSpritesExceptTheBackgroundsFirstLayer) {
    ViewFixture f;
    f.loader->sizes["221601_1"] = {270, 270};
    f.loader->sizes["221601_2"] = {500, 400};
    f.loader->sizes["220601"] = {300, 200};
    f.loader->sizes["221501a"] = {1080, 1080};
    f.item->UpdateBodyDataForDress(B::Background, 221601);
    f.item->UpdateBodyDataForDress(B::Mouth, 220601);
    f.item->UpdateBodyDataForDress(B::Dialog, 221501);
    EXPECT_EQ(f.Layer("16_background", 0)->transform().size(), (Vector2{1080, 1080}));
    // Only layer 0 of the background is stretched; layer 1 keeps its 500 x 400.
    EXPECT_EQ(f.Layer("16_background", 1)->transform().size(), (Vector2{500, 400}));
    EXPECT_EQ(f.MainImage("6_mouth")->transform().size(), (Vector2{300, 200}));
    Image* bubble = f.Node("15_dialog")->GetComponent<Image>();
    ASSERT_NE(bubble->sprite, nullptr);
    // The bubble's own picture is named after the part id with an "a" added, apart from the layers
    // in its panel.
    EXPECT_EQ(bubble->sprite->name, "221501a");
    EXPECT_TRUE(bubble->enabled());
}

// The text lives in the input field beside the panel, so clearing the panel on a redraw must not
// touch it. Drawing twice proves this for a bubble that is already shown.
TEST(BodyItemTest, TheBubbleKeepsItsTextAndOnlyItsOpaquePixelsCatchTaps) {
    ViewFixture f;
    f.item->inputText->SetText("hello");
    f.item->UpdateBodyDataForDress(B::Dialog, 221501);
    f.item->UpdateBodyDataForDress(B::Dialog, 221501);
    EXPECT_EQ(f.item->DialogText(), "hello");
    // A threshold above 0 lets taps pass through the transparent parts of the bubble picture.
    EXPECT_GT(f.Node("15_dialog")->GetComponent<Image>()->alphaHitTestMinimumThreshold, 0);
    f.item->UpdateBodyDataForDress(B::Ears, 220201);
    EXPECT_FALSE(f.Layer("2_ears", 0)->raycastTarget) << "full-canvas layers take no taps";
    EXPECT_FALSE(f.MainImage("1_body")->raycastTarget);
}

// Follows one category's colours from the random draw that stores them, through a plain draw that
// ignores them, to an unlock draw that brings them back.
TEST(BodyItemTest, RandomColoursAreStoredPerLayerAndRestoredWhenUnlocking) {
    ViewFixture f;
    auto& dd = DressData::Instance();
    f.item->isRandom = true;
    f.item->UpdateBodyDataForDress(B::Bangs, 220401);
    EXPECT_FALSE(f.item->isRandom) << "one draw only";
    // 220401 has three layers, and each must have its own entry.
    ASSERT_EQ(dd.DressColorDataDic.at(B::Bangs).size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const Color c = dd.DressColorDataDic.at(B::Bangs).at(k);
        // Which colour comes up is left to chance, so any of the fixture's three is accepted; what
        // matters is that the layer shows the one stored for it.
        EXPECT_TRUE((c == Color{255, 0, 0, 255}) || (c == Color{0, 255, 0, 255}) ||
                    (c == Color{0, 0, 255, 255}));
        EXPECT_EQ(f.Layer("4_bangs", k)->color, c);
    }
    // Without random colours and without the unlock switch, a new part keeps the template's colour.
    f.item->UpdateBodyDataForDress(B::Bangs, 220402);
    // The random colours of the previous part are still stored at this point, but with no launcher
    // they are not read.
    EXPECT_EQ(f.Layer("4_bangs", 0)->color, Color::White());

    // With the unlock switch, the stored colours of the category reach the layers of the next part.
    Scene& scene = f.scene;
    auto* launcher = scene.CreateRoot("launcher")->AddComponent<GameLanuch>();
    GameLanuch::_instance = launcher;
    launcher->isUnlock = true;
    // Taken before the unlock draw, so a draw that picked and stored new colours would be noticed.
    const Color first = dd.DressColorDataDic.at(B::Bangs).at(0);
    f.item->UpdateBodyDataForUnlock(B::Bangs, 220401);
    EXPECT_EQ(f.Layer("4_bangs", 0)->color, first);
    EXPECT_EQ(f.Layer("4_bangs", 2)->color, dd.DressColorDataDic.at(B::Bangs).at(2));
    // The unlock form colours a recolourable single picture from layer 0.
    dd.DressColorDataDic[B::Mouth][0] = Color{1, 2, 3, 255};
    // A single picture takes this colour through ChooseBodyColor, which does not look at the
    // unlock switch.
    f.item->UpdateBodyDataForUnlock(B::Mouth, 220601);
    EXPECT_EQ(f.MainImage("6_mouth")->color, (Color{1, 2, 3, 255}));
    // The instance is static and would otherwise be left pointing at this test's launcher when the
    // fixture goes.
    GameLanuch::_instance = nullptr;
}

// One record with three kinds of part: the body's main picture, a mouth whose row takes no colour,
// and layered ears with one good and one unreadable text.
TEST(BodyItemTest, ASavedRecordColoursTheBodyWhateverItsColourType) {
    ViewFixture f;
    AvatarDressData rec;
    rec.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(
        AvatarDressData::BodyMap{{B::Body, 220101}, {B::Mouth, 220603}, {B::Ears, 220201}});
    rec.ColorDataDic[B::Body][0] = "112233FF";
    rec.ColorDataDic[B::Mouth][0] = "445566FF";
    // Six digits are enough: "778899" is read as fully opaque. The entry that does not parse must
    // affect layer 0 alone.
    rec.ColorDataDic[B::Ears] = {{1, "778899"}, {0, "nonsense"}};
    f.item->DressUpAll(rec);
    EXPECT_EQ(f.MainImage("1_body")->color, (Color{0x11, 0x22, 0x33, 255}));
    EXPECT_EQ(f.MainImage("6_mouth")->color, Color::White()) << "colour type 0 outside Body: not restored";
    // Matches by layer number, not by the order in which the entries were written above.
    EXPECT_EQ(f.Layer("2_ears", 1)->color, (Color{0x77, 0x88, 0x99, 255}));
    EXPECT_EQ(f.Layer("2_ears", 0)->color, Color::Clear()) << "text that does not parse";
}

// Covers the three targets UpdateColor can meet: a layer, a main picture that takes colours and
// one that does not.
TEST(BodyItemTest, UpdateColorReachesALayerOrTheMainPictureAndIgnoresAnIndexBeyondTheLayers) {
    ViewFixture f;
    const Color red{255, 0, 0, 255};
    f.item->UpdateBodyDataForDress(B::Ears, 220201);
    f.item->UpdateBodyDataForDress(B::Body, 220101);
    f.item->UpdateBodyDataForDress(B::Mouth, 220603);
    f.item->UpdateColor(red, 220201, 1);
    EXPECT_EQ(f.Layer("2_ears", 1)->color, red);
    EXPECT_EQ(f.Layer("2_ears", 0)->color, Color::White());
    // With two layers the valid indices are 0 and 1, so 2 is the first one beyond the end and -1
    // lies before the start.
    for (int index : {2, 3, -1})
        f.item->UpdateColor(red, 220201, index); // an index left from a part with more layers
    EXPECT_EQ(f.Layer("2_ears", 0)->color, Color::White());
    f.item->UpdateColor(red, 220101, 0);
    EXPECT_EQ(f.MainImage("1_body")->color, red) << "Body takes colours whatever its colour type";
    f.item->UpdateColor(red, 220603, 0);
    EXPECT_EQ(f.MainImage("6_mouth")->color, Color::White());
    // Works without naming a part id, on whatever body picture is shown.
    f.item->UpdateBodyColor(Color::Black());
    EXPECT_EQ(f.MainImage("1_body")->color, Color::Black());
}

// The id 229999 is not in the fixture catalogue, so the draw must log it and treat the category as
// not worn.
TEST(BodyItemTest, ASavedPartTheCatalogueNoLongerHasLeavesItsCategoryEmpty) {
    ViewFixture f;
    // A real mouth is drawn first so that there is an old picture for the failed draw to remove.
    f.item->UpdateBodyDataForDress(B::Mouth, 220601);
    AvatarDressData rec;
    rec.BodyDataDic =
        std::make_shared<AvatarDressData::BodyMap>(AvatarDressData::BodyMap{{B::Mouth, 229999}});
    f.item->DressUpAll(rec);
    EXPECT_FALSE(f.Node("6_mouth")->activeSelf());
    // Asks for activeInHierarchy because the draw returns after switching off the category node;
    // the image's own flag is still on from the first draw.
    EXPECT_FALSE(f.Node("6_mouth/Image")->activeInHierarchy());
    EXPECT_EQ(f.MainImage("6_mouth")->sprite, nullptr) << "not the first row's picture";
    EXPECT_TRUE(f.Logged("229999"));
}

// A null parts map means no category is redrawn, not that every category is emptied, while text
// and position are applied all the same.
TEST(BodyItemTest, ARecordWithoutPartsDrawsNothingButKeepsItsOtherFields) {
    ViewFixture f;
    f.item->UpdateBodyDataForDress(B::Mouth, 220601);
    AvatarDressData rec;
    rec.Text = "kept";
    rec.BodyVecDic[B::Dialog] = {10, 20};
    f.item->DressUpAll(rec);
    EXPECT_TRUE(f.Node("6_mouth/Image")->activeSelf()) << "nothing redrawn";
    EXPECT_EQ(f.item->DialogText(), "kept");
    EXPECT_EQ(f.Node("15_dialog")->transform().localPosition(), (Vector2{10, 20}));
}

// The node has a position from the start, yet it is reported only once a Dialog part is entered as
// worn in DressData. Nothing needs to be drawn for that.
TEST(BodyItemTest, OnlyAWornBubbleHasItsPositionSaved) {
    ViewFixture f;
    auto& dd = DressData::Instance();
    f.Node("15_dialog")->transform().SetLocalPosition({-30, 45});
    EXPECT_TRUE(f.item->GetBodyPos().empty());
    (*dd.DressBodyDataDic)[B::Dialog] = 221501;
    const auto pos = f.item->GetBodyPos();
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_FLOAT_EQ(pos.at(B::Dialog).x, -30);
    EXPECT_FLOAT_EQ(pos.at(B::Dialog).y, 45);

    // The scale is copied to the bubble as given, here -1 across and 1 down.
    f.item->FilpCallBack({-1, 1});
    EXPECT_EQ(f.Node("15_dialog")->transform().localScale, (Vector2{-1, 1}));
}

// The field is checked before SetInert too, so the later false is known to come from that call.
TEST(BodyItemTest, InertCopiesTakeNoInputOnTheBubble) {
    ViewFixture f;
    f.item->UpdateBodyDataForDress(B::Dialog, 221501);
    EXPECT_TRUE(f.item->inputText->IsInteractable());
    f.item->SetInert();
    EXPECT_FALSE(f.item->inputText->IsInteractable());
    // Found on the bubble's own node, so whatever lies below it is covered as well.
    auto* group = f.Node("15_dialog")->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
}

// Each kind of picture hides in its own way: a layer and the bubble switch off their Image
// component but keep their objects, while a main picture has its object switched off.
TEST(BodyItemTest, AMissingPictureDrawsNoRectangleInItsPlace) {
    ViewFixture f;
    f.loader->missing = {"220201_1", "220601", "221501a"};
    f.item->UpdateBodyDataForDress(B::Ears, 220201);
    f.item->UpdateBodyDataForDress(B::Mouth, 220601);
    f.item->UpdateBodyDataForDress(B::Dialog, 221501);
    // If the missing layer were dropped, the second picture would move to index 0 and take the
    // wrong colour.
    ASSERT_EQ(f.Panel("2_ears")->ChildCount(), 2) << "the layer keeps its index";
    EXPECT_FALSE(f.Layer("2_ears", 0)->enabled());
    EXPECT_TRUE(f.Layer("2_ears", 1)->enabled());
    EXPECT_FALSE(f.Node("6_mouth/Image")->activeSelf());
    EXPECT_FALSE(f.Node("15_dialog")->GetComponent<Image>()->enabled());
}

// Destruction is finished at the flush, after which the item's handles give null. The calls then
// cover drawing, recolouring, position and text, and must neither crash nor report old values.
TEST(BodyItemTest, ADestroyedViewMakesEveryCallANoOp) {
    ViewFixture f;
    f.view->DetachAndDestroy();
    f.scene.Update();
    Scene::FlushDestroyed();
    f.item->UpdateBodyDataForDress(B::Ears, 220201);
    f.item->UpdateColor(Color::Black(), 220201, 0);
    EXPECT_TRUE(f.item->GetBodyPos().empty());
    EXPECT_EQ(f.item->DialogText(), "");
}
