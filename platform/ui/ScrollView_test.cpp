/*
 * Drives a ScrollView and a GridView through a Scroller and checks which cells are visible, where
 * they sit and how many the factory made. Each fixture builds one scene on its own clock, wires
 * the scroller and the factory to the view, then calls Initialize and sets the item count. A
 * position set on the scroller reaches the cells within the same call, so checks can follow it
 * directly; only motion over time needs the clock advanced and the scene updated.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/GridView.h"
#include "platform/ui/GridViewCell.h"
#include "platform/ui/ScrollViewCell.h"
#include "platform/ui/Scroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Records what the view tells it.
class RecordingCell : public ScrollViewCell {
public:
    ZD_COMPONENT_CLONE(RecordingCell)
    int refreshes = 0;
    // Starts outside 0..1, so a visible cell that was never positioned fails the range checks.
    float position = -1;
    void Refresh() override { ++refreshes; }
    void UpdatePosition(float p) override {
        position = p;
        // The override replaces the default placement, so it has to place the cell itself or
        // anchoredPosition would not follow the position.
        PlaceAlongView(p);
    }
};

class CountingView : public ScrollView {
public:
    ZD_COMPONENT_CLONE(CountingView)
    void SetCount(int n) { SetItemCount(n); }
};

// A 100 x 500 list, five cells per view, fed by a scroller.
struct ListFixture {
    Clock clock;
    // Built from clock, so it is declared after it; members are destroyed in reverse, which takes
    // the scene down first while the clock still exists.
    ScopedClock clockScope{clock};
    Scene scene;
    CountingView* view = nullptr;
    Scroller* scroller = nullptr;
    int made = 0;

    explicit ListFixture(int items, bool loop = false) {
        GameObject* root = scene.CreateRoot("list");
        root->transform().sizeDelta = {100, 500};
        root->transform().anchoredPosition = {50, 250};
        scroller = root->AddComponent<Scroller>();
        scroller->scrollSensitivity = 5;
        scroller->SetTotalCount(items);
        view = root->AddComponent<CountingView>();
        view->loop = loop;
        view->scroller = scroller;
        // The lambda keeps this fixture's address, so the fixture must not be copied or moved
        // while the view can still make cells.
        view->cellFactory = [this](GameObject& parent) {
            ++made;
            GameObject* g = parent.CreateChild("cell");
            g->transform().sizeDelta = {100, 100};
            g->AddComponent<RecordingCell>();
            return g;
        };
        view->Initialize();
        view->SetCount(items);
    }
    void Frame() {
        // Scroller::Update returns early when no time has passed, so the clock moves before the
        // scene updates.
        clock.Advance(1.0 / 60);
        scene.Update();
    }
    // The visible cells by item index.
    std::map<int, RecordingCell*> Visible() const {
        // Keyed by index: two visible cells showing the same item would collapse into one entry.
        std::map<int, RecordingCell*> out;
        for (ScrollViewCell* c : view->Cells())
            if (c->IsVisible()) out[c->Index] = static_cast<RecordingCell*>(c);
        return out;
    }
};

TEST(ScrollViewTest, TenThousandItemsMakeNoMoreCellsThanFitPlusOneAndRecycleThem) {
    ListFixture f(10000);
    EXPECT_LE(f.made, 5 + 2);
    // A long fling through thousands of items.
    f.scroller->SetPosition(0);
    for (int i = 0; i < 200; ++i) {
        // Positions run up to 199 * 37.3 = 7422.7. After one that falls between items the frame
        // starts a snap, which the next SetPosition cancels.
        f.scroller->SetPosition(static_cast<float>(i) * 37.3f);
        f.Frame();
    }
    EXPECT_LE(f.made, 5 + 2) << "no cell made while scrolling";
    // Every visible cell sits where its index says, right after the last move.
    f.scroller->SetPosition(7000.4f);
    const auto visible = f.Visible();
    ASSERT_FALSE(visible.empty());
    for (auto& [index, cell] : visible) {
        // One item is 0.2 of the view, so item 7000 sits at -0.4 * 0.2 + 0.5 = 0.42. Floats near
        // 7000 are about 0.0005 apart, hence the loose tolerance.
        EXPECT_NEAR(cell->position, (static_cast<float>(index) - 7000.4f) * 0.2f + 0.5f, 1e-3f) << index;
        EXPECT_GE(cell->position, 0);
        EXPECT_LE(cell->position, 1);
        // Placed along the view: the middle of the view for position 0.5, y going down.
        EXPECT_NEAR(cell->transform().anchoredPosition.y, -(cell->position - 0.5f) * 500, 1e-2f);
    }
    EXPECT_TRUE(visible.count(7000));
    EXPECT_TRUE(visible.count(7002));
    // Item 7002 is at 1.6 * 0.2 + 0.5 = 0.82; 7003 would be at 1.02.
    EXPECT_FALSE(visible.count(7003)) << "past the view's end";
}

TEST(ScrollViewTest, AShortListShowsOnlyItsItemsAndALoopingOneWrapsAround) {
    ListFixture shortList(2);
    EXPECT_EQ(shortList.Visible().size(), 2u) << "position 0: items 0 and 1 from the middle down";
    // SetPosition does not clamp: item 0 moves to 0.7 and item 1 to 0.9, both still in view.
    shortList.scroller->SetPosition(-1);
    EXPECT_EQ(shortList.Visible().size(), 2u);

    ListFixture wheel(10, true);
    wheel.scroller->SetPosition(0);
    auto visible = wheel.Visible();
    // Around item 0: 8 and 9 above it, 1 and 2 below.
    for (int i : {8, 9, 0, 1, 2})
        EXPECT_TRUE(visible.count(i)) << i;
    // Item 9 stands at index -1 here: -1 * 0.2 + 0.5 = 0.3.
    EXPECT_NEAR(visible[9]->position, 0.3f, 1e-4f);
    // 19 wraps to item 9 and 20 to item 0, one step below the middle.
    wheel.scroller->SetPosition(19);
    visible = wheel.Visible();
    EXPECT_NEAR(visible[9]->position, 0.5f, 1e-4f) << "a lap later item 9 is in the middle";
    EXPECT_NEAR(visible[0]->position, 0.7f, 1e-4f);
}

TEST(ScrollViewTest, ACellIsRefreshedWhenItShowsAnotherItemOrTheViewRefreshes) {
    ListFixture f(100);
    auto visible = f.Visible();
    RecordingCell* first = visible.at(0);
    const int before = first->refreshes;
    // Item 0 shifts from 0.5 to 0.49 and item 3 would be at 1.09, so items 0 to 2 stay the visible
    // ones.
    f.scroller->SetPosition(0.05f); // moves, same items
    EXPECT_EQ(first->refreshes, before);
    f.view->Refresh();
    EXPECT_EQ(first->refreshes, before + 1);
}

class RecordingGridCell : public GridViewCell {
public:
    ZD_COMPONENT_CLONE(RecordingGridCell)
    float normalized = -1, local = -1;
    void UpdatePosition(float n, float l) override {
        normalized = n;
        local = l;
        // Hands both values on, so recording them does not replace the base class's own handling.
        GridViewCell::UpdatePosition(n, l);
    }
};

class CountingGrid : public GridView {
public:
    ZD_COMPONENT_CLONE(CountingGrid)
    void SetCount(int n) { SetItemCount(n); }
};

// A 300 x 400 grid, three columns of 100 x 100 cells, rows 20 apart, 10 before and 30 after them.
struct GridFixture {
    Clock clock;
    ScopedClock clockScope{clock};
    Scene scene;
    CountingGrid* grid = nullptr;
    Scroller* scroller = nullptr;
    int made = 0;

    explicit GridFixture(int items) {
        GameObject* root = scene.CreateRoot("grid");
        root->transform().sizeDelta = {300, 400};
        scroller = root->AddComponent<Scroller>();
        // With snapping on, an update could pull a fractional position to a whole number, away
        // from the alignment asked for.
        scroller->snapEnabled = false;
        grid = root->AddComponent<CountingGrid>();
        grid->scroller = scroller;
        grid->cellFactory = [this](GameObject& parent) {
            ++made;
            GameObject* g = parent.CreateChild("cell");
            g->AddComponent<RecordingGridCell>();
            return g;
        };
        grid->SetColumns(3);
        grid->SetCellSize({100, 100});
        grid->SetSpacingY(20);
        grid->SetPaddingTop(10);
        grid->SetPaddingBottom(30);
        grid->Initialize();
        grid->SetCount(items);
    }
    RecordingGridCell* CellOf(int index) const {
        // Visibility is tested too, because a recycled cell may still carry the index it last
        // showed.
        for (GridViewCell* c : grid->Cells())
            if (c->IsVisible() && c->Index == index) return static_cast<RecordingGridCell*>(c);
        return nullptr;
    }
};

TEST(GridViewTest, AnItemsRowLandsAtTheAlignmentWithinTheContentsEnds) {
    GridFixture f(300); // 100 rows: 10 + 100 * 100 + 99 * 20 + 30 = 12020 long
    EXPECT_FLOAT_EQ(f.grid->ContentLength(), 12020);
    // Item 30 is in row 30 / 3 = 10, whose top is 10 + 10 * 120 = 1210 into the content; alignment
    // 0.5 puts the view's top at 1060. Row 99 starts at 11890, but the view's top stops at 12020 -
    // 400 = 11620, which leaves 270.
    struct Case {
        int index;
        float alignment;
        float local; // where the row's first edge lands from the view's top
    } cases[] = {
        {30, 0.0f, 0},    // row 10 at the top
        {30, 0.5f, 150},  // in the middle: (400 - 100) / 2
        {30, 1.0f, 300},  // at the bottom
        {0, 1.0f, 10},    // the first row cannot come lower than its padding
        {299, 0.0f, 270}, // the last row cannot leave the end: 400 - 30 - 100
    };
    for (const Case& c : cases) {
        f.grid->JumpTo(c.index, c.alignment);
        RecordingGridCell* cell = f.CellOf(c.index);
        ASSERT_NE(cell, nullptr) << c.index << " at " << c.alignment;
        EXPECT_NEAR(cell->local, c.local, 1e-2f) << c.index << " at " << c.alignment;
        // The normalised value follows the row's middle, 50 past its first edge: local 150 gives
        // 200 / 400 = 0.5.
        EXPECT_NEAR(cell->normalized, (c.local + 50) / 400, 1e-4f);
    }
    // The animated form ends at the same place.
    f.grid->ScrollTo(150, 0.2f, Ease::OutQuad, 0.5f);
    // Twenty frames are a third of a second, enough to finish the 0.2 second scroll.
    for (int i = 0; i < 20; ++i) {
        f.clock.Advance(1.0 / 60);
        f.scene.Update();
    }
    ASSERT_NE(f.CellOf(150), nullptr);
    EXPECT_NEAR(f.CellOf(150)->local, 150, 1e-2f);
    EXPECT_LE(f.made, (4 + 1) * 3) << "only the rows that fit, plus one";
}

TEST(GridViewTest, ChangingASettingReLaysTheGridOutAtOnce) {
    GridFixture f(30);
    f.scroller->SetPosition(0);
    RecordingGridCell* first = f.CellOf(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->local, 10, 1e-3f);
    f.grid->SetPaddingTop(50);
    // Looked up again, since a new layout may give item 0 to another cell.
    EXPECT_NEAR(f.CellOf(0)->local, 50, 1e-3f);
    f.grid->SetSpacingX(10);
    // Columns spread around the middle: -110, 0, 110.
    EXPECT_NEAR(f.CellOf(0)->transform().anchoredPosition.x, -110, 1e-3f);
    EXPECT_NEAR(f.CellOf(2)->transform().anchoredPosition.x, 110, 1e-3f);
    f.grid->SetSpacingY(0);
    // Item 3 opens the second row: 50 of padding, 100 of row and no spacing.
    EXPECT_NEAR(f.CellOf(3)->local, 150, 1e-3f);
    f.grid->SetColumns(2);
    EXPECT_NEAR(f.CellOf(2)->local, 150, 1e-3f) << "item 2 starts the second row now";
    // Thirty items in two columns make 15 rows: (50 + 1500 + 30 - 400) / 100 = 11.8.
    EXPECT_FLOAT_EQ(f.scroller->MaxPosition(), (50 + 15 * 100 + 30 - 400) / 100.0f);
}

} // namespace
