// The platform demo screen: every kind of control on one canvas, each wired to a small animation, so
// the platform can be seen (and scripted) before the app's own screens exist.
#include "app/AppOptions.h"
#include "app/Boot.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/scene/Scene.h"
#include "platform/time/DOTween.h"
#include "platform/time/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

// The palette of the screens.
constexpr Color kCream{0xFF, 0xF7, 0xEE, 0xFF};
constexpr Color kPink{0xFF, 0x9E, 0xB5, 0xFF};
constexpr Color kLavender{0xB9, 0xA7, 0xFF, 0xFF};
constexpr Color kMint{0x9F, 0xE3, 0xC7, 0xFF};
constexpr Color kSky{0x9C, 0xCB, 0xFF, 0xFF};
constexpr Color kButter{0xFF, 0xE0, 0x8A, 0xFF};
constexpr Color kText{0x4A, 0x3B, 0x4C, 0xFF};
constexpr Color kMuted{0x8C, 0x7B, 0x8E, 0xFF};
constexpr Color kOutline{0x3A, 0x2B, 0x3C, 0xFF};
constexpr Color kShadow{0x4A, 0x3B, 0x4C, 31}; // 12 %

// A small coverage rasteriser for the demo's shapes, drawn with signed distance functions so edges
// are smooth at any size.
class Picture {
public:
    // Four bytes a pixel (red, green, blue, alpha), rows following one another; all zero, so the
    // picture starts fully transparent.
    Picture(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h * 4, 0) {}

    // Paints `c` where `dist` (pixels, negative inside) says, with an edge `soft` pixels wide.
    void Fill(const std::function<float(float, float)>& dist, Color c, float soft = 1) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float d = dist(x + 0.5f, y + 0.5f);
                // The edge is centred on distance 0: with soft 1 a pixel at -0.5 is fully covered,
                // at 0 half and at 0.5 not at all. With soft 10 the same ramp runs from -5 to 5.
                float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
                if (cover <= 0) continue;
                Blend(x, y, c, cover * c.af());
            }
    }

    // Moves the pixels into the texture, so this must be the last call on a picture: nothing is
    // left to paint on.
    std::shared_ptr<Sprite> ToSprite(const std::string& name) {
        auto tex = std::make_shared<Texture2D>(w_, h_, std::move(px_), name);
        return Sprite::FromTexture(tex, name);
    }

private:
    // Draws one colour over the pixel already there, with the colour stored apart from its alpha
    // (not premultiplied). White at 0.5 over black at 0.5 gives alpha 0.5 + 0.5 * 0.5 = 0.75 and a
    // channel of 0.5 / 0.75 = 0.667, stored as 170.
    void Blend(int x, int y, Color c, float a) {
        std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
        float da = p[3] / 255.0f;
        float oa = a + da * (1 - a);
        auto mix = [&](std::uint8_t dst, std::uint8_t src) {
            // A result with no alpha has no colour, and the division below would be by zero.
            if (oa <= 0) return std::uint8_t{0};
            float v = (src / 255.0f * a + dst / 255.0f * da * (1 - a)) / oa;
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = static_cast<std::uint8_t>(oa * 255 + 0.5f);
    }

    int w_, h_;
    std::vector<std::uint8_t> px_;
};

// Signed distance to a box with round corners: the box is shrunk by r, the distance to that core
// is taken, then r is subtracted. For the 280 by 130 pill with r 65 the core is a line reaching 75
// each way from the centre; the point (280, 65) is 65 from its end, so the result is 0, on the
// edge.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    float qx = std::abs(x - cx) - (hw - r), qy = std::abs(y - cy) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// White rounded rectangles (tinted by the image colour), one texture per size and shape.
std::shared_ptr<Sprite> RoundRect(int w, int h, int radius, float soft = 1) {
    // Kept until the program ends, so that equal buttons and list rows share one texture. Softness
    // is part of the key because a card and its shadow differ in nothing else.
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<Sprite>> cache;
    auto key = std::make_tuple(w, h, radius, static_cast<int>(soft));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A soft edge spreads half of soft beyond the shape, so the shape is drawn in by soft on every
    // side to keep the fade inside the texture. A hard one may touch the border: the outermost
    // pixel centres lie 0.5 inside it and are fully covered.
    float pad = soft > 1 ? soft : 0;
    Picture p(w, h);
    p.Fill(
        [=](float x, float y) {
            return RoundedBox(x, y, w / 2.0f, h / 2.0f, w / 2.0f - pad, h / 2.0f - pad, radius);
        },
        Color::White(), soft);
    return cache[key] = p.ToSprite("roundrect");
}

