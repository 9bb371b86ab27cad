/*
 * Drives the age gate's wheels and the grid view through real scenes, without a screen or real
 * time. Wheel builds a looping snap wheel and records what its cells broadcast, with a hand-moved
 * clock to run its scrolling. FreeWheel builds a drag wheel at a chosen scale and feeds it pointer
 * events directly. The grid test sets up its own small scene. In each case a scene update has to
 * follow the building, since that is when Start runs.
 */
#include "agegate/AgeContent.h"
#include "agegate/AgeEvent.h"
#include "agegate/AgeItemScrollView.h"
#include "agegate/Alignment.h"
#include "agegate/BaseGridView.h"
#include "agegate/BaseItem.h"
#include "agegate/ScrollViewAge.h"
#include "frame/EventCenter.h"
#include "frame/FrameTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A ten-digit wheel of 260 x 560 with five cells in view, as the age page has it, and what its cells
// broadcast.
struct Wheel {
    // Members are built in this order and destroyed in reverse, so clock has to stand before
    // clockScope, which refers to it, and the scene goes before both.
    FrameSandbox box;
    Clock clock;
    ScopedClock clockScope{clock};
    Scene scene;
    ScrollViewAge* view = nullptr;
    Scroller* scroller = nullptr;
    std::vector<std::pair<bool, int>> digits;
    std::vector<std::pair<bool, bool>> centred;
    // Only its address is used, as the owner under which the two listeners are registered.
    int tag = 0;

    Wheel() {
        // Subscribed before the view gets its items, so that reports made while it fills are
        // recorded too; a test clears the lists before the part it checks.
        EventCenter::AddListener(
            AgeEvent::SelectAgeShi,
            CallBack<bool, int>(&tag, "digit", [this](bool s, int d) { digits.emplace_back(s, d); }));
        EventCenter::AddListener(
            AgeEvent::SelectAge,
            CallBack<bool, bool>(&tag, "centred", [this](bool s, bool c) { centred.emplace_back(s, c); }));
        GameObject* root = scene.CreateRoot("wheel");
        root->transform().sizeDelta = {260, 560};
        scroller = root->AddComponent<Scroller>();
        scroller->scrollSensitivity = 5;
        // Lets the position run past the first item, which the loop needs: the click test ends at
        // -1.
        scroller->movementType = Scroller::MovementType::Unrestricted;
        view = root->AddComponent<ScrollViewAge>();
        view->scroller = scroller;
        view->loop = true;
        view->cellFactory = [](GameObject& parent) {
            GameObject* g = parent.CreateChild("cell");
            g->transform().sizeDelta = {240, 110};
            auto* cell = g->AddComponent<AgeItemScrollView>();
            // All cells speak for the tens wheel, so the bool in each recorded pair is expected to
            // be true.
            cell->isShiAge = true;
            cell->message = g->CreateChild("Text")->AddComponent<Text>();
            return g;
        };
        std::vector<BaseItemData> items;
        for (int i = 0; i < 10; ++i)
            items.emplace_back(i);
        view->UpdateData(std::move(items));
        Frame();
    }
    // One frame at 60 a second. The clock moves first, so the update sees the new time.
    void Frame() {
        clock.Advance(1.0 / 60);
        scene.Update();
    }
    // Hidden cells are skipped because they may still carry an index from earlier use. The result
    // is null for an item outside the view, and the cast holds because cellFactory makes no other
    // kind of cell.
    AgeItemScrollView* CellOf(int index) const {
        for (ScrollViewCell* c : view->Cells())
            if (c->IsVisible() && c->Index == index) return static_cast<AgeItemScrollView*>(c);
        return nullptr;
    }
};

TEST(ScrollViewAgeTest, SelectCellIgnoresTheSelectedIndexAndIndicesOutOfRange) {
    Wheel w;
    EXPECT_EQ(w.view->Context.SelectedIndex, -1);
    w.view->SelectCell(2);
    EXPECT_EQ(w.view->Context.SelectedIndex, 2);
    EXPECT_TRUE(w.scroller->IsScrolling());
    // Three frames make just 0.05 s, where rounding could leave the scroll unfinished; the fourth
    // takes it past the end.
    for (int i = 0; i < 4; ++i)
        w.Frame(); // 0.05 s, linear
    EXPECT_FLOAT_EQ(w.scroller->Position(), 2);
    // The item already selected, then the nearest index on either side of the valid 0 to 9. None
    // may start a scroll or cause a broadcast.
    for (int index : {2, -1, 10}) {
        w.digits.clear();
        w.view->SelectCell(index);
        EXPECT_EQ(w.view->Context.SelectedIndex, 2) << index;
        EXPECT_FALSE(w.scroller->IsScrolling()) << index;
        EXPECT_TRUE(w.digits.empty()) << index;
    }
}

