// Engine behaviours that only show through a whole frame of the host: what is drawn and what a tap
// reaches.
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
constexpr int W = 40, H = 40;

// Runs a function in its Update, once.
struct OnUpdate : Behaviour {
    ZD_COMPONENT_CLONE(OnUpdate)
    std::function<void()> fn;
    void Update() override {
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

struct HostFixture : ::testing::Test {
    TestHost t{W, H};
    GameObject* canvas = nullptr;
    void SetUp() override {
        canvas = t.scene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // An image over [x0, x1) x [y0, y1) in pixels, y from the top.
    Image* AddImage(GameObject* parent, const std::string& name, int x0, int y0, int x1, int y1,
                    Color color) {
        GameObject* go = parent->CreateChild(name);
        auto& rt = go->transform();
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.sizeDelta = {static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
        rt.anchoredPosition = {(x0 + x1) / 2.0f, -(y0 + y1) / 2.0f};
        auto* img = go->AddComponent<Image>();
        img->color = color;
        return img;
    }
    // The pixel at (x, y), y from the top, of the frame drawn last.
    Color Pixel(int x, int y) {
        auto shot = t.host().renderer()->Capture({0, 0, W, H});
        if (!shot) return Color::Clear();
        const auto* p = &shot->Pixels()[(static_cast<std::size_t>(y) * W + x) * 4];
        return {p[0], p[1], p[2], 255};
    }
};

constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255};
} // namespace

TEST_F(HostFixture, AChildRemovedAtOnceIsGoneFromTheIndicesAndFromTheFrameDrawnThatSameFrame) {
    // A part whose layer k is its k-th child: red under green (left half) under blue (right half).
    GameObject* part = canvas->CreateChild("part");
    part->transform().SetStretch();
    AddImage(part, "l0", 0, 0, W, H, kRed);
    AddImage(part, "l1", 0, 0, W / 2, H, kGreen);
    AddImage(part, "l2", W / 2, 0, W, H, kBlue);
    auto* rebuild = part->AddComponent<OnUpdate>();
    t.Frame();
    EXPECT_EQ(Pixel(5, 20), kGreen);
    EXPECT_EQ(Pixel(35, 20), kBlue);

    // A deferred Destroy still shows the layer in this frame and keeps the indices.
    rebuild->fn = [&] {
        Destroy(part->GetChild(2));
        EXPECT_EQ(part->ChildCount(), 3);
    };
    t.Frame();
    EXPECT_EQ(Pixel(35, 20), kBlue);
    ASSERT_EQ(part->ChildCount(), 2); // deleted at the end of that frame
    t.Frame();
    EXPECT_EQ(Pixel(35, 20), kRed);

    // Taken out at once: the new layer is child 1 in the same frame, and that frame draws it.
    rebuild->fn = [&] {
        part->GetChild(1)->DetachAndDestroy();
        EXPECT_EQ(part->ChildCount(), 1);
        AddImage(part, "l1new", W / 2, 0, W, H, kYellow);
        EXPECT_EQ(part->GetChild(1)->name, "l1new");
    };
    t.Frame();
    EXPECT_EQ(part->ChildCount(), 2);
    EXPECT_EQ(part->GetChild(1)->name, "l1new");
    EXPECT_EQ(Pixel(5, 20), kRed);
    EXPECT_EQ(Pixel(35, 20), kYellow);
    EXPECT_EQ(Scene::PendingDestroyCount(), 0u); // deleted at the end of that frame
}

TEST_F(HostFixture, ATapOnASeeThroughPixelOfAFullCanvasLayerReachesTheButtonBeneath) {
    Image* buttonImage = AddImage(canvas, "button", 0, 0, W, H, kBlue);
    int clicks = 0;
    buttonImage->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // A part layer over the whole canvas whose picture is opaque on the left half only.
    std::vector<std::uint8_t> px(2 * 1 * 4, 255);
    px[7] = 0;
    Image* layer = AddImage(canvas, "layer", 0, 0, W, H, Color::White());
    layer->sprite = Sprite::FromTexture(std::make_shared<Texture2D>(2, 1, std::move(px)));
    t.Frame();

    t.TapAt({35, 20});
    EXPECT_EQ(clicks, 0) << "without a threshold the layer's whole rectangle takes the tap";
    layer->alphaHitTestMinimumThreshold = 0.5f;
    t.TapAt({35, 20});
    EXPECT_EQ(clicks, 1) << "the see-through half lets the tap fall through";
    t.TapAt({5, 20});
    EXPECT_EQ(clicks, 1) << "the opaque half still takes it";
}