std::shared_ptr<Sprite> Ring(int d, float width) {
    Picture p(d, d);
    float c = d / 2.0f;
    // The distance to the ring's middle line, less half its width, gives a band. Ring(300, 22) has
    // that line at radius 138 and covers 127 to 149, which leaves a pixel free at the border for
    // the smooth edge.
    p.Fill([=](float x, float y) { return std::abs(Circle(x, y, c, c, c - width / 2 - 1)) - width / 2; },
           Color::White());
    return p.ToSprite("ring");
}

// A round face drawn like the avatar art: white with grey shading and dark outlines, so that a colour
// multiply tints the skin and leaves the lines dark.
std::shared_ptr<Sprite> Face(int d) {
    Picture p(d, d);
    float c = d / 2.0f, r = d * 0.42f;
    p.Fill([=](float x, float y) { return Circle(x, y, c, c, r + 4); }, kOutline);
    p.Fill([=](float x, float y) { return Circle(x, y, c, c, r - 3); }, Color{0xC8, 0xC8, 0xC8, 0xFF});
    p.Fill([=](float x, float y) { return Circle(x, y, c - r * 0.12f, c - r * 0.12f, r * 0.86f); },
           Color::White(), 6);
    for (float ex : {c - r * 0.38f, c + r * 0.38f}) {
        p.Fill([=](float x, float y) { return Circle(x, y, ex, c - r * 0.05f, r * 0.13f); }, Color::Black());
        p.Fill([=](float x, float y) { return Circle(x, y, ex + r * 0.04f, c - r * 0.1f, r * 0.04f); },
               Color::White());
    }
    for (float bx : {c - r * 0.6f, c + r * 0.6f})
        p.Fill([=](float x, float y) { return Circle(x, y, bx, c + r * 0.25f, r * 0.12f); },
               Color{0xFF, 0x9E, 0xB5, 0x90}, 4);
    p.Fill(
        [=](float x, float y) {
            // A band 8 wide round a circle. Taking the larger of two distances keeps only what
            // lies inside both, and y grows downwards here, so what is left is a smile.
            float arc = std::abs(Circle(x, y, c, c + r * 0.1f, r * 0.32f)) - 4;
            return std::max(arc, (c + r * 0.22f) - y); // the lower part of the circle only
        },
        kOutline);
    return p.ToSprite("face");
}

// Both anchors are one point, so size is the real size here. Callers that move anchorMax
// afterwards turn sizeDelta into a difference from the span between the anchors.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                  Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = parent->CreateChild(name);
    RectTransform& rt = go->transform();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return go;
}

// A child placed from the top centre of its parent, `top` units down.
GameObject* Row(GameObject* parent, const std::string& name, float x, float top, Vector2 size) {
    // Positions grow upwards in the layout, so a distance down is negated; the pivot at the top
    // makes it the distance to the row's top edge.
    return Child(parent, name, {0.5f, 1}, {x, -top}, size, {0.5f, 1});
}

Image* Paint(GameObject* go, Color c, std::shared_ptr<Sprite> sprite = nullptr) {
    auto* img = go->AddComponent<Image>();
    img->color = c;
    img->sprite = std::move(sprite);
    return img;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Color c,
            TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject* go = parent->CreateChild(name);
    go->transform().SetStretch();
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    t->alignment = align;
    // The text fills its parent and would otherwise take the hits meant for the button or field
    // under it.
    t->raycastTarget = false;
    return t;
}

// A white card with a soft shadow 12 units below it.
GameObject* Card(GameObject* parent, const std::string& name, float top, Vector2 size) {
    GameObject* shadow = Row(parent, name + "Shadow", 0, top + 12, size);
    Paint(shadow, kShadow, RoundRect(static_cast<int>(size.x), static_cast<int>(size.y), 28, 10))
        ->raycastTarget = false;
    GameObject* card = Row(parent, name, 0, top, size);
    Paint(card, Color::White(), RoundRect(static_cast<int>(size.x), static_cast<int>(size.y), 28));
    return card;
}

// The screen's behaviour: the status line and the animations the controls start.
class DemoScreen : public MonoBehaviour {
public:
    ZD_COMPONENT_CLONE(DemoScreen)

    Handle<Text> status;
    // Every use of these handles tests Get() first, so a tween or listener that runs when the
    // target is gone does nothing.
    Handle<RectTransform> face;
    Handle<Image> faceImage;
    Handle<Image> ring;
    Handle<CanvasGroup> faceGroup;
    Handle<Text> caption;