TEST(ScrollViewAgeTest, OnlyTheSelectedCellReportsItsDigitAndWhetherItIsCentred) {
    Wheel w;
    w.view->SelectCell(3);
    for (int i = 0; i < 5; ++i)
        w.Frame();
    w.digits.clear();
    w.view->Refresh();
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(w.digits.empty());
    for (auto& [tens, digit] : w.digits) {
        EXPECT_TRUE(tens);
        EXPECT_EQ(digit, 3);
    }
    AgeItemScrollView* three = w.CellOf(3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->selected);
    EXPECT_FALSE(w.CellOf(4)->selected);
    // The limit is 0.1 either side of 0.5. In floats 0.6 - 0.5 comes out slightly above 0.1, so
    // the third case also needs the slack that UpdatePosition adds; 0.65 and 0.35 are both 0.15
    // away.
    struct Case {
        float position;
        bool centred;
    } cases[] = {{0.5f, true}, {0.55f, true}, {0.6f, true}, {0.65f, false}, {0.35f, false}};
    for (const Case& c : cases) {
        w.centred.clear();
        three->UpdatePosition(c.position);
        ASSERT_EQ(w.centred.size(), 1u) << c.position;
        EXPECT_EQ(w.centred[0], std::make_pair(true, c.centred)) << c.position;
    }
    w.centred.clear();
    w.CellOf(4)->UpdatePosition(0.5f);
    EXPECT_TRUE(w.centred.empty()) << "a cell that is not selected says nothing";
    // The look follows the place: smaller away from the middle.
    three->scaleCurve = AnimationCurve({{0, 0.5f}, {0.5f, 1}, {1, 0.5f}});
    three->UpdatePosition(0.5f);
    EXPECT_FLOAT_EQ(three->transform().localScale.x, 1);
    // At 0.9 a straight line from 1 down to 0.5 would give 0.6, so the bound of 0.8 leaves room
    // for an eased curve.
    three->UpdatePosition(0.9f);
    EXPECT_LT(three->transform().localScale.x, 0.8f);
}

TEST(ScrollViewAgeTest, AClickOnACellSelectsItAndScrollsItToTheMiddle) {
    Wheel w;
    w.view->SelectCell(0);
    for (int i = 0; i < 5; ++i)
        w.Frame();
    AgeItemScrollView* below = w.CellOf(9); // the loop puts 9 just above 0
    ASSERT_NE(below, nullptr);
    // These cells have no button, so the test calls what a button's click would call.
    w.view->Context.OnCellClicked(9);
    for (int i = 0; i < 5; ++i)
        w.Frame();
    EXPECT_EQ(w.view->Context.SelectedIndex, 9);
    // The position is not wrapped: from 0, item 9 is one step back at -1 or nine steps forward at
    // 9.
    EXPECT_FLOAT_EQ(w.scroller->Position(), -1) << "the short way round";
    EXPECT_NEAR(w.CellOf(9)->currentPosition, 0.5f, 1e-4f);
}

class IdGrid : public BaseGridView {
public:
    ZD_COMPONENT_CLONE(IdGrid)
};

