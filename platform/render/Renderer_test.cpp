/*
 * Checks what Renderer puts on screen by drawing small scenes into a 40 x 40 off-screen target and
 * reading the pixels back. The fixture holds one scene with a root canvas and one renderer; a test
 * adds objects, calls Frame() to lay out, draw and capture, then probes the captured picture.
 * Where pixels cannot tell, such as whether a copy was reused, the tests read running counters
 * from the renderer and its texture cache, so a check either counts from the start of the test or
 * compares with a value read just before. Tests place and probe in pixels from the top left, while
 * layout and Capture have y pointing up. The last backend test stands apart from the fixture,
 * since it draws one scene with several targets.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/resources/PngCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {
// Pixel() uses W as the row length and Frame() captures exactly W x H, so the target, the capture
// and the probes must keep sharing these two values.
constexpr int W = 40, H = 40;

// Builds tightly packed RGBA rows, four bytes a pixel. The cast comes first so that the whole
// product is computed in size_t rather than int.
std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return std::make_shared<Texture2D>(w, h, std::move(px));
}

// Left half red, right half green.
std::shared_ptr<Texture2D> Halves(int w, int h) {
    // Starting from solid red, only the red and green bytes of the right half need changing; blue
    // stays 0 and alpha 255. For w = 8, columns 4 to 7 become green. The unequal halves are what
    // makes mirroring visible in a probe.
    auto t = Solid(w, h, {255, 0, 0, 255});
    auto& px = t->MutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = 0;
            p[1] = 255;
        }
    return t;
}

// Shared set-up for the tests that draw off-screen. `canvas` is a plain pointer into `scene`, and
// `shot` holds the picture of the latest Frame().
class RendererTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so tests can use `renderer` without
    // checking it again.
    void SetUp() override {
        renderer = Renderer::CreateOffscreen(W, H);
        ASSERT_TRUE(renderer);
        renderer->SetClearColor({0, 0, 0, 255});
        canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // An image covering [x0, x1) x [y0, y1) in screen pixels, y measured from the top.
    Image* AddImage(GameObject* parent, const std::string& name, int x0, int y0, int x1, int y1, Color color,
                    std::shared_ptr<Texture2D> texture = nullptr) {
        // Without a texture the sprite stays unset and the image draws as a flat rectangle of its
        // colour; with one, the colour is a tint on the picture.
        GameObject* go = parent->CreateChild(name);
        Place(go, x0, y0, x1, y1);
        auto* img = go->AddComponent<Image>();
        img->color = color;
        if (texture) img->sprite = Sprite::FromTexture(std::move(texture));
        return img;
    }
    // Positions relative to the canvas (which fills the screen).
    void Place(GameObject* go, int x0, int y0, int x1, int y1) {
        // Anchors at the parent's top-left corner with a centred pivot make anchoredPosition the
        // centre of the box, with y negated because layout has y up. For 10, 10, 20, 20 the size
        // is 10 x 10 and the position (15, -15). Coordinates count from the direct parent, so a
        // nested object needs offsets relative to it. The centred pivot also lets a scale of -1
        // mirror the box in place.
        auto& rt = go->transform();
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = {static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
        rt.anchoredPosition = {(x0 + x1) / 2.0f, -(y0 + y1) / 2.0f};
    }

    // The order matters: Draw uses the world transforms Resolve stored, so a change to the scene
    // shows only after both have run. ASSERT_TRUE needs a function returning void, which is why
    // the picture is handed over in `shot`.
    void Frame() {
        Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
        renderer->Draw(scene);
        shot = renderer->Capture({0, 0, W, H});
        ASSERT_TRUE(shot);
    }
    // Captured rows run top to bottom, so y needs no flipping. Pixel (2, 36) starts at byte (36 *
    // 40 + 2) * 4 = 5768. Coordinates are not checked and must stay within the target.
    Color Pixel(int x, int y) const {
        const auto* p = &shot->Pixels()[(static_cast<std::size_t>(y) * W + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    // Members are destroyed in reverse order, so the renderer goes before the scene it has drawn.
    Scene scene;
    GameObject* canvas = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Texture2D> shot;
};

// Compares red, green and blue only; alpha is ignored. The channels are promoted to int before
// subtracting, so a negative difference does not wrap. The small tolerance absorbs rounding in
// 8-bit blending.
bool Near(Color a, Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
// Being a macro, it reports the line of the test that failed, and callers can stream more text
// after it. Its arguments are evaluated several times, so they must have no side effects, and a
// colour written with braces needs parentheses around it because its commas would split the
// macro's arguments.
#define EXPECT_COLOR(actual, expected)                                                                       \
    EXPECT_TRUE(Near(actual, expected))                                                                      \
        << "got " << int((actual).r) << "," << int((actual).g) << "," << int((actual).b) << " want "         \
        << int((expected).r) << "," << int((expected).g) << "," << int((expected).b)
} // namespace

// The boxes overlap on purpose, and each probe sits where exactly one ordering or one alpha rule
// decides the colour.
TEST_F(RendererTest, DrawsSiblingsInOrderWithTintAndCanvasGroupAlpha) {
    AddImage(canvas, "blue", 0, 0, 30, 30, {0, 0, 255, 255}, Solid(4, 4, Color::White()));
    AddImage(canvas, "red", 10, 10, 40, 40, {255, 0, 0, 255}, Solid(4, 4, Color::White()));
    Image* plain = AddImage(canvas, "plain", 0, 32, 8, 40, {0, 255, 0, 255}); // no sprite: a coloured rect
    GameObject* faded = canvas->CreateChild("faded");
    Place(faded, 30, 0, 40, 10);
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(faded, "white", 0, 0, 10, 10, Color::White(),
             Solid(2, 2, Color::White())); // relative to its parent
    // A half-transparent tint on a picture: its alpha counts once.
    AddImage(canvas, "halfTint", 30, 20, 40, 30, {255, 255, 255, 128}, Solid(2, 2, Color::White()));
    Frame();
    // Alpha 128 applied once over red gives green and blue 255 * 128 / 255 = 128. Applied twice,
    // it would leave only about 64.
    EXPECT_COLOR(Pixel(35, 25), (Color{255, 128, 128, 255})); // white at 50 % over red
    EXPECT_COLOR(Pixel(5, 5), (Color{0, 0, 255, 255}));       // blue alone
    EXPECT_COLOR(Pixel(20, 20), (Color{255, 0, 0, 255}));     // red drawn over blue
    EXPECT_COLOR(Pixel(35, 35), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(Pixel(2, 36), (Color{0, 255, 0, 255}));     // the plain rect, drawn last
    EXPECT_COLOR(Pixel(35, 5), (Color{128, 128, 128, 255})); // white at 50 % over black
    // This point lies between the faded group (rows 0 to 9) and the half tint (rows 20 to 29), so
    // plain red shows that neither alpha reaches beyond its own box.
    EXPECT_COLOR(Pixel(35, 12), (Color{255, 0, 0, 255}));
    // No other image covers (2, 36), so once the rectangle is inactive the clear colour must
    // return there; leftover green would mean the old frame's pixels were kept.
    plain->gameObject()->SetActive(false);
    Frame();
    EXPECT_COLOR(Pixel(2, 36), (Color{0, 0, 0, 255}));
}

TEST_F(RendererTest, MaskClipsChildrenAndMirroringFlips) {
    GameObject* masked = canvas->CreateChild("mask");
    Place(masked, 10, 10, 20, 20);
    masked->AddComponent<Mask>()->showMaskGraphic = false;
    masked->AddComponent<Image>()->color = {0, 0, 255, 255};
    // Covers the screen's top half (positions are relative to the 10x10 mask at 10, 10).
    AddImage(masked, "big", -10, -10, 30, 10, {255, 255, 255, 255}, Solid(2, 2, Color::White()));

    // The box spans x 0 to 20 with the colours meeting at x = 10. Mirrored about its centre it
    // keeps that box and only swaps the halves.
    Image* mirrored = AddImage(canvas, "mirror", 0, 30, 20, 40, Color::White(), Halves(8, 2));
    mirrored->transform().localScale = {-1, 1};
    Frame();
    EXPECT_COLOR(Pixel(15, 15), Color::White());       // inside the mask
    // This probe and the next two lie inside the child's own area, x 0 to 40 and y 0 to 20, but
    // left of, right of and above the mask's 10 to 20 square, so only clipping can make them
    // black.
    EXPECT_COLOR(Pixel(5, 15), (Color{0, 0, 0, 255})); // the child, clipped away
    EXPECT_COLOR(Pixel(25, 15), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(15, 5), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(2, 35), (Color{0, 255, 0, 255})); // green half now on the left
    EXPECT_COLOR(Pixel(17, 35), (Color{255, 0, 0, 255}));
    // Nothing clipped after the masked subtree.
    EXPECT_COLOR(Pixel(8, 35), (Color{0, 255, 0, 255}));
}

TEST_F(RendererTest, FilledImagesShowTheirShare) {
    auto white = Solid(4, 4, Color::White());
    Image* h = AddImage(canvas, "h", 0, 0, 20, 10, Color::White(), white);
    h->type = Image::Type::Filled;
    h->fillMethod = Image::FillMethod::Horizontal;
    // Half of a 20 pixel wide box fills x 0 to 10, so x = 4 is lit and x = 15 is not.
    h->fillAmount = 0.5f;
    Image* v = AddImage(canvas, "v", 20, 0, 40, 20, Color::White(), white);
    v->type = Image::Type::Filled;
    v->fillMethod = Image::FillMethod::Vertical;
    // With the origin at the top, a quarter of the 20 pixel height fills rows 0 to 4: row 2 is
    // white and row 10 stays black.
    v->fillOrigin = Image::OriginTop;
    v->fillAmount = 0.25f;
    // Radial from the bottom, clockwise, a quarter: the bottom-left quadrant.
    Image* r = AddImage(canvas, "r", 0, 20, 20, 40, Color::White(), white);
    r->type = Image::Type::Filled;
    r->fillMethod = Image::FillMethod::Radial360;
    r->fillOrigin = 0;
    r->fillAmount = 0.25f;
    // Without a sprite (a loading bar) the share is the colour: a quarter shows a quarter.
    Image* bar = AddImage(canvas, "bar", 20, 30, 40, 36, Color{255, 0, 0, 255});
    // A quarter of the bar's 20 pixels covers x 20 to 25, which puts the probe at 21 inside and
    // the one at 30 outside.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Frame();
    EXPECT_COLOR(Pixel(21, 33), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(Pixel(30, 33), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(4, 5), Color::White());
    EXPECT_COLOR(Pixel(15, 5), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(30, 2), Color::White());
    EXPECT_COLOR(Pixel(30, 10), (Color{0, 0, 0, 255}));
    // The radial box is centred on (10, 30). This probe is in its bottom-left quadrant, and the
    // three after it take one point in each of the others, so a wrong start or direction of the
    // sweep would show.
    EXPECT_COLOR(Pixel(4, 36), Color::White());
    EXPECT_COLOR(Pixel(15, 25), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(4, 24), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(15, 36), (Color{0, 0, 0, 255}));
}

TEST_F(RendererTest, NativeSizeTrimPlacesThePictureInsideItsBox) {
    // A 2x2 picture that sits at (6, 0) inside an untrimmed 10x10 box (top-right corner area).
    auto sprite = Sprite::FromTexture(Solid(2, 2, {255, 0, 0, 255}));
    // The sprite now claims 10 x 10 units while its texture still has 2 x 2 pixels. In a 20 x 20
    // box one unit is 2 pixels, so the offset of 6 units becomes 12 pixels and the picture becomes
    // 4 x 4.
    sprite->size = {10, 10};
    sprite->trimOffset = {6, 0};
    Image* img = AddImage(canvas, "trim", 0, 0, 20, 20, Color::White());
    img->sprite = sprite;
    Frame();
    // Box 20x20 for 10x10 units: the picture covers x 12..16, y 0..4.
    EXPECT_COLOR(Pixel(13, 1), (Color{255, 0, 0, 255}));
    // Both black probes lie inside the image's box but outside the trimmed picture; a renderer
    // that stretched the texture over the whole box would paint them red.
    EXPECT_COLOR(Pixel(2, 2), (Color{0, 0, 0, 255}));
    EXPECT_COLOR(Pixel(13, 8), (Color{0, 0, 0, 255}));
}

TEST_F(RendererTest, MaterialsAndTintsComeFromCachedCopiesRecomputedOnlyOnChange) {
    auto red = Solid(4, 4, {255, 0, 0, 255});
    Image* grey = AddImage(canvas, "grey", 0, 0, 20, 20, Color::White(), red);
    grey->material = Material::Grey();
    auto hsvMaterial = Material::Hsv({1.0f / 3.0f, 0, 0, 0}); // hue a third round: red becomes green
    Image* hsv = AddImage(canvas, "hsv", 20, 0, 40, 20, Color::White(), red);
    hsv->material = hsvMaterial;
    Image* tinted = AddImage(canvas, "tint", 0, 20, 20, 40, {0, 0, 255, 255}, Solid(4, 4, Color::White()));
    Frame();
    // Full red turns into a grey of 76, about 0.3 of 255. The last check of this test relies on
    // blue giving a different grey.
    EXPECT_COLOR(Pixel(5, 5), (Color{76, 76, 76, 255}));
    EXPECT_COLOR(Pixel(25, 5), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(Pixel(5, 25), (Color{0, 0, 255, 255}));

    // Read after the first frame, when the pictures and copies have already been made, so the
    // checks below count only what later changes cause.
    const auto uploads = renderer->GetStats().textureUploads;
    Frame();
    Frame();
    EXPECT_EQ(renderer->GetStats().textureUploads, uploads) << "a steady frame uploads nothing";

    // Two thirds of a hue turn takes red to blue. The material object is the same as before, so
    // its cached copy has to be found stale by its changed value, not by a new pointer.
    hsvMaterial->SetVector(Material::kHsvProperty, {2.0f / 3.0f, 0, 0, 0});
    Frame();
    EXPECT_COLOR(Pixel(25, 5), (Color{0, 0, 255, 255}));
    EXPECT_EQ(renderer->GetStats().textureUploads, uploads + 1) << "only the changed material's copy";

    // A new tint needs a copy of its own, one upload more; the grey and HSV copies must not be
    // made again, hence exactly + 2 in total.
    tinted->color = {255, 255, 0, 255};
    Frame();
    EXPECT_COLOR(Pixel(5, 25), (Color{255, 255, 0, 255}));
    EXPECT_EQ(renderer->GetStats().textureUploads, uploads + 2);

    // A picture changed in place is uploaded again.
    auto& px = grey->sprite->texture->MutablePixels();
    // Turns the red pixels blue by clearing red and setting blue, leaving green and alpha alone.
    // The grey copy then goes from 76 to 29, so a copy kept from the old pixels would be noticed.
    for (std::size_t i = 0; i < px.size(); i += 4)
        px[i] = 0, px[i + 2] = 255;
    Frame();
    EXPECT_COLOR(Pixel(5, 5), (Color{29, 29, 29, 255}));
}

TEST_F(RendererTest, CopiesOfOldMaterialAndPictureVersionsAreDroppedAtOnce) {
    auto filter = Material::Hsv({0, 0, 0, -0.8f});
    Image* overlay = AddImage(canvas, "overlay", 0, 0, 20, 20, Color::White(), Solid(8, 8, Color::White()));
    overlay->material = filter;
    Image* tinted =
        AddImage(canvas, "tinted", 20, 0, 40, 20, {200, 100, 50, 255}, Solid(8, 8, Color::White()));
    Frame();
    // One copy is for the overlay's material and one for the tinted picture.
    ASSERT_EQ(renderer->Textures().VariantCount(), 2u);
    // A slider dragged over a few frames, and a picture repainted in place: one copy each at any time.
    for (int i = 1; i <= 10; ++i) {
        // The alpha adjust runs from -0.9 at i = 1 to 0 at i = 10, so the overlay ends fully
        // opaque, which the white probe after the loop confirms.
        filter->SetVector(Material::kHsvProperty, {0, 0, 0, 0.1f * i - 1});
        // Marks the picture as changed without touching its pixels, which makes the tinted copy
        // stale in each round as well.
        tinted->sprite->texture->MarkChanged();
        Frame();
        EXPECT_EQ(renderer->Textures().VariantCount(), 2u) << "after change " << i;
    }
    EXPECT_COLOR(Pixel(5, 5), Color::White());
    // The first three components never change in the loop, so the colour work of the first frame
    // is reused and only alpha is applied anew.
    EXPECT_EQ(renderer->Textures().HsvColourPasses(), 1u) << "only the alpha adjust changed";
    // Changing the hue forces a second colour pass. White has no hue to turn, so the pixels could
    // not show this and the counter is checked instead.
    filter->SetVector(Material::kHsvProperty, {0.5f, 0, 0, -0.5f});
    Frame();
    EXPECT_EQ(renderer->Textures().HsvColourPasses(), 2u);
    // Copies of other tints of a picture stay cached (a colour may come back).
    tinted->color = {10, 20, 30, 255};
    Frame();
    // The overlay's copy plus one for each of the two tints: the older tint is still valid for the
    // unchanged picture, unlike a copy of an outdated version.
    EXPECT_EQ(renderer->Textures().VariantCount(), 3u);
}

TEST_F(RendererTest, FreedTexturesLeaveTheCache) {
    Image* img = AddImage(canvas, "img", 0, 0, 10, 10, Color::White(), Solid(2, 2, Color::White()));
    Image* tinted = AddImage(canvas, "t", 10, 0, 20, 10, {9, 9, 9, 255}, Solid(2, 2, Color::White()));
    Frame();
    // The tinted image draws from its variant alone, so its untinted picture is not counted as a
    // base and the total is 1, not 2.
    EXPECT_EQ(renderer->Textures().BaseCount(), 1u);
    EXPECT_EQ(renderer->Textures().VariantCount(), 1u);
    // The test keeps no other reference to the textures. The images themselves stay and are still
    // drawn, now as flat colours.
    img->sprite.reset();
    tinted->sprite.reset();
    // The cache may let go of dead textures some frames later; the test only asks that they are
    // gone within 40 frames.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(renderer->Textures().BaseCount(), 0u);
    EXPECT_EQ(renderer->Textures().VariantCount(), 0u);
}

TEST_F(RendererTest, TextIsRenderedOnceUntilItChanges) {
    if (!renderer->Texts().Available()) GTEST_SKIP() << "no font installed";
    GameObject* go = canvas->CreateChild("label");
    Place(go, 0, 0, 40, 40);
    auto* text = go->AddComponent<Text>();
    text->text = "Hi 你好";
    text->fontSize = 16;
    text->color = Color::White();
    Frame();
    // Each comparison adds 0 or 1, giving the number of clearly lit pixels. A threshold on the
    // count avoids tying the test to the glyph shapes of whichever font is installed.
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            lit += Pixel(x, y).r > 128;
    EXPECT_GT(lit, 10);
    EXPECT_EQ(renderer->GetStats().textRenders, 1u);
    Frame();
    EXPECT_EQ(renderer->GetStats().textRenders, 1u);
    text->text = "Ho";
    Frame();
    // One render for the first string and one for the second; the repeated frame in between added
    // none.
    EXPECT_EQ(renderer->GetStats().textRenders, 2u);
    // Layout measures with the real font.
    const TextMeasurer& measurer = renderer->Measurer();
    EXPECT_GT(measurer.Measure("WWWW", TextStyle{20}, 0).x, measurer.Measure("ii", TextStyle{20}, 0).x);
    // Resizing makes the text renderer again; the measurer layout holds must still answer.
    const Vector2 before = measurer.Measure("Wrap me", TextStyle{20}, 0);
    // `measurer` was taken before this call and is used after it, so the reference itself has to
    // survive the resize, and the same text must measure exactly the same.
    ASSERT_TRUE(renderer->Resize(120, 90));
    EXPECT_EQ(measurer.Measure("Wrap me", TextStyle{20}, 0), before);
}

TEST_F(RendererTest, TextsTakeTheirMaterial) {
    if (!renderer->Texts().Available()) GTEST_SKIP() << "no font installed";
    // Both labels are red before their material applies, so green close to red in the left one can
    // come only from the grey material.
    auto addText = [&](const std::string& name, int x0, int x1, std::shared_ptr<Material> material) {
        GameObject* go = canvas->CreateChild(name);
        Place(go, x0, 0, x1, 40);
        auto* text = go->AddComponent<Text>();
        text->text = "W";
        text->fontSize = 14;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        text->color = {255, 0, 0, 255};
        text->material = std::move(material);
    };
    addText("grey", 0, 20, Material::Grey());
    addText("hidden", 20, 40, Material::Hsv({0, 0, 0, -1}));
    Frame();
    int inked = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color c = Pixel(x, y);
            // The right half must be wholly black, which also requires the left label to stay
            // within its 20 columns.
            if (x >= 20) {
                EXPECT_COLOR(c, (Color{0, 0, 0, 255})) << "an alpha adjust of -1 hides the text, at " << x;
            } else if (c.r > 10) {
                ++inked;
                EXPECT_NEAR(c.r, c.g, 2) << "grey text, at " << x << "," << y;
            }
        }
    EXPECT_GT(inked, 0);
}

TEST_F(RendererTest, CaptureReadsARectangleAsRgbOrRgba) {
    AddImage(canvas, "half", 0, 0, 20, 40, {255, 0, 0, 128});
    // A transparent clear colour leaves the half-transparent red without an opaque ground, so the
    // frame holds alpha below 255 for the two capture formats to treat differently.
    renderer->SetClearColor({0, 0, 0, 0});
    Frame();
    // Screen points are y up: the bottom-left 10x10 square.
    auto rgba = renderer->Capture({0, 0, 10, 10});
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->Width(), 10);
    EXPECT_EQ(rgba->Height(), 10);
    // The Rgb picture still has four bytes a pixel, so index 3 is the first pixel's alpha, forced
    // to 255.
    auto rgb = renderer->Capture({0, 0, 10, 10}, PngChannels::Rgb);
    EXPECT_EQ(rgb->Pixels()[3], 255);
    // Clipped to the frame; wholly outside gives nothing.
    auto clipped = renderer->Capture({30, 30, 20, 20});
    ASSERT_TRUE(clipped);
    // The request spans 30 to 50 and the frame ends at 40, which leaves 10 columns.
    EXPECT_EQ(clipped->Width(), 10);
    EXPECT_FALSE(renderer->Capture({100, 100, 5, 5}));
    // A width of 0.5 truncates to no pixels, so this counts as empty even though it lies inside
    // the frame.
    EXPECT_FALSE(renderer->Capture({5, 5, 0.5f, 10}));
    // Fractional rectangles: the size is truncated and the read starts at the bottom-left corner's pixel.
    auto frac = renderer->Capture({15.5f, 0.2f, 9.9f, 5.5f});
    ASSERT_TRUE(frac);
    // 9.9 x 5.5 truncates to 9 x 5, and the start at 15.5 to column 15. Local column 4 is
    // therefore screen column 19, the last one of the red half.
    EXPECT_EQ(frac->Width(), 9);
    EXPECT_EQ(frac->Height(), 5);
    // The 9 is the width of this capture, not of the frame; it must follow the rectangle above.
    const auto at = [&](int x, int y) { return frac->Pixels()[(static_cast<std::size_t>(y) * 9 + x) * 4]; };
    EXPECT_GT(at(4, 4), 100) << "column 19 is inside the red half";
    EXPECT_EQ(at(5, 4), 0) << "column 20 is outside it";
    // And the picture survives a PNG round trip.
    const auto bytes = EncodePng(*rgba);
    auto back = DecodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixels(), rgba->Pixels());
}

TEST_F(RendererTest, CachedLayersLookExactlyLikeTheirParts) {
    renderer->SetClearColor({30, 60, 90, 255});
    GameObject* group = canvas->CreateChild("group");
    Place(group, 0, 0, 40, 40);
    // Overlapping half-transparent pictures, soft edges and a masked child: what blending must get right.
    // The layer starts away from the screen's corner, so its own origin matters.
    std::vector<Image*> parts;
    for (int i = 0; i < 10; ++i) {
        // With i up to 9 the channels stay in range: red reaches 225, green falls to 75, alpha
        // reaches 234, and the picture's own alpha 237. More parts or steeper steps could wrap in
        // the casts.
        const Color c{static_cast<std::uint8_t>(25 * i), static_cast<std::uint8_t>(255 - 20 * i), 128,
                      static_cast<std::uint8_t>(90 + 16 * i)};
        // Each part is 8 x 16 pixels and shifted by (3, 2) from the one before, so neighbours
        // overlap. The last one, x 31 to 39 and y 22 + 2 = 24 to 40, still fits the target.
        parts.push_back(AddImage(group, "p" + std::to_string(i), 4 + i * 3, 6 + i * 2, i * 3 + 12, i * 2 + 22,
                                 c, Solid(2, 2, {255, 255, 255, static_cast<std::uint8_t>(120 + 13 * i)})));
    }
    GameObject* mask = group->CreateChild("mask");
    Place(mask, 20, 20, 30, 30);
    mask->AddComponent<Mask>();
    mask->AddComponent<Image>()->color = {255, 255, 255, 60};
    AddImage(mask, "inner", -5, -5, 15, 15, {255, 0, 0, 200});

    // Several frames are drawn because a subtree has to be seen unchanged before it becomes a
    // layer. The returned pointer keeps this picture while later frames put new ones in `shot`.
    auto draw = [&](bool layers) {
        renderer->SetLayerCaching(layers);
        for (int i = 0; i < 4; ++i)
            Frame();
        return shot;
    };
    // Compares all bytes, alpha included, and allows 3 because blending into a layer and then onto
    // the target rounds in a different order.
    auto expectSame = [&](const std::shared_ptr<Texture2D>& a, const std::shared_ptr<Texture2D>& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a->Pixels().size(); ++i)
            worst = std::max(worst, std::abs(a->Pixels()[i] - b->Pixels()[i]));
        EXPECT_LE(worst, 3);
    };
    auto plain = draw(false);
    const auto composes = renderer->GetStats().layerComposes;
    auto cached = draw(true);
    EXPECT_GT(renderer->GetStats().layerComposes, composes) << "the unchanged subtree became a layer";
    const auto calls = renderer->GetStats().drawCalls;
    Frame();
    // At most one call, because a frame without changes may also draw nothing at all.
    EXPECT_LE(renderer->GetStats().drawCalls - calls, 1u) << "and is drawn as one copy";
    expectSame(plain, cached);

    // A change shows at once (the layer is not used while it is stale) and is recomposed later.
    parts[4]->color = {255, 255, 0, 255};
    // Layer caching is still on from the last draw(true), so this single frame meets a layer that
    // has just become stale. It is compared below with an uncached drawing of the same scene.
    Frame();
    auto changedAtOnce = shot;
    auto changedCached = draw(true);
    auto changedPlain = draw(false);
    expectSame(changedPlain, changedAtOnce);
    expectSame(changedPlain, changedCached);
}

TEST_F(RendererTest, AFocusedInputFieldShowsItsCaret) {
    if (!renderer->Texts().Available()) GTEST_SKIP() << "no font installed";
    GameObject* fieldObject = canvas->CreateChild("field");
    Place(fieldObject, 0, 0, 40, 20);
    auto* field = fieldObject->AddComponent<InputField>();
    GameObject* textObject = fieldObject->CreateChild("text");
    Place(textObject, 0, 0, 40, 20);
    auto* text = textObject->AddComponent<Text>();
    text->color = Color::White();
    text->fontSize = 12;
    field->textComponent = text;
    Frame();
    // Counts bright pixels in column 1 over the field's 20 rows. With no text to draw, that column
    // is dark until the caret appears at the start.
    auto lit = [&] {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            n += Pixel(1, y).r > 128;
        return n;
    };
    EXPECT_EQ(lit(), 0);
    field->ActivateInputField();
    // The caret blinks, so its visibility depends on the moment; in the hidden phase there is
    // nothing to probe and the test is skipped.
    if (!field->caretVisible()) GTEST_SKIP() << "caret hidden in this blink phase";
    Frame();
    EXPECT_GT(lit(), 5) << "a caret bar at the start of the empty text";
}

TEST(RendererBackends, WindowAndResizedTargetsDrawTheSameWay) {
    Scene scene;
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = canvas->CreateChild("red");
    // Stretching over the canvas keeps the red image covering the target at each size tried below,
    // so a probe in the middle stays valid.
    go->transform().SetStretch();
    go->AddComponent<Image>()->color = {255, 0, 0, 255};

    auto check = [&](Renderer& r) {
        Layout::Resolve(scene, r.ScreenSize(), r.Measurer());
        r.Draw(scene);
        r.Present();
        auto shot = r.Capture({0, 0, r.ScreenSize().x, r.ScreenSize().y});
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), static_cast<int>(r.ScreenSize().x));
        const auto& px = shot->Pixels();
        // Half the byte count, rounded down to a multiple of four, is the red byte of a pixel near
        // the middle. For 30 x 20 that is 2400 / 2 = 1200; for an odd count such as 3 x 3 pixels,
        // 36 / 2 = 18 becomes 16.
        EXPECT_EQ(px[px.size() / 2 - px.size() / 2 % 4], 255);
    };
    auto offscreen = Renderer::CreateOffscreen(30, 20);
    ASSERT_TRUE(offscreen);
    check(*offscreen);
    ASSERT_TRUE(offscreen->Resize(50, 10));
    check(*offscreen);
    EXPECT_FALSE(offscreen->Resize(0, 10));
    EXPECT_FALSE(Renderer::CreateOffscreen(-1, 10));

    // Under the dummy video driver a window gets SDL's software renderer.
    auto window = Renderer::CreateWindow("test", 32, 24);
    // Skipping here loses only the window part, as the off-screen checks above have already run.
    if (!window) GTEST_SKIP() << "no window available";
    EXPECT_EQ(window->Backend(), RenderBackend::Window);
    check(*window);
}

TEST_F(RendererTest, AnOpaqueFirstDrawCoveringTheTargetReplacesTheClear) {
    renderer->SetClearColor({0, 0, 255, 255});
    // An opaque picture, an untinted colour and a box of the whole target together let the
    // renderer leave out the clear.
    Image* cover = AddImage(canvas, "cover", 0, 0, W, H, Color::White(), Solid(8, 8, {255, 0, 0, 255}));
    Frame();
    EXPECT_EQ(renderer->GetStats().clearsSkipped, 1u);
    EXPECT_COLOR(Pixel(0, 0), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(Pixel(W - 1, H - 1), (Color{255, 0, 0, 255}));
    // Not covering, half transparent, or not first: the clear colour shows where nothing is drawn.
    Image* dot = AddImage(canvas, "dot", 0, 0, 1, 1, {0, 255, 0, 255});
    // As first sibling the dot, once active, is drawn before the cover, so the frame's first draw
    // no longer fills the target.
    dot->gameObject()->SetAsFirstSibling();
    // Case 0 leaves column 0 uncovered, case 1 makes the cover half transparent, and case 2 draws
    // the dot first. Each breaks just one condition, and the counter must then stand still.
    for (int c = 0; c < 3; ++c) {
        Place(cover->gameObject(), c == 0 ? 1 : 0, 0, W, H);
        cover->color = c == 1 ? Color{255, 255, 255, 128} : Color::White();
        dot->gameObject()->SetActive(c == 2);
        const auto skipped = renderer->GetStats().clearsSkipped;
        Frame();
        EXPECT_EQ(renderer->GetStats().clearsSkipped, skipped) << "case " << c;
        if (c == 0) {
            EXPECT_COLOR(Pixel(0, 5), (Color{0, 0, 255, 255}));
        } else if (c == 1) {
            // Red at alpha 128 over the blue clear colour gives about half of each. In case 2 the
            // opaque cover hides everything beneath it, so only the counter is checked there.
            EXPECT_COLOR(Pixel(5, 5), (Color{128, 0, 128, 255}));
        }
    }
}

TEST_F(RendererTest, ResizedAndMirroredPicturesDrawFromOneStretchedCopy) {
    Image* img = AddImage(canvas, "mirror", 0, 0, 20, 20, Color::White(), Halves(8, 8));
    img->transform().localScale = {-1, 1};
    Image* filled = AddImage(canvas, "fill", 20, 0, 40, 20, Color::White(), Halves(4, 4));
    filled->type = Image::Type::Filled;
    filled->fillMethod = Image::FillMethod::Horizontal;
    // Three quarters of 20 pixels shows x 20 to 35. The colours meet at 30, in the middle of the
    // whole box: the fill cuts the picture rather than squeezing it.
    filled->fillAmount = 0.75f;
    Frame();
    EXPECT_COLOR(Pixel(2, 10), (Color{0, 255, 0, 255})); // mirrored: green on the left
    EXPECT_COLOR(Pixel(17, 10), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(Pixel(22, 10), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(Pixel(33, 10), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(Pixel(37, 10), (Color{0, 0, 0, 255})); // beyond the fill
    // One copy for each of the two pictures, which differ in size and texture.
    EXPECT_EQ(renderer->GetStats().stretches, 2u);
    // A fill moving over the picture draws parts of the same copy.
    for (float f : {0.5f, 0.8f, 1.0f}) {
        // The count staying at 2 shows that a copy is made for the full box and not for the
        // visible share. Ending at 1.0 uncovers x = 37 for the probe below.
        filled->fillAmount = f;
        Frame();
    }
    EXPECT_EQ(renderer->GetStats().stretches, 2u);
    EXPECT_COLOR(Pixel(37, 10), (Color{0, 255, 0, 255}));
    // Drawn at a new size: one new copy, and the old size is let go.
    Place(img->gameObject(), 0, 0, 16, 20);
    Frame();
    Frame();
    // Only the first of the two frames makes a copy. The count of live copies is back at 2 after
    // them: the new size and the filled image.
    EXPECT_EQ(renderer->GetStats().stretches, 3u);
    EXPECT_EQ(renderer->Textures().StretchCount(), 2u);
    EXPECT_COLOR(Pixel(2, 10), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(Pixel(14, 10), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(Pixel(17, 10), (Color{0, 0, 0, 255}));
    // Past the byte budget, pictures are drawn with SDL's scaling, looking the same.
    renderer->Textures().SetStretchBudget(0);
    // A width of 18 has no copy yet, and a budget of 0 forbids making one, so the stretch counter
    // stays at 3 while the mirrored picture must still look right.
    Place(img->gameObject(), 0, 0, 18, 20);
    Frame();
    EXPECT_COLOR(Pixel(2, 10), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(Pixel(15, 10), (Color{255, 0, 0, 255}));
    EXPECT_EQ(renderer->GetStats().stretches, 3u);
}

TEST_F(RendererTest, TheStillPartBeforeAChangingChildIsOneCachedLayer) {
    renderer->SetClearColor({30, 60, 90, 255});
    AddImage(canvas, "bg", 0, 0, W, H, Color::White(), Solid(4, 4, {200, 180, 160, 255}));
    // A faded group: its alpha counts once in the layer, as when drawn directly.
    GameObject* group = canvas->CreateChild("group");
    Place(group, 0, 0, W, H);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    for (int i = 0; i < 10; ++i)
        AddImage(group, "p" + std::to_string(i), i * 3, i * 2, i * 3 + 10, i * 2 + 14,
                 {static_cast<std::uint8_t>(25 * i), 200, 90, static_cast<std::uint8_t>(120 + 12 * i)},
                 Solid(2, 2, Color::White()));
    // Created last, so the background and the group before it form a run that does not change and
    // can be cached together.
    Image* blinking = AddImage(canvas, "blink", 30, 30, 38, 38, {255, 0, 0, 255});
    auto frames = [&](bool layers) {
        renderer->SetLayerCaching(layers);
        std::vector<std::shared_ptr<Texture2D>> shots;
        for (int i = 0; i < 6; ++i) {
            // The colour depends only on i, so frame f of both runs shows the same scene and can
            // be compared. It also changes on each frame, which keeps the whole canvas from ever
            // becoming unchanged.
            blinking->color = i % 2 ? Color{255, 0, 0, 255} : Color{0, 0, 255, 255};
            Frame();
            shots.push_back(shot);
        }
        return shots;
    };
    const auto plain = frames(false);
    const auto cached = frames(true);
    for (std::size_t f = 0; f < plain.size(); ++f) {
        int worst = 0;
        for (std::size_t i = 0; i < plain[f]->Pixels().size(); ++i)
            worst = std::max(worst, std::abs(plain[f]->Pixels()[i] - cached[f]->Pixels()[i]));
        // Half-transparent pixels composed into a layer round a little more than drawn directly.
        EXPECT_LE(worst, 4) << "frame " << f;
    }
    const auto stats = renderer->GetStats();
    // Caching was already on, so the layer from the run before should still serve. A layer rebuilt
    // on each blink would raise the counter.
    frames(true);
    EXPECT_EQ(renderer->GetStats().layerComposes, stats.layerComposes) << "composed once, then reused";
    // Six frames with two draws each, 12 calls in all: the layer, then the blinking image.
    EXPECT_EQ(renderer->GetStats().drawCalls - stats.drawCalls, 2u * 6) << "the still part, then the child";
}

TEST_F(RendererTest, AFrameRedrawsOnlyWhatChangedAndLooksLikeAFullRedraw) {
    renderer->SetClearColor({30, 60, 90, 255});
    AddImage(canvas, "bg", 0, 0, W, H, Color::White(), Solid(4, 4, {200, 180, 160, 255}));
    GameObject* group = canvas->CreateChild("group");
    Place(group, 0, 0, W, H);
    auto* fade = group->AddComponent<CanvasGroup>();
    std::vector<Image*> parts;
    for (int i = 0; i < 9; ++i)
        parts.push_back(AddImage(group, "p" + std::to_string(i), i * 3, i * 3, i * 3 + 8, i * 3 + 8,
                                 {static_cast<std::uint8_t>(28 * i), 200, 90, 200},
                                 Solid(2, 2, Color::White())));
    GameObject* mask = canvas->CreateChild("mask");
    Place(mask, 4, 24, 20, 36);
    mask->AddComponent<Mask>()->showMaskGraphic = false;
    mask->AddComponent<Image>();
    // On screen this spans x 0 to 34 and starts at y 20, larger than the mask on each side, so its
    // visible area is decided by the mask, also after the mask has moved.
    Image* inside = AddImage(mask, "inside", -4, -4, 30, 30, {255, 0, 0, 255});
    Image* dot = AddImage(canvas, "dot", 30, 2, 34, 6, {0, 0, 255, 255});
    // A text wider than its rectangle, redrawn only where its run is drawn.
    GameObject* label = canvas->CreateChild("label");
    Place(label, 26, 14, 30, 20);
    auto* text = label->AddComponent<Text>();
    text->text = "WWW";
    text->fontSize = 9;
    text->color = {255, 255, 255, 255};
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->verticalOverflow = VerticalWrapMode::Overflow;
    // Each change builds on the state the earlier ones left. The name matters: one that starts
    // with "nothing" states that the frame must count as unchanged, and the others that it must
    // not.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"colour",
         [&] {
             parts[4]->color = {255, 255, 0, 255};
         }},
        {"move", [&] { Place(dot->gameObject(), 10, 30, 14, 34); }},
        {"hide", [&] { parts[2]->gameObject()->SetActive(false); }},
        {"reorder", [&] { parts[0]->gameObject()->SetAsLastSibling(); }},
        {"mask moves", [&] { Place(mask, 8, 20, 24, 32); }},
        {"group fades", [&] { fade->alpha = 0.5f; }},
        {"overflowing text grows",
         [&] {
             // Scaling leaves the text's sizeDelta alone but changes where its glyphs land, so the
             // area to redraw has to come from the drawn run. The shrink that follows also needs
             // the pixels of the larger text repainted.
             label->transform().localScale = {1.6f, 1.6f};
         }},
        {"overflowing text shrinks",
         [&] {
             label->transform().localScale = {0.7f, 0.7f};
         }},
        {"child in mask",
         [&] {
             inside->color = {0, 255, 0, 255};
         }},
        {"nothing again", [] {}},
    };
    // Lets layers and the record of the previous frame settle, so that the first case really
    // compares two equal frames.
    for (int i = 0; i < 3; ++i)
        Frame();
    for (const auto& [what, change] : changes) {
        change();
        const auto unchanged = renderer->GetStats().framesUnchanged;
        Frame();
        const bool drewNothing = renderer->GetStats().framesUnchanged > unchanged;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(drewNothing, std::string(what).rfind("nothing", 0) == 0) << what;
        const auto partial = shot;
        // Draws the same scene again without caching as the reference for the partial frame kept
        // in `partial`.
        renderer->SetLayerCaching(false);
        Frame();
        int worst = 0;
        for (std::size_t i = 0; i < partial->Pixels().size(); ++i)
            worst = std::max(worst, std::abs(partial->Pixels()[i] - shot->Pixels()[i]));
        EXPECT_LE(worst, 4) << what;
        renderer->SetLayerCaching(true);
        // Gives the next change a cached frame to be compared with; without it that change would
        // follow directly on switching caching back on.
        Frame();
    }
}

TEST_F(RendererTest, AColourAdjustFilterIsDrawnCapturedAndRecomputedOnlyWhenItChanges) {
    // A 2x2 picture drawn at its own size: its filtered pixels are exactly what is drawn and captured.
    auto picture =
        std::make_shared<Texture2D>(2, 2,
                                    std::vector<std::uint8_t>{200, 100, 50, 255, 100, 150, 200, 255, 40, 80,
                                                              120, 255, 250, 10, 128, 255});
    auto filter = Material::ColorAdjust(0.5f, 1.2f, 1.1f);
    Image* img = AddImage(canvas, "photo", 0, 0, 2, 2, Color::White(), picture);
    img->material = filter;
    Frame();
    // With y up, H - 2 selects the two top rows, where the picture was placed. This local `shot`
    // hides the fixture's member, and `at` captures it by reference, so it reads the newer capture
    // after the assignment below.
    auto shot = renderer->Capture({0, H - 2, 2, 2}, PngChannels::Rgb);
    ASSERT_TRUE(shot);
    auto at = [&](int x, int y) {
        const auto* p = &shot->Pixels()[(static_cast<std::size_t>(y) * 2 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // Exact values are expected, with no tolerance, because a picture drawn at its own size is not
    // resampled.
    EXPECT_EQ(at(0, 0), (std::vector<int>{188, 122, 89}));
    // Three properties change before the next frame, yet the copy is made only once, when it is
    // drawn.
    filter->SetFloat(Material::kSaturationProperty, 0);
    filter->SetFloat(Material::kContrastProperty, 1);
    filter->SetFloat(Material::kBrightnessProperty, 1);
    EXPECT_EQ(filter->GetFloat(Material::kSaturationProperty), 0);
    const auto uploads = renderer->GetStats().textureUploads;
    Frame();
    shot = renderer->Capture({0, H - 2, 2, 2});
    // Without saturation the three channels of (100, 150, 200) become equal.
    EXPECT_EQ(at(1, 0), (std::vector<int>{141, 141, 141}));
    EXPECT_EQ(renderer->GetStats().textureUploads, uploads + 1) << "the changed filter's copy, once";
    EXPECT_EQ(renderer->Textures().VariantCount(), 1u) << "the old strength's copy is gone";
    Frame();
    EXPECT_EQ(renderer->GetStats().textureUploads, uploads + 1);
}
