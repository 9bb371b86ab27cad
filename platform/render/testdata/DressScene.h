/*
 * Builds a fixed UI tree in the caller's scene from pictures computed out of a size and a seed, so
 * two builds have the same pixels and layout. Build creates the objects parent first; AddImage
 * adds each picture as a child placed by Place, whose coordinates count from the parent's top-left
 * corner, so moving a parent's rect moves its contents too. The result hands back raw pointers
 * into the scene beside shared sprites, so the scene must outlive any use of the pointers.
 */
#pragma once
// The dress screen's worst case, built in code for the benchmarks: a full-screen panel background, a
// 1080 x 1080 scene background, an avatar of 40 tinted layers on the shared 1080 canvas, 30 grid items
// with frame, icon and marks, 16 tabs and 20 short texts, in a 1080 x 1920 reference canvas.
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace DressScene {

// A w x h picture: a soft-edged white-to-grey ellipse with a dark outline on transparency, like a part
// layer (opaque: a filled rectangle with a gradient, like a background).
inline std::shared_ptr<Texture2D> Picture(int w, int h, bool opaque, int seed = 0) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // Pixel centres are mapped to -1..1 on both axes, so the ellipse is symmetric and
            // touches the edges whatever w and h are.
            const float nx = (x + 0.5f) / w * 2 - 1, ny = (y + 0.5f) / h * 2 - 1;
            const float r = std::sqrt(nx * nx + ny * ny);
            // Integer steps from 228 down to 201, repeating every 64 pixels along the diagonal;
            // the seed shifts the pattern, so pictures of one size still differ.
            const auto shade = static_cast<std::uint8_t>(228 - 28 * ((x + y + seed) % 64) / 64);
            if (opaque) {
                p[0] = shade, p[1] = static_cast<std::uint8_t>(shade - 10), p[2] = 240, p[3] = 255;
            } else if (r < 0.93f) {
                p[0] = p[1] = p[2] = shade, p[3] = 255;
            } else if (r < 1.0f) {
                // The outline's alpha falls from about 255 at r = 0.93 to 0 at r = 1; at r = 0.965
                // it is 127.
                p[0] = 0x3A, p[1] = 0x2B, p[2] = 0x3C,
                p[3] = static_cast<std::uint8_t>(255 * (1.0f - r) / 0.07f);
            } else {
                p[0] = p[1] = p[2] = p[3] = 0;
            }
        }
    return std::make_shared<Texture2D>(w, h, std::move(px));
}

// The layers are in creation order, and layer i uses sprites[2 + i], because the two backgrounds
// come first.
struct Built {
    GameObject* canvas = nullptr;
    std::vector<Image*> layers;
    std::vector<Text*> texts;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

inline void Place(GameObject* go, float x, float y, float w, float h) {
    // Top-left origin in reference units.
    auto& rt = go->transform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    // Anchor and pivot both sit at the top-left corner with y pointing up, so a distance down from
    // the top is negated.
    rt.anchoredPosition = {x, -y};
    rt.sizeDelta = {w, h};
}

inline Image* AddImage(GameObject* parent, const std::string& name, std::shared_ptr<Sprite> sprite, float x,
                       float y, float w, float h, Color color = Color::White()) {
    GameObject* go = parent->CreateChild(name);
    Place(go, x, y, w, h);
    auto* img = go->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    return img;
}

inline Built Build(Scene& scene) {
    Built b;
    b.canvas = scene.CreateRoot("Canvas");
    b.canvas->AddComponent<Canvas>();
    b.canvas->AddComponent<CanvasScaler>();

    auto panel = Sprite::FromTexture(Picture(1080, 1920, true));
    auto sceneBg = Sprite::FromTexture(Picture(1080, 1080, true, 7));
    b.sprites = {panel, sceneBg};
    AddImage(b.canvas, "panelBg", panel, 0, 0, 1080, 1920);
    AddImage(b.canvas, "sceneBg", sceneBg, 0, 0, 1080, 1080);

    GameObject* avatar = b.canvas->CreateChild("avatar");
    Place(avatar, 0, 0, 1080, 1080);
    const Color palette[] = {{255, 158, 181, 255}, {185, 167, 255, 255}, {159, 227, 199, 255},
                             {156, 203, 255, 255}, {255, 224, 138, 255}, {255, 230, 215, 255}};
    for (int i = 0; i < 40; ++i) {
        // Part layers: mostly mid-sized, a few large (body, hair), each trimmed inside the 1080 canvas.
        const int side = i % 8 == 0 ? 720 : i % 3 == 0 ? 512 : 320;
        auto sprite = Sprite::FromTexture(Picture(side, side, false, i));
        sprite->size = {1080, 1080};
        // The remainder keeps the trimmed part inside the canvas: layer 8 (side 720) is offset by
        // 776 % 360 = 56 and 488 % 360 = 128.
        sprite->trimOffset = {static_cast<float>((i * 97) % (1080 - side)),
                              static_cast<float>((i * 61) % (1080 - side))};
        b.sprites.push_back(sprite);
        b.layers.push_back(
            AddImage(avatar, "layer" + std::to_string(i), sprite, 0, 0, 1080, 1080, palette[i % 6]));
    }

    GameObject* grid = b.canvas->CreateChild("grid");
    Place(grid, 40, 1180, 1000, 700);
    grid->AddComponent<Mask>();
    grid->AddComponent<Image>()->color = {255, 247, 238, 255};
    auto frame = Sprite::FromTexture(Picture(180, 180, false, 3));
    auto icon = Sprite::FromTexture(Picture(140, 140, false, 5));
    auto mark = Sprite::FromTexture(Picture(40, 40, false, 9));
    b.sprites.insert(b.sprites.end(), {frame, icon, mark});
    for (int i = 0; i < 30; ++i) {
        // Five columns, six rows, 200 apart: item 17 is at (400, 600). The grid is 700 high, so
        // row 3 crosses its bottom edge and rows 4 and 5 lie wholly below it.
        const float x = static_cast<float>(i % 5) * 200, y = static_cast<float>(i / 5) * 200;
        Image* f = AddImage(grid, "item" + std::to_string(i), frame, x, y, 180, 180);
        // The positions are relative to the item's frame. All items share one icon texture, drawn
        // in six tints.
        AddImage(f->gameObject(), "icon", icon, 20, 20, 140, 140, palette[i % 6]);
        AddImage(f->gameObject(), "lock", mark, 130, 10, 40, 40);
        AddImage(f->gameObject(), "new", mark, 10, 130, 40, 40, {255, 80, 80, 255});
    }

    auto tab = Sprite::FromTexture(Picture(120, 120, false, 11));
    b.sprites.push_back(tab);
    for (int i = 0; i < 16; ++i)
        AddImage(b.canvas, "tab" + std::to_string(i), tab, 20 + static_cast<float>(i % 8) * 130,
                 1090 + static_cast<float>(i / 8) * 0, 120, 80, palette[i % 6]);

    for (int i = 0; i < 20; ++i) {
        GameObject* go = b.canvas->CreateChild("text" + std::to_string(i));
        Place(go, 20 + static_cast<float>(i % 5) * 210, 1200 + static_cast<float>(i / 5) * 200, 200, 50);
        auto* t = go->AddComponent<Text>();
        // The number makes each string different, and the two scripts alternate: i = 13 gives
        // "Item 13" at (650, 1600).
        t->text = i % 2 ? "Item " + std::to_string(i) : "发型 " + std::to_string(i);
        t->fontSize = 32;
        t->alignment = TextAnchor::MiddleCenter;
        b.texts.push_back(t);
    }
    return b;
}

} // namespace DressScene