TEST(BaseGridViewTest, ACellReportsItsItemsIdAndAlignmentsArePlacesInTheView) {
    EXPECT_FLOAT_EQ(BaseGridView::GetAlignment(Alignment::Upper), 0.0f);
    EXPECT_FLOAT_EQ(BaseGridView::GetAlignment(Alignment::Middle), 0.5f);
    EXPECT_FLOAT_EQ(BaseGridView::GetAlignment(Alignment::Lower), 1.0f);
    // A value outside the enum falls back to the middle.
    EXPECT_FLOAT_EQ(BaseGridView::GetAlignment(static_cast<Alignment>(7)), 0.5f);

    FrameSandbox box;
    Scene scene;
    GameObject* root = scene.CreateRoot("grid");
    root->transform().sizeDelta = {300, 300};
    auto* grid = root->AddComponent<BaseGridView>();
    grid->cellFactory = [](GameObject& parent) {
        GameObject* g = parent.CreateChild("cell");
        auto* item = g->AddComponent<BaseItem>();
        item->button = g->AddComponent<Button>();
        return g;
    };
    // Four items in three columns make two rows, so item 3 stands alone in the second.
    grid->SetColumns(3);
    std::vector<int> clicked;
    grid->OnCellClicked([&](int id) { clicked.push_back(id); });
    std::vector<BaseItemData> items;
    // No ID equals its own index, so a click that reported the index, here 2, could not pass for
    // 42.
    for (int id : {5, 17, 42, 8})
        items.emplace_back(id);
    grid->UpdateContents(std::move(items));
    scene.Update(); // Start binds the buttons
    for (GridViewCell* c : grid->Cells())
        if (c->IsVisible() && c->Index == 2) c->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<int>{42}) << "the item's ID, not its place";
    grid->JumpTo(3, Alignment::Middle);
    // The selection counts items, not rows: item 3 is in row 1, counted from 0.
    EXPECT_EQ(grid->Context.SelectedIndex, 3);
}

// A free-drag wheel: 260 x 560 with the content and its text template, scaled on screen by `scale`.
struct FreeWheel {
    FrameSandbox box;
    Scene scene;
    AgeContent* wheel = nullptr;
    float scale;
    // The children are made before the component is added, because Awake looks for "content" and
    // Start for the "Text" in it.
    explicit FreeWheel(float s) : scale(s) {
        GameObject* root = scene.CreateRoot("AgeBan");
        root->transform().sizeDelta = {260, 560};
        root->transform().localScale = {scale, scale};
        GameObject* content = root->CreateChild("content");
        content->transform().sizeDelta = {240, 560};
        content->CreateChild("Text")->AddComponent<Text>();
        wheel = root->AddComponent<AgeContent>();
        scene.Update(); // Start fills the wheel
    }
    // A drag of `units` of the wheel's own layout (y up), in one event after the press.
    void Drag(float units) {
        // The pointer moves in screen units, so 110 layout units at a scale of 0.37 are 40.7 on
        // screen. OnDrag takes the whole steps and OnEndDrag, at the same point, finds only the
        // rest. The next press starts afresh, so nothing carries over between calls.
        PointerEventData e;
        e.position = e.pressPosition = {0, 0};
        wheel->OnBeginDrag(e);
        e.position = {0, units * scale};
        wheel->OnDrag(e);
        wheel->OnEndDrag(e);
    }
};

TEST(AgeContentTest, OneNumberPerItemHeightOfDragInLayoutUnitsAtAnyScaleAndEndless) {
    // Products such as 110 * 0.37 are not exact in floats, so a drag of exactly one item also
    // tests the slack in Step.
    for (float scale : {0.37f, 1.0f, 1.42f}) {
        FreeWheel f(scale);
        ASSERT_EQ(f.wheel->textList().size(), 10u);
        EXPECT_EQ(f.wheel->GetDateInfo(), "0");
        f.Drag(100);
        EXPECT_EQ(f.wheel->Value(), 0) << "less than an item: " << scale;
        f.Drag(110);
        EXPECT_EQ(f.wheel->Value(), 1) << scale;
        f.Drag(219);
        EXPECT_EQ(f.wheel->Value(), 2) << scale;
        // Three items back from 2 is -1, which wraps to 9.
        f.Drag(-330);
        EXPECT_EQ(f.wheel->Value(), 9) << "before 0 comes 9: " << scale;
        f.Drag(110);
        EXPECT_EQ(f.wheel->Value(), 0) << "after 9 comes 0: " << scale;
        EXPECT_EQ(f.wheel->GetDateInfo(), "0");
    }
    // Every number can be reached, and the one on the line is the highlighted one.
    FreeWheel f(1);
    for (int n = 1; n < 10; ++n) {
        f.Drag(110);
        // _itemtype is left at _year, so the number on the line is stored in _year.
        EXPECT_EQ(f.wheel->_year, n);
        for (auto& h : f.wheel->textList()) {
            const bool onLine = h->text == std::to_string(n);
            EXPECT_EQ(h->color == f.wheel->itemColor_hig, onLine) << h->text;
        }
    }
}

} // namespace
