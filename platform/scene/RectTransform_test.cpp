/*
 * Checks the rectangle math against world coordinates worked out by hand. The fixture builds a
 * scene with a parent and one child, and the tests set the child's fields and compare its world
 * bounds, corners and pivot. Setters are checked by reading values back, and screen points by a
 * round trip through the transform. Computed coordinates are compared with a small tolerance
 * because they are floats.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// A 400 x 200 parent whose bottom-left corner is at the world origin.
class RectTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent = scene.CreateRoot("parent");
        parent->transform().sizeDelta = {400, 200};
        // A root's anchor reference point is the origin, so the pivot lands on (200, 100) and the
        // corner on (200 - 400 / 2, 100 - 200 / 2) = (0, 0).
        parent->transform().anchoredPosition = {200, 100};
        child = parent->CreateChild("child");
    }
    RectTransform& rt() { return child->transform(); }
    Scene scene;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

TEST_F(RectTest, AnchorPivotTable) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Rect world;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"top-right inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {340, 140, 50, 50}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 380, 180}},
        {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 30}, {0, 100, 400, 30}},
        {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}, {5, 185, 20, 10}},
        {"stretch, off-centre pivot", {0, 0}, {1, 1}, {0, 0}, {15, 0}, {-30, 0}, {15, 0, 370, 200}},
    };
    // In the top-right inset case the reference point is (400, 200), the pivot sits 10 inside it
    // at (390, 190), and a pivot of (1, 1) puts the whole 50 x 50 rectangle below and to the left,
    // from (340, 140).
    for (auto& c : cases) {
        rt().anchorMin = c.anchorMin;
        rt().anchorMax = c.anchorMax;
        rt().pivot = c.pivot;
        rt().anchoredPosition = c.pos;
        rt().sizeDelta = c.size;
        ExpectRect(rt().WorldRect(), c.world, c.name);
        // Child and parent both have scale 1 here, so local and world widths agree.
        EXPECT_NEAR(rt().rect().width, c.world.width, 1e-3f) << c.name;
        Vector2 pivotWorld{c.world.x + c.pivot.x * c.world.width, c.world.y + c.pivot.y * c.world.height};
        EXPECT_NEAR(rt().position().x, pivotWorld.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt().position().y, pivotWorld.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTest, OffsetsSizeAndLocalPosition) {
    rt().SetStretch();
    rt().pivot = {0.25f, 0.75f};
    rt().SetOffsetMin({10, 20});
    rt().SetOffsetMax({-30, -40});
    // The margins come off the 400 x 200 parent: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140. The
    // uneven pivot shows that neither setter moves the opposite corner.
    ExpectRect(rt().WorldRect(), {10, 20, 360, 140}, "offsets");
    EXPECT_NEAR(rt().offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt().offsetMax().y, -40, 1e-4f);
    EXPECT_NEAR(rt().sizeDelta.x, -40, 1e-4f);

    rt().SetSizeWithCurrentAnchors(0, 100);
    EXPECT_NEAR(rt().rect().width, 100, 1e-4f);
    // The anchors still span the parent, so sizeDelta.x is 100 - 400.
    EXPECT_NEAR(rt().sizeDelta.x, -300, 1e-4f);

    rt().SetLocalPosition({-50, 25});
    EXPECT_NEAR(rt().localPosition().x, -50, 1e-4f);
    EXPECT_NEAR(rt().localPosition().y, 25, 1e-4f);
    EXPECT_NEAR(rt().position().x, 150, 1e-4f) << "local space has its origin at the parent's pivot";

    rt().SetPosition({7, 9});
    EXPECT_NEAR(rt().position().x, 7, 1e-4f);
    EXPECT_NEAR(rt().position().y, 9, 1e-4f);
}

TEST_F(RectTest, ScaleRotationAndMirroring) {
    rt().sizeDelta = {10, 10};
    rt().localScale = {2, 2};
    ExpectRect(rt().WorldRect(), {190, 90, 20, 20}, "scaled");

    rt().sizeDelta = {100, 50};
    rt().localScale = {1, 1};
    rt().SetRotation(90);
    // Turned about its centre (200, 100), the 100 x 50 rectangle covers 50 x 100, from 200 - 25
    // and 100 - 50.
    ExpectRect(rt().WorldRect(), {175, 50, 50, 100}, "quarter turn");

    rt().SetRotation(0);
    rt().localScale = {-1, 1};
    auto c = rt().GetWorldCorners();
    EXPECT_NEAR(c[0].x, 250, 1e-3f) << "the local bottom-left lands on the right when mirrored";
    EXPECT_NEAR(c[2].x, 150, 1e-3f);
    ExpectRect(rt().WorldRect(), {150, 75, 100, 50}, "mirrored");

    // Parent scale applies to children.
    parent->transform().localScale = {0.5f, 0.5f};
    rt().localScale = {1, 1};
    // The parent scales about its pivot at (200, 100), which is also where the child's pivot sits,
    // so the centre stays and the size halves.
    ExpectRect(rt().WorldRect(), {175, 87.5f, 50, 25}, "parent scaled");
}

TEST_F(RectTest, ScreenPointsToLocalPoints) {
    rt().sizeDelta = {100, 50};
    rt().SetRotation(90);
    rt().localScale = {-2, 1};
    using RectTransformUtility::RectangleContainsScreenPoint;
    using RectTransformUtility::ScreenPointToLocalPointInRectangle;
    // The half size is 50 x 25, so (49, -24) lies just inside a corner; the misses below, at 51
    // and -26, lie just outside an edge.
    for (Vector2 local : {Vector2{0, 0}, Vector2{-40, 20}, Vector2{49, -24}}) {
        Vector2 screen = rt().TransformPoint(local), back;
        ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rt(), screen, back));
        EXPECT_NEAR(back.x, local.x, 1e-3f);
        EXPECT_NEAR(back.y, local.y, 1e-3f);
        EXPECT_TRUE(RectangleContainsScreenPoint(rt(), screen));
    }
    EXPECT_FALSE(RectangleContainsScreenPoint(rt(), rt().TransformPoint({51, 0})));
    EXPECT_FALSE(RectangleContainsScreenPoint(rt(), rt().TransformPoint({0, -26})));

    // A collapsed rectangle maps no point and contains none.
    rt().localScale = {0, 1};
    Vector2 untouched{123, 456};
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(rt(), {200, 100}, untouched));
    // The output keeps its old value on failure.
    EXPECT_EQ(untouched, (Vector2{123, 456}));
    EXPECT_FALSE(RectangleContainsScreenPoint(rt(), {200, 100}));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt(), {200, 100}, untouched));
    rt().localScale = {1, 1};
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt(), {12, 34}, untouched));
    EXPECT_EQ(untouched, (Vector2{12, 34}));
}

} // namespace
