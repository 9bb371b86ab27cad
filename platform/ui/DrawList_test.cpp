#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::shared_ptr<Texture2D> Picture(int w, int h) {
    return std::make_shared<Texture2D>(w, h,
                                       std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255));
}

class DrawListTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::FlushDestroyed(); }
    // A node laid out as `rect` (local units) with the world transform `world`.
    GameObject* Node(Rect rect, Affine2D world = {}) {
        GameObject* g = scene.CreateRoot("node");
        g->transform().resolvedRect = rect;
        g->transform().resolvedWorld = world;
        return g;
    }
    Scene scene;
};

// What an image's settings mean is settled in its draw list: trim, aspect and fills become quads.
TEST_F(DrawListTest, AnImageDescribesItsPictureTrimAspectAndFillAsQuads) {
    using Source = DrawQuad::Source;
    struct Case {
        const char* what;
        std::function<void(Image&)> setup;
        std::size_t quads;
        Source source;
        Rect local, texels;
    };
    const auto picture = Picture(4, 4);
    const Case cases[] = {
        {"no sprite: the colour over the rectangle", [](Image&) {}, 1, Source::Solid, {0, 0, 100, 50}, {}},
        {"a trimmed sprite sits at its trim offset",
         [&](Image& i) {
             i.sprite = Sprite::FromTexture(picture);
             i.sprite->size = {8, 4};
             i.sprite->trimOffset = {4, 0};
         },
         1,
         Source::Texture,
         {50, 0, 50, 50},
         {0, 0, 4, 4}},
        {"preserveAspect letterboxes the picture",
         [&](Image& i) {
             i.sprite = Sprite::FromTexture(picture);
             i.preserveAspect = true;
         },
         1,
         Source::Texture,
         {25, 0, 50, 50},
         {0, 0, 4, 4}},
        {"a horizontal fill from the right shows a part of whole texels",
         [&](Image& i) {
             i.sprite = Sprite::FromTexture(picture);
             i.type = Image::Type::Filled;
             i.fillMethod = Image::FillMethod::Horizontal;
             i.fillOrigin = Image::OriginRight;
             i.fillAmount = 0.25f;
         },
         1,
         Source::Texture,
         {75, 0, 25, 50},
         {3, 0, 1, 4}},
        {"an empty fill draws nothing",
         [&](Image& i) {
             i.sprite = Sprite::FromTexture(picture);
             i.type = Image::Type::Filled;
             i.fillAmount = 0;
         },
         0,
         Source::Solid,
         {},
         {}},
        {"a filled image without a sprite fills its share with the colour",
         [](Image& i) {
             i.type = Image::Type::Filled;
             i.fillMethod = Image::FillMethod::Vertical;
             i.fillAmount = 0.25f;
         },
         1,
         Source::Solid,
         {0, 0, 100, 12.5f},
         {}},
    };
    for (const Case& c : cases) {
        auto* image = Node({0, 0, 100, 50})->AddComponent<Image>();
        image->color = Color{10, 20, 30, 200};
        c.setup(*image);
        DrawList list;
        image->FillDrawList(list, nullptr);
        ASSERT_EQ(list.count, c.quads) << c.what;
        if (c.quads == 0) continue;
        const DrawQuad& q = *list.begin();
        EXPECT_EQ(q.source, c.source) << c.what;
        EXPECT_EQ(q.local, c.local) << c.what;
        if (q.source == Source::Texture) {
            EXPECT_EQ(q.texels, c.texels) << c.what;
        }
        EXPECT_EQ(q.color, (Color{10, 20, 30, 200})) << c.what;
        EXPECT_TRUE(q.fan.empty()) << c.what;
        if (image->type == Image::Type::Filled) {
            // A fill is a part of its whole picture, so a copy at the drawn size is made of the whole.
            EXPECT_TRUE(q.part) << c.what;
            EXPECT_EQ(q.picture, (Rect{0, 0, 100, 50})) << c.what;
        }
    }
}

