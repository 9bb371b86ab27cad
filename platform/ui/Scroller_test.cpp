#include "platform/ui/Scroller.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A 100 x 500 vertical scroller at the world origin over ten items, five items per view length of
// drag (so 100 points of drag are one item, as on a wheel of five visible cells).
class ScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* view = scene.CreateRoot("wheel");
        view->transform().sizeDelta = {100, 500};
        view->transform().anchoredPosition = {50, 250};
        scroller = view->AddComponent<Scroller>();
        scroller->scrollSensitivity = 5;
        scroller->SetTotalCount(10);
        scroller->onValueChanged.AddListener([this](float p) { positions.push_back(p); });
        scroller->onSelectionChanged.AddListener([this](int i) { selections.push_back(i); });
        Frame();
    }
    void Frame(float dt = 1.0f / 60) {
        clock.Advance(dt);
        scene.Update();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Drags from the middle by `dy` points, in `steps` moves one frame apart, holds still for `hold`
    // frames, then releases.
    void Drag(float dy, int steps, int hold = 0) {
        PointerEventData e;
        e.position = e.pressPosition = {50, 250};
        scroller->OnInitializePotentialDrag(e);
        scroller->OnBeginDrag(e);
        for (int i = 1; i <= steps; ++i) {
            e.position = {50, 250 + dy * static_cast<float>(i) / static_cast<float>(steps)};
            scroller->OnDrag(e);
            Frame();
        }
        for (int i = 0; i < hold; ++i) {
            scroller->OnDrag(e);
            Frame();
        }
        scroller->OnEndDrag(e);
    }
    void Settle() {
        for (int i = 0; i < 600 && !scroller->IsAtRest(); ++i)
            Frame();
    }
    Clock clock;
    ScopedClock clockScope{clock};
    Scene scene;
    Scroller* scroller = nullptr;
    std::vector<float> positions;
    std::vector<int> selections;
};

TEST_F(ScrollerTest, ADragMovesByLayoutUnitsAndAFlingCoastsThenSnapsOntoAnItem) {
    Drag(100, 4); // up by one item's worth
    EXPECT_NEAR(scroller->Position(), 1, 1e-4f);
    // A quick flick: 150 points in two frames keeps going after the release.
    scroller->SetPosition(1);
    Drag(150, 2);
    const float released = scroller->Position();
    EXPECT_GT(scroller->Velocity(), scroller->snapVelocityThreshold);
    Frames(3);
    EXPECT_GT(scroller->Position(), released) << "inertia carries it on";
    Settle();
    EXPECT_TRUE(scroller->IsAtRest());
    EXPECT_FLOAT_EQ(scroller->Position(), std::round(scroller->Position())) << "rests on an item";
    EXPECT_GT(scroller->Position(), released);
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), static_cast<int>(scroller->Position()));
}

TEST_F(ScrollerTest, ASlowDragReleasedBetweenItemsSnapsToTheNearest) {
    // 130 points over a second, held still for half a second: 1.3 items, released without speed.
    Drag(130, 60, 30);
    EXPECT_LT(scroller->Velocity(), scroller->snapVelocityThreshold);
    Settle();
    EXPECT_FLOAT_EQ(scroller->Position(), 1);
    EXPECT_EQ(selections.back(), 1);
    // And back the other way past half an item.
    Drag(-60, 60, 30);
    Settle();
    EXPECT_FLOAT_EQ(scroller->Position(), 0);
}

TEST_F(ScrollerTest, ElasticEndsPullLessAndSpringBack) {
    Drag(-200, 10); // two items before the first
    EXPECT_LT(scroller->Position(), 0);
    EXPECT_GT(scroller->Position(), -2) << "pulled less than dragged";
    Settle();
    EXPECT_FLOAT_EQ(scroller->Position(), 0);
    scroller->movementType = Scroller::MovementType::Clamped;
    scroller->SetPosition(9);
    Drag(300, 10);
    EXPECT_FLOAT_EQ(scroller->Position(), 9) << "clamped at the last item";
}

TEST_F(ScrollerTest, ScrollToEasesOverItsDurationAndReportsTheTargetFirst) {
    bool done = false;
    scroller->ScrollTo(4, 0.5f, Ease::Linear, [&] { done = true; });
    EXPECT_EQ(selections.back(), 4);
    Frames(15); // a quarter of a second
    EXPECT_NEAR(scroller->Position(), 2, 0.05f);
    EXPECT_FALSE(done);
    Frames(16);
    EXPECT_FLOAT_EQ(scroller->Position(), 4);
    EXPECT_TRUE(done);
    scroller->JumpTo(7);
    EXPECT_FLOAT_EQ(scroller->Position(), 7);
    EXPECT_EQ(selections.back(), 7);
    // Unrestricted (a looping list) reports the item wrapped into range.
    scroller->movementType = Scroller::MovementType::Unrestricted;
    scroller->ScrollTo(12, 0, Ease::Linear);
    EXPECT_EQ(selections.back(), 2);
    scroller->ScrollTo(-1, 0, Ease::Linear);
    EXPECT_EQ(selections.back(), 9);
}

TEST_F(ScrollerTest, AWheelNotchStepsOneItem) {
    PointerEventData e;
    e.scrollDelta = {0, -40}; // wheel down: the next item
    scroller->OnScroll(e);
    Settle();
    EXPECT_FLOAT_EQ(scroller->Position(), 1);
    e.scrollDelta = {0, 80};
    scroller->OnScroll(e);
    Settle();
    EXPECT_FLOAT_EQ(scroller->Position(), 0) << "two notches up, kept at the first item";
}

} // namespace
