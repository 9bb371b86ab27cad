/*
 * Drives a ScrollRect in a small scene by calling its pointer handlers directly and stepping a
 * private clock, then checks the content's position. Handlers move the content at once, whereas
 * springs, inertia and onValueChanged need a Frame. Each test starts from a fresh fixture at the
 * top of the list, where anchoredPosition.y equals the distance scrolled and runs from 0 to 200.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 100 x 100 viewport at the world origin; the content is 100 x 300 hung from the viewport's top-left,
// so it starts at the top (vertical position 1) and can scroll 200 points up.
class ScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* view = scene.CreateRoot("scroll");
        view->transform().sizeDelta = {100, 100};
        view->transform().anchoredPosition = {50, 50};
        scroll = view->AddComponent<ScrollRect>();
        GameObject* c = view->CreateChild("content");
        // Anchor and pivot share the top-left corner, so y is 0 at the top and grows as the
        // content moves up.
        c->transform().anchorMin = c->transform().anchorMax = c->transform().pivot = {0, 1};
        c->transform().sizeDelta = {100, 300};
        content = &c->transform();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
        // The zero step moves nothing but lets LateUpdate record its baseline; without it the
        // first real change would not be reported.
        Frame(0); // Start
    }
    void Frame(float dt) {
        clock.Advance(dt);
        scene.Update();
        scene.LateUpdate();
    }
    PointerEventData At(float x, float y) {
        PointerEventData e;
        e.position = {x, y};
        return e;
    }
    // Leaves the drag open: until OnEndDrag is called, LateUpdate neither springs nor coasts.
    void Drag(Vector2 from, Vector2 to) {
        auto e = At(from.x, from.y);
        scroll->OnInitializePotentialDrag(e);
        scroll->OnBeginDrag(e);
        e.position = to;
        scroll->OnDrag(e);
    }
    float Y() const { return content->anchoredPosition.y; }
    Clock clock;
    // Declared after `clock`, because members are built in order and this one takes a reference to
    // it.
    ScopedClock clockScope{clock};
    Scene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollTest, DragMovesTheContentOnItsAxesOnly) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({50, 50}, {70, 90});
    EXPECT_FLOAT_EQ(Y(), 40);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "horizontal scrolling is off";
    // 40 of the 200 hidden points are scrolled away: (200 - 40) / 200 = 0.8.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 1e-5f);
    PointerEventData up;
    scroll->OnEndDrag(up);
    scroll->inertia = false;
    // Needed for the listener: the drag has already moved the content, but the change is reported
    // in LateUpdate.
    Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(Y(), 40);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), 0.8f, 1e-5f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 200);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(ScrollTest, ElasticPullIsDampedAndSpringsBack) {
    Drag({50, 50}, {50, 10}); // pull 40 points past the top
    float pulled = Y();
    // The same formula as RubberDelta, about 18 for a pull of 40 in a 100 view.
    float rubber = (1 - 1 / (40 * 0.55f / 100 + 1)) * 100;
    EXPECT_NEAR(pulled, -40 + 40 - rubber, 1e-3f);
    EXPECT_GT(pulled, -40) << "the content follows the finger less than one to one";
    PointerEventData e;
    scroll->OnEndDrag(e);

    float last = pulled;
    // One second, ten times the default elasticity, is ample for the spring to settle.
    for (int i = 0; i < 60; ++i) {
        Frame(1.0f / 60);
        EXPECT_GE(Y(), last - 1e-4f) << "springs back without going the other way, frame " << i;
        EXPECT_LE(Y(), 1e-3f);
        last = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({50, 50}, {50, 10});
    EXPECT_FLOAT_EQ(Y(), 0);
    scroll->OnEndDrag(e);
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Drag({50, 50}, {50, 10});
    // No correction applies, so the full 40 shows; the clamped drag before it left the content at
    // exactly 0.
    EXPECT_FLOAT_EQ(Y(), -40);
}

TEST_F(ScrollTest, InertiaDeceleratesAtTheSetRate) {
    content->anchoredPosition.y = 100;
    scroll->velocity = {0, 1000};
    Frame(0.1f);
    // Velocity decays before it is applied: v1 is about 819, so the first frame moves 82 points
    // and not 100.
    float v1 = 1000 * std::pow(0.135f, 0.1f);
    EXPECT_NEAR(scroll->velocity.y, v1, 1e-2f);
    EXPECT_NEAR(Y(), 100 + v1 * 0.1f, 1e-2f);
    Frame(0.1f);
    float v2 = v1 * std::pow(0.135f, 0.1f);
    // This step ends near 249, past the edge at 200. The spring does not act yet, because the
    // offset was taken at the start of the frame, at about 182.
    EXPECT_NEAR(Y(), 100 + (v1 + v2) * 0.1f, 1e-2f);

    for (int i = 0; i < 200; ++i)
        Frame(1.0f / 60);
    EXPECT_EQ(scroll->velocity.y, 0) << "stops once slow";
    EXPECT_NEAR(Y(), 200, 0.5f) << "the elastic edge catches the overshoot";

    scroll->inertia = false;
    content->anchoredPosition.y = 100;
    scroll->velocity = {0, 1000};
    Frame(0.1f);
    // Without inertia the velocity is cleared before it can move anything.
    EXPECT_EQ(Y(), 100);
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollTest, ReleaseKeepsTheDragSpeed) {
    content->anchoredPosition.y = 50;
    auto e = At(50, 50);
    scroll->OnBeginDrag(e);
    for (int i = 1; i <= 6; ++i) {
        // Five points per frame is 300 points a second. A Frame must follow each move, since
        // LateUpdate measures the speed while the drag is open.
        e.position = {50, 50.0f + 5 * i};
        scroll->OnDrag(e);
        Frame(1.0f / 60);
    }
    scroll->OnEndDrag(e);
    EXPECT_GT(scroll->velocity.y, 50);
    float released = Y();
    Frame(1.0f / 60);
    EXPECT_GT(Y(), released) << "keeps moving after release";
    scroll->StopMovement();
    released = Y();
    // The content lies between its edges, so with no velocity there is no spring to move it
    // either.
    Frame(1.0f / 60);
    EXPECT_EQ(Y(), released);

    // A new press stops the motion.
    scroll->velocity = {0, 500};
    scroll->OnInitializePotentialDrag(e);
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollTest, ContentSmallerThanTheViewStaysPut) {
    content->sizeDelta = {100, 60};
    // Bounds treats the 60 high content as filling the view, so moving it up 30 counts as a gap at
    // the bottom and it springs back to 0.
    Drag({50, 50}, {50, 80});
    PointerEventData e;
    scroll->OnEndDrag(e);
    for (int i = 0; i < 120; ++i)
        Frame(1.0f / 60);
    EXPECT_NEAR(Y(), 0, 0.5f);
    scroll->content.Reset();
    Frame(1.0f / 60); // no content: nothing to do, no crash
    // OnBeginDrag returns before it sets the dragging flag, so OnDrag does nothing.
    Drag({50, 50}, {50, 80});
}

} // namespace