    void Say(const std::string& s) {
        if (auto* t = status.Get()) t->text = s;
    }

    // The click animation of every button: down to 0.9 and back, then the action.
    void Press(Button* b, Color tint, std::function<void()> action) {
        Handle<Button> hb(b);
        b->onClick.AddListener([hb, tint, action] {
            Button* btn = hb.Get();
            if (!btn) return;
            RectTransform& rt = btn->transform();
            // Finishes a click animation still running, so the scale is back at 1 before the next
            // starts; merely stopping it would leave the button where it was, say at 0.93. The
            // sequence is found here because SetTarget gives it the same transform.
            DOKill(&rt, true);
            if (auto* img = btn->GetComponent<Image>()) DOColor(img, tint, 0.2f).SetEase(Ease::OutQuad);
            Sequence s = DOTween::Sequence();
            s.Append(DOScale(rt, 0.9f, 0.1f).SetEase(Ease::OutQuad))
                .Append(DOScale(rt, 1.0f, 0.1f).SetEase(Ease::OutBack))
                .SetTarget(&rt);
            // Called within the click itself, when the tweens have only been started.
            action();
        });
    }

    void Bounce() {
        Say("Bounce! 弹跳！");
        if (auto* f = face.Get()) {
            // Bounce and Spin share this target, so each first completes the other. Completed, a
            // bounce ends at its starting scale; stopped halfway at 1.1, that would become the
            // size the face returns to from then on.
            DOKill(f, true);
            DOScale(*f, 1.2f, 0.15f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
        }
    }

    void Spin() {
        Say("Spin! 旋转！");
        if (auto* f = face.Get()) {
            DOKill(f, true);
            f->SetRotation(0);
            // -360 is a full turn that ends looking like 0; the rotation is then written as 0 so
            // that turns do not pile up.
            DORotate(*f, -360, 0.6f).SetEase(Ease::InOutSine).OnComplete([this] {
                if (auto* r = face.Get()) r->SetRotation(0);
            });
        }
    }

    void Fade() {
        Say("Fade! 淡出又淡入");
        if (auto* g = faceGroup.Get()) {
            // The fade is two loops of 0.3 s, there and back, and ends at the alpha it began with;
            // completing a running one first keeps that start unchanged.
            DOKill(g, true);
            DOFade(g, 0.15f, 0.3f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
        }
    }

    void Colour(const std::string& name, Color c) {
        Say("Colour: " + name);
        if (auto* img = faceImage.Get()) {
            // Stopped, not completed: the new tween sets out from the colour now showing, so quick
            // changes of choice do not jump.
            DOKill(img);
            DOColor(img, c, 0.3f).SetEase(Ease::OutQuad);
        }
    }

    void Level(float v) {
        if (auto* r = ring.Get()) {
            DOKill(r);
            // The slider runs from 0 to 100, the ring from 0 to 1: 50 becomes 0.5.
            DOFillAmount(r, v / 100.0f, 0.2f).SetEase(Ease::OutQuad);
        }
    }

    void Name(const std::string& name) {
        if (auto* c = caption.Get()) c->text = name.empty() ? "Hello! 你好！" : "Hello, " + name + "! 你好！";
    }
};

Button* PillButton(GameObject* parent, DemoScreen* screen, const std::string& name, const std::string& label,
                   float x, Color colour, Color tint, std::function<void()> action) {
    GameObject* go = Row(parent, name, x, 40, {280, 130});
    Paint(go, colour, RoundRect(280, 130, 65));
    auto* b = go->AddComponent<Button>();
    Label(go, "Text", label, 40, kText);
    screen->Press(b, tint, std::move(action));
    return b;
}

Toggle* ColourToggle(GameObject* parent, ToggleGroup* group, DemoScreen* screen, const std::string& name,
                     const std::string& label, float x, Color c) {
    GameObject* go = Row(parent, name, x, 240, {280, 100});
    // Draws nothing, but lets the whole 280 by 100 row take hits, the gaps between box and label
    // included.
    Paint(go, Color::Clear());
    auto* t = go->AddComponent<Toggle>();
    GameObject* box = Child(go, "Background", {0, 0.5f}, {20, 0}, {72, 72}, {0, 0.5f});
    Paint(box, kText, Ring(72, 7));
    GameObject* mark = Child(box, "Checkmark", {0.5f, 0.5f}, {0, 0}, {40, 40});
    Image* dot = Paint(mark, c, RoundRect(40, 40, 20));
    t->graphic = dot;
    GameObject* text = Child(go, "Label", {0, 0.5f}, {110, 0}, {170, 100}, {0, 0.5f});
    Label(text, "Text", label, 40, kText, TextAnchor::MiddleLeft);
    t->SetGroup(group);
    t->onValueChanged.AddListener([screen, label, c](bool on) {
        // A change of choice is reported by two toggles; the one going off must not colour the
        // face.
        if (on) screen->Colour(label, c);
    });
    return t;
}

} // namespace

void BootDemoScene(AppHost& host, const AppOptions& options) {
    (void)options;
    // Built detached and added to the scene at the end, as a template is, so that every component
    // wakes up with its settings and references already in place.
    auto tree = std::make_unique<GameObject>("Canvas");
    GameObject* root = tree.get();
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    auto* screen = root->AddComponent<DemoScreen>();

    GameObject* bg = root->CreateChild("Background");
    bg->transform().SetStretch();
    Paint(bg, kCream);

    GameObject* title = Row(root, "Title", 0, 70, {1000, 100});
    Label(title, "Text", "Zandoro 角色工坊", 64, kText);
    GameObject* subtitle = Row(root, "Subtitle", 0, 170, {1000, 60});
    Label(subtitle, "Text", "Platform demo · 平台演示", 40, kMuted);

    // The face the controls animate, with its level ring and caption.
    GameObject* stage = Row(root, "Stage", 0, 250, {1000, 330});
    // Ring and face share a centre; the ring's hole, 254 across, leaves room for the 240 face.
    GameObject* ringGo = Child(stage, "Ring", {0.5f, 0.5f}, {-200, 0}, {300, 300});
    Image* ring = Paint(ringGo, kButter, Ring(300, 22));
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->fillAmount = 0.5f;
    ring->raycastTarget = false;
    GameObject* faceGo = Child(stage, "Face", {0.5f, 0.5f}, {-200, 0}, {240, 240});
    auto* faceGroup = faceGo->AddComponent<CanvasGroup>();
    Image* faceImage = Paint(faceGo, kPink, Face(240));
    GameObject* captionGo = Child(stage, "Caption", {0.5f, 0.5f}, {190, 0}, {480, 200});
    Text* caption = Label(captionGo, "Text", "Hello! 你好！", 48, kText);
    // Three components of one object: tweens are stopped by target, so a turn, a fade and a colour
    // change can run side by side.
    screen->face = &faceGo->transform();
    screen->faceImage = faceImage;
    screen->faceGroup = faceGroup;
    screen->ring = ring;
    screen->caption = caption;

    // Buttons, toggles and the slider on one card.
    GameObject* card = Card(root, "Controls", 610, {980, 560});
    PillButton(card, screen, "Bounce", "Bounce 弹跳", -320, kPink, kButter, [screen] { screen->Bounce(); });
    PillButton(card, screen, "Spin", "Spin 旋转", 0, kLavender, kSky, [screen] { screen->Spin(); });
    PillButton(card, screen, "Fade", "Fade 淡出", 320, kMint, kLavender, [screen] { screen->Fade(); });
    GameObject* statusGo = Row(card, "Status", 0, 180, {900, 60});
    screen->status = Label(statusGo, "Text", "Tap a button · 点一个按钮", 36, kMuted);

    // Only carries the group; the toggles are children of the card, tied to it by SetGroup.
    GameObject* toggles = Row(card, "Colours", 0, 0, {980, 0});
    auto* group = toggles->AddComponent<ToggleGroup>();
    Toggle* first = ColourToggle(card, group, screen, "Pink", "Pink 粉", -320, kPink);
    ColourToggle(card, group, screen, "Mint", "Mint 绿", 0, kMint);
    ColourToggle(card, group, screen, "Sky", "Sky 蓝", 320, kSky);
    // The face is painted pink already, so no listener needs to run and the status line keeps its
    // first text.
    first->SetIsOnWithoutNotify(true);

    GameObject* sliderGo = Row(card, "Level", -100, 400, {640, 80});
    Paint(sliderGo, Color::Clear());
    GameObject* track = Child(sliderGo, "Background", {0, 0.5f}, {0, 0}, {0, 24}, {0, 0.5f});
    // With the anchors at both ends, a width of 0 means the full width of the slider.
    track->transform().anchorMax = {1, 0.5f};
    Paint(track, Color{0xEF, 0xE6, 0xF0, 0xFF}, RoundRect(640, 24, 12))->raycastTarget = false;
    GameObject* fillArea = Child(sliderGo, "Fill Area", {0, 0.5f}, {0, 0}, {0, 24}, {0, 0.5f});
    fillArea->transform().anchorMax = {1, 0.5f};
    GameObject* fill = Child(fillArea, "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 0.5f});
    Paint(fill, kLavender, RoundRect(640, 24, 12))->raycastTarget = false;
    GameObject* handle = Child(sliderGo, "Handle", {0, 0.5f}, {0, 0}, {72, 72});
    Paint(handle, Color::White(), RoundRect(72, 72, 36));
    GameObject* handleRing = Child(handle, "Ring", {0.5f, 0.5f}, {0, 0}, {72, 72});
    Paint(handleRing, kLavender, Ring(72, 8))->raycastTarget = false;
    auto* slider = sliderGo->AddComponent<Slider>();
    slider->fillRect = &fill->transform();
    slider->handleRect = &handle->transform();
    slider->targetGraphic = handle->GetComponent<Image>();
    // The range is set before the value, so that 50 is held against a maximum of 100.
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    // Set silently: the ring's 0.5 and the label's 50 % are already written to match, and must be
    // changed together with it.
    slider->SetValueWithoutNotify(50);
    GameObject* valueGo = Row(card, "LevelValue", 350, 400, {220, 80});
    Text* value = Label(valueGo, "Text", "50 %", 40, kText);
    Handle<Text> hv(value);
    slider->onValueChanged.AddListener([screen, hv](float v) {
        if (auto* t = hv.Get()) t->text = std::to_string(static_cast<int>(v)) + " %";
        screen->Level(v);
    });

    // The name field.
    GameObject* fieldShadow = Row(root, "NameShadow", 0, 1212, {980, 130});
    Paint(fieldShadow, kShadow, RoundRect(980, 130, 28, 10))->raycastTarget = false;
    GameObject* fieldGo = Row(root, "Name", 0, 1200, {980, 130});
    Paint(fieldGo, Color::White(), RoundRect(980, 130, 28));
    // Stretched over the field: 40 in from the left and 80 narrower, so 40 stay free on the right
    // too.
    GameObject* textArea = Child(fieldGo, "Text Area", {0, 0}, {40, 0}, {-80, 0}, {0, 0});
    textArea->transform().anchorMax = {1, 1};
    Text* placeholder =
        Label(textArea, "Placeholder", "Type your name · 输入名字", 40, kMuted, TextAnchor::MiddleLeft);
    Text* typed = Label(textArea, "Text", "", 40, kText, TextAnchor::MiddleLeft);
    auto* field = fieldGo->AddComponent<InputField>();
    field->textComponent = typed;
    field->placeholder = placeholder;
    field->characterLimit = 20;
    field->onValueChanged.AddListener([screen](const std::string& s) { screen->Name(s); });

    // A scroll view of items.
    GameObject* scrollGo = Card(root, "List", 1380, {980, 480});
    // Clips the rows to the card's rounded shape, while showMaskGraphic keeps the white card
    // itself visible.
    scrollGo->AddComponent<Mask>()->showMaskGraphic = true;
    auto* scroll = scrollGo->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = Child(scrollGo, "Content", {0, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    content->transform().anchorMax = {1, 1};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->padding = {24, 24, 20, 20};
    layout->spacing = 16;
    // The rows keep their own height of 110. Twelve of them, eleven gaps of 16 and 20 above and
    // below make 1536, of which the card shows 480.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &content->transform();
    scroll->viewport = &scrollGo->transform();
    const Color rows[] = {kPink, kLavender, kMint, kSky, kButter};
    for (int i = 1; i <= 12; ++i) {
        std::string n = std::to_string(i);
        GameObject* item = content->CreateChild("Item" + n);
        // The width is left to the layout: 980 less 24 on both sides is the 932 the sprite is
        // drawn for.
        item->transform().sizeDelta = {0, 110};
        Paint(item, rows[(i - 1) % 5], RoundRect(932, 110, 55));
        auto* b = item->AddComponent<Button>();
        Label(item, "Text", "Item " + n + " · 第 " + n + " 项", 40, kText);
        b->onClick.AddListener([screen, n] { screen->Say("Picked item " + n + " · 选了第 " + n + " 项"); });
    }
    host.scene().AddRoot(std::move(tree));
    Log::Info("Demo screen ready.");
}