// A radial fill is a fan from its centre along the rectangle's outline, with texels for each point.
TEST_F(DrawListTest, ARadialFillIsAFanFollowingTheOutline) {
    auto* image = Node({0, 0, 100, 100})->AddComponent<Image>();
    image->sprite = Sprite::FromTexture(Picture(4, 4));
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 0; // bottom
    image->fillClockwise = true;
    image->fillAmount = 0.25f;
    DrawList list;
    image->FillDrawList(list, nullptr);
    ASSERT_EQ(list.count, 1u);
    const DrawQuad& q = *list.begin();
    // A clockwise quarter from straight down: centre, bottom middle, the bottom-left corner, left middle.
    const std::vector<Vector2> fan{{50, 50}, {50, 0}, {0, 0}, {0, 50}};
    const std::vector<Vector2> texels{{2, 2}, {2, 4}, {0, 4}, {0, 2}};
    ASSERT_EQ(q.fan.size(), fan.size());
    for (std::size_t i = 0; i < fan.size(); ++i) {
        EXPECT_NEAR(q.fan[i].x, fan[i].x, 1e-3f) << i;
        EXPECT_NEAR(q.fan[i].y, fan[i].y, 1e-3f) << i;
        EXPECT_NEAR(q.fanTexels[i].x, texels[i].x, 1e-3f) << i;
        EXPECT_NEAR(q.fanTexels[i].y, texels[i].y, 1e-3f) << i;
    }
    // The hit test reads the same fan: the swept quarter is hit, the rest falls through.
    image->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(image->IsRaycastLocationValid({20, 20}));
    EXPECT_FALSE(image->IsRaycastLocationValid({80, 20}));
    EXPECT_FALSE(image->IsRaycastLocationValid({80, 80}));
}

// A raster answering fixed sizes, as the renderer's font engine would.
class FixedRaster : public TextRaster {
public:
    bool Available() const override { return true; }
    Vector2 RunSize(const DrawQuad& q) override {
        runs.push_back(q.run);
        return {40, 30};
    }
    int LineHeight(int) override { return 10; }
    std::vector<TextRun> runs;
};

// A text asks the raster how big its run is at its world scale and places it by its alignment; a
// truncated text keeps whole lines only.
TEST_F(DrawListTest, ATextPlacesItsRunByAlignmentAtItsWorldScale) {
    const Affine2D doubled = Affine2D::TRS({0, 0}, 0, {2, 2});
    auto* text = Node({0, 0, 100, 100}, doubled)->AddComponent<Text>();
    text->text = "Hello";
    text->fontSize = 14;
    text->alignment = TextAnchor::MiddleCenter;
    FixedRaster raster;
    DrawList list;
    text->FillDrawList(list, &raster);
    ASSERT_EQ(list.count, 1u);
    const DrawQuad& q = *list.begin();
    EXPECT_EQ(q.source, DrawQuad::Source::Text);
    EXPECT_EQ(q.run.text, "Hello");
    EXPECT_EQ(q.run.pixelSize, 28);
    EXPECT_EQ(q.run.wrapWidth, 200);
    EXPECT_EQ(q.run.align, TextRun::LineAlign::Center);
    EXPECT_EQ(q.texels, (Rect{0, 0, 40, 30}));
    EXPECT_EQ(q.local, (Rect{40, 42.5f, 20, 15}));

    text->transform().resolvedRect = {0, 0, 100, 10}; // 20 pixels high: two lines of the three
    text->FillDrawList(list, &raster);
    ASSERT_EQ(list.count, 1u);
    EXPECT_EQ(list.begin()->texels, (Rect{0, 0, 40, 20}));

    text->FillDrawList(list, nullptr);
    EXPECT_TRUE(list.empty());
}

// One drawing pass fills a graphic's list once, so the layer cache and the drawing read the same
// quads; the next pass sees the new settings, and a clone fills a list of its own.
TEST_F(DrawListTest, AListIsFilledOncePerPassAndNotSharedByAClone) {
    GameObject* node = Node({0, 0, 10, 10});
    auto* image = node->AddComponent<Image>();
    image->color = Color::Black();
    EXPECT_EQ(image->DrawListFor(7, nullptr).begin()->color, Color::Black());
    image->color = Color::White();
    EXPECT_EQ(image->DrawListFor(7, nullptr).begin()->color, Color::Black());
    EXPECT_EQ(image->DrawListFor(8, nullptr).begin()->color, Color::White());
    auto* copy = Instantiate(node, nullptr)->GetComponent<Image>();
    copy->color = Color::Clear();
    EXPECT_EQ(copy->DrawListFor(8, nullptr).begin()->color, Color::Clear());
}

} // namespace
