/*
 * Small object trees are built in code, resolved, and compared with rectangles worked out by hand.
 * Nearly all measuring goes through Text::Estimate(), which makes text sizes plain arithmetic that
 * needs no fonts. World rectangles have y pointing up while groups place from the top, so an
 * expected y is the box height minus the top offset and the child's height. Several tests change a
 * component and resolve the same tree again, which also checks that earlier results do not linger.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tolerance absorbs rounding in sizes such as 70 / 3, and the label tells which case of a loop
// failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

// GoogleTest constructs a new fixture for each test, so each one starts with its own scene.
class LayoutTest : public ::testing::Test {
protected:
    // A root of the given size with its bottom-left corner at the world origin.
    GameObject* Box(Vector2 size) {
        // A root has no parent rectangle, so anchoredPosition is the world position of its pivot;
        // half the size puts the lower left corner at zero.
        GameObject* g = scene.CreateRoot("box");
        g->transform().sizeDelta = size;
        g->transform().anchoredPosition = size / 2;
        return g;
    }
    // Only the preferred size is set. The minimum stays 0 and there is no flexible weight, so an
    // item grows only when the group forces expansion.
    GameObject* Item(GameObject* parent, const char* name, float w, float h) {
        GameObject* g = parent->CreateChild(name);
        auto* le = g->AddComponent<LayoutElement>();
        le->preferredWidth = w;
        le->preferredHeight = h;
        return g;
    }
    // Valid only after a resolve, and the path must exist because the result of Find is used
    // unchecked.
    Rect World(GameObject* g, const char* path) { return g->Find(path)->transform().resolvedWorldRect; }
    Scene scene;
};

TEST_F(LayoutTest, CanvasScalerMapsTheReferenceLayoutToTheScreen) {
    // Match 0 follows the width (540 / 1080 = 0.5) and match 1 the height (1080 / 1920 = 0.5625).
    // Halfway is the geometric mean: sqrt(1 * 0.5625) = 0.75 and sqrt(2 * 1) = 1.414. An empty
    // screen gives scale 1.
    struct Case {
        Vector2 screen;
        float match, scale;
    } cases[] = {
        {{1080, 1920}, 0, 1},       {{540, 960}, 0, 0.5f},       {{1080, 1080}, 0, 1},
        {{1080, 1080}, 1, 0.5625f}, {{1080, 1080}, 0.5f, 0.75f}, {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{0, 0}, 0.5f, 1}};
    // The canvas sits below a plain parent, so it is placed through its world transform and not
    // its anchored position.
    GameObject* root = scene.CreateRoot("CanvasRoot");
    GameObject* canvasGo = root->CreateChild("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    GameObject* full = canvasGo->CreateChild("full");
    full->transform().SetStretch();
    GameObject* corner = canvasGo->CreateChild("corner");
    // Pinned to the top right, this one shows the scale in both size and position, while the
    // stretched one must cover the screen at any scale.
    corner->transform().anchorMin = corner->transform().anchorMax = corner->transform().pivot = {1, 1};
    corner->transform().sizeDelta = {100, 100};
    for (auto& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        Layout::Resolve(scene, c.screen, Text::Estimate());
        std::string what =
            std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " m" + std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4f) << what;
        // An empty screen has no useful rectangles, so only the scale is checked for it.
        if (c.screen.x <= 0) continue;
        ExpectRect(full->transform().resolvedWorldRect, {0, 0, c.screen.x, c.screen.y}, what);
        float s = 100 * c.scale;
        ExpectRect(corner->transform().resolvedWorldRect, {c.screen.x - s, c.screen.y - s, s, s}, what);
    }
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    Layout::Resolve(scene, {800, 600}, Text::Estimate());
    // At scale 2 the 100 unit square covers 200 points, so it starts at 800 - 200 = 600 and 600 -
    // 200 = 400.
    ExpectRect(corner->transform().resolvedWorldRect, {600, 400, 200, 200}, "constant pixel size");
    EXPECT_EQ(Canvas::SortedCanvases(scene), (std::vector<Canvas*>{canvas}));
}

TEST_F(LayoutTest, HorizontalGroupPaddingSpacingAlignmentAndExpansion) {
    GameObject* box = Box({300, 100});
    auto* g = box->AddComponent<HorizontalLayoutGroup>();
    // Left, right, top, bottom. The three items take 180 + 20 of spacing + 30 of padding = 230,
    // which leaves 70 of the 300 to align or share.
    g->padding = {10, 20, 5, 15};
    g->spacing = 10;
    g->childForceExpandWidth = g->childForceExpandHeight = false;
    Item(box, "a", 50, 40);
    Item(box, "b", 60, 40);
    Item(box, "c", 70, 40);
    // Neither this child nor the inactive one may count. If either did, the spacing and the totals
    // below would change.
    GameObject* skipped = Item(box, "skip", 500, 500);
    skipped->GetComponent<LayoutElement>()->ignoreLayout = true;
    box->CreateChild("off")->SetActive(false);

    // Centring shifts by half the spare 70, so a starts at 10 + 35 = 45; right alignment uses all
    // of it, 80. Vertically 40 points are spare, so y goes from 100 - 5 - 40 = 55 to 35 and 15.
    // With expansion each child grows by 70 / 3 and the row starts at the padding again.
    struct Case {
        TextAnchor align;
        bool expandWidth;
        Rect a, c;
    } cases[] = {
        {TextAnchor::UpperLeft, false, {10, 55, 50, 40}, {140, 55, 70, 40}},
        {TextAnchor::MiddleCenter, false, {45, 35, 50, 40}, {175, 35, 70, 40}},
        {TextAnchor::LowerRight, false, {80, 15, 50, 40}, {210, 15, 70, 40}},
        {TextAnchor::UpperLeft,
         true,
         {10, 55, 50 + 70 / 3.0f, 40},
         {10 + 2 * (10 + 70 / 3.0f) + 110, 55, 70 + 70 / 3.0f, 40}},
    };
    for (auto& c : cases) {
        g->childAlignment = c.align;
        g->childForceExpandWidth = c.expandWidth;
        Layout::Resolve(box, {300, 100}, Text::Estimate());
        std::string what =
            "align " + std::to_string(static_cast<int>(c.align)) + (c.expandWidth ? " expand" : "");
        ExpectRect(World(box, "a"), c.a, what + " a");
        ExpectRect(World(box, "c"), c.c, what + " c");
    }
    // Expansion is still on here, yet the preferred width stays 230, because forcing it changes
    // only the flexible weight.
    EXPECT_NEAR(Layout::PreferredSize(box->transform(), 0, Text::Estimate()), 230, 1e-3f);
    EXPECT_NEAR(Layout::PreferredSize(box->transform(), 1, Text::Estimate()), 60, 1e-3f);

    // Without size control the children keep their own size and are only placed.
    g->childControlWidth = g->childControlHeight = false;
    g->childForceExpandWidth = false;
    g->childAlignment = TextAnchor::UpperLeft;
    // The top edge stays 5 below the box's top, so a height of 20 gives y = 100 - 5 - 20 = 75.
    box->Find("a")->transform().sizeDelta = {30, 20};
    Layout::Resolve(box, {300, 100}, Text::Estimate());
    ExpectRect(World(box, "a"), {10, 75, 30, 20}, "uncontrolled");
}

TEST_F(LayoutTest, VerticalGroupWithFitterWrapsTextToTheWidthItGives) {
    GameObject* content = Box({200, 10});
    // With the pivot at the top left and held at y = 500, the fitted height grows downward from
    // 500, and the starting height of 10 must disappear.
    content->transform().pivot = {0, 1};
    content->transform().anchoredPosition = {0, 500};
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    v->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto text = [&](const char* name, std::string s) {
        auto* t = content->CreateChild(name)->AddComponent<Text>();
        t->fontSize = 20;
        t->text = std::move(s);
    };
    text("short", "abc");
    text("long", std::string(40, 'a')); // 11 points a glyph: 18 fit in 200, so three lines
    Layout::Resolve(content, {1000, 1000}, Text::Estimate());
    // One line of 24, the spacing of 4 and three lines of 72 make 100. The first text therefore
    // starts at 500 - 24 = 476 and the second at 476 - 4 - 72 = 400. Both are 200 wide because
    // width expansion is on by default.
    EXPECT_NEAR(content->transform().rect().height, 24 + 4 + 72, 1e-3f);
    ExpectRect(World(content, "short"), {0, 476, 200, 24}, "short");
    ExpectRect(World(content, "long"), {0, 400, 200, 72}, "long");
}

TEST_F(LayoutTest, FitterSizesAroundThePivotOnTheAxesItIsAskedTo) {
    GameObject* box = Box({400, 400});
    GameObject* label = box->CreateChild("label");
    label->transform().sizeDelta = {50, 30}; // centred in the box, pivot in the middle
    auto* t = label->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "abcdefghij"; // 10 glyphs of 11 points, one line of 24
    auto* fit = label->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout::Resolve(box, {400, 400}, Text::Estimate());
    // The width grows equally to both sides of the centre at 200. The height of 30 is kept
    // although the text needs only 24.
    ExpectRect(World(box, "label"), {200 - 55, 200 - 15, 110, 30}, "width only");

    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Moving the pivot leaves its point at the box centre, so the label now extends right and down
    // from (200, 200).
    label->transform().pivot = {0, 1};
    Layout::Resolve(box, {400, 400}, Text::Estimate());
    ExpectRect(World(box, "label"), {200, 200 - 24, 110, 24}, "both, grown from the top-left corner");

    // A group fitted to its min size takes the children's minimum, not their preferred size.
    GameObject* row = box->CreateChild("row");
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    for (const char* name : {"a", "b"}) {
        Item(row, name, 80, 20)->GetComponent<LayoutElement>()->minWidth = 30;
    }
    row->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    Layout::Resolve(box, {400, 400}, Text::Estimate());
    // The preferred width would have been 80 + 10 + 80 = 170.
    EXPECT_NEAR(row->transform().rect().width, 30 + 10 + 30, 1e-3f);
    fit->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    label->transform().sizeDelta.x = 70;
    Layout::Resolve(box, {400, 400}, Text::Estimate());
    EXPECT_NEAR(label->transform().rect().width, 70, 1e-3f) << "an unconstrained axis keeps its size";
}

TEST_F(LayoutTest, GridFillsCellsFromTheStartCorner) {
    GameObject* box = Box({400, 300});
    auto* g = box->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->padding = {5, 0, 5, 0};
    for (int i = 0; i < 7; ++i)
        box->CreateChild("i" + std::to_string(i));
    // The width alone gives floor((400 - 5 + 10) / 110) = 3 columns, so both constraints must
    // place the children alike. Child 4 is in column 1, row 1: x = 5 + 110 = 115 and y = 300 - 5 -
    // 55 - 50 = 190.
    for (auto constraint :
         {GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Constraint::FixedColumnCount}) {
        g->constraint = constraint;
        g->constraintCount = 3;
        Layout::Resolve(box, {400, 300}, Text::Estimate());
        ExpectRect(World(box, "i0"), {5, 245, 100, 50}, "i0");
        ExpectRect(World(box, "i4"), {115, 190, 100, 50}, "i4");
        ExpectRect(World(box, "i6"), {5, 135, 100, 50}, "i6");
    }
    EXPECT_NEAR(Layout::PreferredSize(box->transform(), 1, Text::Estimate()), 5 + 3 * 50 + 2 * 5, 1e-3f);

    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    Layout::Resolve(box, {400, 300}, Text::Estimate());
    // The first child moves to the last of three columns: 5 + 2 * 110 = 225.
    ExpectRect(World(box, "i0"), {225, 245, 100, 50}, "from the right");
    g->startCorner = GridLayoutGroup::Corner::UpperLeft;
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    Layout::Resolve(box, {400, 300}, Text::Estimate());
    ExpectRect(World(box, "i1"), {5, 190, 100, 50}, "column first");
    // With three rows per column, child 3 is the first of the second column.
    ExpectRect(World(box, "i3"), {115, 245, 100, 50}, "column first, second column");

    g->constraintCount = 0; // nonsense from a template: treated as one
    g->cellSize = {0, 0};
    g->spacing = {0, 0};
    Layout::Resolve(box, {400, 300}, Text::Estimate());
    // Reaching this line is the whole check: the resolve has to finish with a row count of 0 and
    // cells without size.
    SUCCEED();
}

TEST_F(LayoutTest, PreferredSizesOfGraphicsAndText) {
    GameObject* box = Box({100, 100});
    auto* img = box->AddComponent<Image>();
    // The texture is 4x4 but the sprite's size is overwritten, so the expected 300 can only come
    // from the sprite.
    auto tex = std::make_shared<Texture2D>(4, 4);
    img->sprite = Sprite::FromTexture(tex);
    img->sprite->size = {300, 120};
    EXPECT_EQ(Layout::PreferredSize(box->transform(), 0, Text::Estimate()), 300);
    img->SetNativeSize();
    EXPECT_EQ(box->transform().sizeDelta, (Vector2{300, 120}));

    TextStyle style{10, FontStyle::Normal, 1};
    EXPECT_EQ(Text::EstimateSize("", style, 0), (Vector2{0, 0}));
    EXPECT_EQ(Text::EstimateSize("ab", style, 0), (Vector2{11, 12}));
    EXPECT_EQ(Text::EstimateSize("你好", style, 0), (Vector2{20, 12}));
    EXPECT_EQ(Text::EstimateSize("a\nbb", style, 0), (Vector2{11, 24}));
    EXPECT_EQ(Text::EstimateSize("你好你好", style, 25), (Vector2{20, 24}));
    EXPECT_EQ(Text::EstimateSize("\xff\xfe", style, 0).y, 12) << "invalid bytes are measured, not a crash";

    // Returns a size that does not depend on the text, so 7 and 9 can only have come from this
    // measurer.
    struct Fixed : TextMeasurer {
        Vector2 Measure(std::string_view, const TextStyle&, float) const override { return {7, 9}; }
    } fixed;
    auto* t = box->CreateChild("t")->AddComponent<Text>();
    t->text = "x";
    EXPECT_EQ(Layout::PreferredSize(t->transform(), 0, fixed), 7) << "layout measures with what it is given";
    EXPECT_EQ(Layout::PreferredSize(t->transform(), 1, fixed), 9);
    // The same text is measured again with the other measurer, so a size kept from the calls above
    // would fail here.
    EXPECT_EQ(Layout::PreferredSize(t->transform(), 0, Text::Estimate()),
              Text::EstimateSize("x", t->Style(), 0).x);
}

} // namespace
