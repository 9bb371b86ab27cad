/*
 * Checks event routing by building small canvases, feeding pointer, key and SDL events and
 * comparing the exact order of callbacks. Probe components append to the shared g_events log, and
 * Take reads and empties it between steps. A test places its nodes, calls Resolve so that hit
 * testing has rectangles, then sends input. The later tests drive real widgets such as buttons,
 * sliders, scroll views and text fields, and finally go through SdlInput to check the conversion
 * of coordinates.
 */
#include "platform/input/EventSystem.h"

#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/input/SdlInput.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by all probes, so the log shows the order of events across objects and not just within
// one.
std::vector<std::string> g_events;

// Logs every pointer callback as "<object>:<Event>".
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    ZD_COMPONENT_CLONE(Probe)
    std::function<void()> onClick;
    void Log(const char* what) { g_events.push_back(name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    // Logs before running onClick, so the click is recorded even if the callback destroys the
    // object.
    void OnPointerClick(PointerEventData&) override {
        Log("Click");
        if (onClick) onClick();
    }
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
};

// Has no pointer down or click handler, so a press on it or its children can be claimed by another
// object while this one remains the drag target.
class DragProbe : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ZD_COMPONENT_CLONE(DragProbe)
    Vector2 lastDelta;
    void OnBeginDrag(PointerEventData&) override { g_events.push_back(name() + ":BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        g_events.push_back(name() + ":Drag");
        // Keeps the delta of the latest drag event alone, to check that deltas are measured from
        // move to move.
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { g_events.push_back(name() + ":EndDrag"); }
};

// A 1080 x 1920 canvas at scale 1, so layout units are screen points with the origin bottom-left.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is global and would otherwise carry entries over from an earlier test.
        g_events.clear();
        canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        // The focused field is found through a static call, so focus left behind could reach the
        // next test.
        if (InputField* f = InputField::Focused()) f->DeactivateInputField();
        // Objects handed to Destroy live until this runs.
        Scene::FlushDestroyed();
    }
    // A child placed by its bottom-left corner inside its parent, with an image unless told otherwise.
    GameObject* Node(GameObject* parent, const char* name, Rect r, bool image = true) {
        GameObject* g = parent->CreateChild(name);
        auto& t = g->transform();
        // With anchors and pivot at the bottom-left, anchoredPosition is the distance between the
        // corners of child and parent. A child at (100, 100) in a parent at (300, 0) starts at
        // (400, 100) on screen.
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        if (image) g->AddComponent<Image>();
        return g;
    }
    // Must follow any change of layout that a test wants to hit, because raycasts read the
    // resolved rectangles.
    void Resolve() { Layout::Resolve(scene, {1080, 1920}, Text::Estimate()); }
    // Press and release at one point with pointer 0 and no move between them, so no drag can
    // begin.
    void Tap(Vector2 p) {
        events.PointerDown(0, p);
        events.PointerUp(0, p);
    }
    // "-" stands for no hit, which keeps the expected values plain strings.
    std::string HitName(Vector2 p) {
        GameObject* g = events.Raycast(p);
        return g ? g->name : "-";
    }
    // Returns the log and leaves it empty, so each comparison covers just the events since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }
    using V = std::vector<std::string>;
    Scene scene;
    // Made without a scene, so it asks for the active scene at each raycast.
    EventSystem events;
    GameObject* canvas = nullptr;
};

TEST_F(InputTest, RaycastFindsTheTopmostTarget) {
    GameObject* back = Node(canvas, "back", {0, 0, 500, 500});
    Node(back, "child", {100, 100, 100, 100});
    // Covers 300 to 700 both ways and overlaps "back" up to 500. At (499, 499) both contain the
    // point and the later sibling wins.
    Node(canvas, "front", {300, 300, 400, 400});
    // This node, "hidden" and "off" each cover the whole canvas above the earlier nodes. If one
    // were not skipped, it would win nearly every case below.
    GameObject* glass = Node(canvas, "glass", {0, 0, 1080, 1920});
    glass->GetComponent<Image>()->raycastTarget = false;
    GameObject* hidden = Node(canvas, "hidden", {0, 0, 1080, 1920});
    hidden->SetActive(false);
    GameObject* off = Node(canvas, "off", {0, 0, 1080, 1920});
    off->GetComponent<Image>()->SetEnabled(false);
    GameObject* clear = Node(canvas, "clear", {900, 0, 100, 100});
    // A fully transparent colour does not stop an image from being hit; only an alpha threshold
    // looks at the pixels.
    clear->GetComponent<Image>()->color = Color::Clear();
    Resolve();
    GameObject* late = Node(canvas, "late", {0, 0, 1080, 1920}); // not laid out yet, so not drawn

    struct Case {
        Vector2 p;
        const char* want;
    } cases[] = {{{50, 50}, "back"}, {{150, 150}, "child"}, {{400, 400}, "front"}, {{499, 499}, "front"},
                 {{600, 100}, "-"},  {{950, 50}, "clear"},  {{-5, 10}, "-"},       {{1000, 1900}, "-"}};
    for (auto& c : cases)
        EXPECT_EQ(HitName(c.p), c.want) << c.p.x << "," << c.p.y;
    // The next Resolve would lay it out, and it would then cover the rest of the canvas.
    late->SetActive(false);

    // A canvas with a higher sorting order is on top, wherever it is in the tree.
    GameObject* overlayRoot = scene.CreateRoot("Overlay");
    overlayRoot->AddComponent<Canvas>()->sortingOrder = 5;
    Node(overlayRoot, "popup", {0, 0, 200, 200});
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    // Puts the overlay first among the roots, so its win can come from sortingOrder alone.
    scene.GetRoot(scene.RootCount() - 1)->SetAsFirstSibling();
    Resolve();
    EXPECT_EQ(HitName({50, 50}), "popup");
    // Now 0 against the main canvas's 1. No new Resolve is needed, as the canvases are sorted at
    // each raycast.
    overlayRoot->GetComponent<Canvas>()->sortingOrder = 0;
    EXPECT_EQ(HitName({50, 50}), "back");
}

TEST_F(InputTest, CanvasGroupsAndMasksLimitRaycasts) {
    Node(canvas, "under", {0, 0, 1080, 1920});
    GameObject* panel = Node(canvas, "panel", {100, 100, 400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    // Offsets are inside the panel, so this covers 100 to 200 on screen and (150, 150) hits it.
    GameObject* inner = Node(panel, "inner", {0, 0, 100, 100});
    GameObject* masked = Node(canvas, "mask", {600, 600, 100, 100});
    masked->AddComponent<Mask>();
    // Covers 650 to 850 on screen, but the mask ends at 700, so just the part from 650 to 700 can
    // be hit.
    Node(masked, "spill", {50, 50, 200, 200});
    Resolve();

    EXPECT_EQ(HitName({150, 150}), "inner");
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName({150, 150}), "under");
    // This point lies on the panel outside "inner", so it shows that the group also covers the
    // object it sits on.
    EXPECT_EQ(HitName({300, 300}), "under");
    auto* own = inner->AddComponent<CanvasGroup>();
    // Cuts the child off from the panel's group: its own flag alone decides, and it blocks by
    // default.
    own->ignoreParentGroups = true;
    EXPECT_EQ(HitName({150, 150}), "inner");
    own->ignoreParentGroups = false;
    EXPECT_EQ(HitName({150, 150}), "under");

    EXPECT_EQ(HitName({680, 680}), "spill") << "inside the mask";
    // Inside the mask but left of and below "spill", so the mask's own image takes the point.
    EXPECT_EQ(HitName({620, 620}), "mask");
    EXPECT_EQ(HitName({780, 780}), "under") << "the part outside the mask is clipped";
}

TEST_F(InputTest, TapsOnSeeThroughPixelsOfAnAlphaTestedImageFallThroughToWhatIsBeneath) {
    // A 4 x 4 picture whose columns are opaque, opaque, half (alpha 128) and clear, left to right.
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y) {
        // Four bytes a pixel with alpha last: for row 1, column 2 the index is (4 + 2) * 4 + 3 =
        // 27.
        px[(y * 4 + 2) * 4 + 3] = 128;
        px[(y * 4 + 3) * 4 + 3] = 0;
    }
    auto texture = std::make_shared<Texture2D>(4, 4, std::move(px));
    GameObject* under = Node(canvas, "under", {0, 0, 1080, 1920});
    under->AddComponent<Probe>();
    // 400 points over four columns makes each 100 wide: opaque from 0 to 200, half from 200 to
    // 300, clear from 300 to 400.
    GameObject* layer = Node(canvas, "layer", {0, 0, 400, 400});
    layer->AddComponent<Probe>();
    auto* image = layer->GetComponent<Image>();
    image->sprite = Sprite::FromTexture(texture);
    Resolve();

    struct Case {
        const char* what;
        std::function<void(Image&)> setup;
        Vector2 p;
        const char* want;
    };
    const auto trimmed = [&](Image& i) {
        // The picture is the right half of an 8 x 4 box: the left half was cropped away.
        i.sprite = Sprite::FromTexture(texture);
        // The box is 8 units over 400 points, 50 points a unit. The picture fills 200 to 400, with
        // opaque columns up to 300, the half one up to 350 and the clear one after that.
        i.sprite->size = {8, 4};
        i.sprite->trimOffset = {4, 0};
    };
    // Alpha 128 is 128 / 255, about 0.502, which passes a threshold of 0.5 and fails one of 0.6.
    const Case cases[] = {
        {"no threshold: the whole rectangle", [](Image&) {}, {350, 50}, "layer"},
        {"opaque column", [](Image& i) { i.alphaHitTestMinimumThreshold = 0.5f; }, {50, 50}, "layer"},
        {"clear column", [](Image& i) { i.alphaHitTestMinimumThreshold = 0.5f; }, {350, 50}, "under"},
        {"alpha 128 against 0.5",
         [](Image& i) { i.alphaHitTestMinimumThreshold = 0.5f; },
         {250, 50},
         "layer"},
        {"alpha 128 against 0.6",
         [](Image& i) { i.alphaHitTestMinimumThreshold = 0.6f; },
         {250, 50},
         "under"},
        {"threshold above 1 takes nothing",
         [](Image& i) { i.alphaHitTestMinimumThreshold = 1.5f; },
         {50, 50},
         "under"},
        {"cropped-away margin of a trimmed sprite",
         [&](Image& i) {
             trimmed(i);
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {150, 50},
         "under"},
        {"opaque part of a trimmed sprite",
         [&](Image& i) {
             trimmed(i);
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {250, 50},
         "layer"},
        {"clear part of a trimmed sprite",
         [&](Image& i) {
             trimmed(i);
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {390, 50},
         "under"},
        {"letterbox of preserveAspect (400 wide, 100 high: the picture is 100 x 100 in the middle)",
         [&](Image& i) {
             i.preserveAspect = true;
             i.alphaHitTestMinimumThreshold = 0.5f;
             i.transform().sizeDelta = {400, 100};
         },
         {50, 50},
         "under"},
        {"picture of preserveAspect",
         [&](Image& i) {
             // The 100-wide picture sits from 150 to 250 with columns of 25 points, so x = 160
             // falls in the first opaque column.
             i.preserveAspect = true;
             i.alphaHitTestMinimumThreshold = 0.5f;
             i.transform().sizeDelta = {400, 100};
         },
         {160, 50},
         "layer"},
        {"unfilled part of a filled image",
         [](Image& i) {
             // Half filled from the bottom leaves 0 to 200 of the 400 points. Both filled cases
             // use x = 50, an opaque column, so height alone makes the difference.
             i.type = Image::Type::Filled;
             i.fillMethod = Image::FillMethod::Vertical;
             i.fillOrigin = Image::OriginBottom;
             i.fillAmount = 0.5f;
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {50, 300},
         "under"},
        {"filled part of a filled image",
         [](Image& i) {
             i.type = Image::Type::Filled;
             i.fillMethod = Image::FillMethod::Vertical;
             i.fillOrigin = Image::OriginBottom;
             i.fillAmount = 0.5f;
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {50, 100},
         "layer"},
        {"mirrored: the opaque columns are on the right",
         [](Image& i) {
             // Mirrored about the centre at 200, the node still covers 0 to 400. Screen x = 350 is
             // 150 right of the centre and reads the picture 150 left of it, at 50, which is
             // opaque.
             i.transform().localScale = {-1, 1};
             i.transform().pivot = {0.5f, 0.5f};
             i.transform().anchoredPosition = {200, 200};
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {350, 50},
         "layer"},
        {"mirrored: the clear column is on the left",
         [](Image& i) {
             i.transform().localScale = {-1, 1};
             i.transform().pivot = {0.5f, 0.5f};
             i.transform().anchoredPosition = {200, 200};
             i.alphaHitTestMinimumThreshold = 0.5f;
         },
         {50, 50},
         "under"},
    };
    for (const Case& c : cases) {
        // The setups change type, scale, size and sprite, so each case gets a new layer instead of
        // inheriting the last one's settings.
        layer->DetachAndDestroy();
        layer = Node(canvas, "layer", {0, 0, 400, 400});
        layer->AddComponent<Probe>();
        image = layer->GetComponent<Image>();
        image->sprite = Sprite::FromTexture(texture);
        c.setup(*image);
        Resolve();
        EXPECT_EQ(HitName(c.p), c.want) << c.what;
        // The full tap shows that handlers follow the same hit as the raycast, with no stray event
        // for the other object.
        Tap(c.p);
        const std::string name = c.want;
        EXPECT_EQ(Take(), (V{name + ":Enter", name + ":Down", name + ":Up", name + ":Click", name + ":Exit"}))
            << c.what;
    }
}

TEST_F(InputTest, ClickIsPressAndReleaseOnTheSameObjectWithoutADrag) {
    GameObject* a = Node(canvas, "a", {0, 0, 200, 200});
    a->AddComponent<Probe>();
    Node(a, "icon", {50, 50, 50, 50}); // no handler: events go up to "a"
    GameObject* b = Node(canvas, "b", {300, 0, 200, 200});
    b->AddComponent<Probe>();
    Resolve();

    // Lands on the icon, which covers 50 to 100, yet the events are logged by its parent.
    Tap({75, 75});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "a:Up", "a:Click", "a:Exit"}));

    // The release is over "b", but the up goes to "a" because it took the press. Neither gets a
    // click, and "b" gets its exit once the pointer is gone.
    events.PointerDown(0, {10, 10});
    events.PointerMove(0, {350, 10});
    events.PointerUp(0, {350, 10});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "a:Exit", "b:Enter", "a:Up", "b:Exit"}))
        << "released elsewhere";

    // Without a drag handler, moving far is not a drag: the click still lands.
    events.PointerDown(0, {10, 10});
    events.PointerMove(0, {150, 150});
    events.PointerUp(0, {150, 150});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "a:Up", "a:Click", "a:Exit"}));

    // Two fingers are independent.
    events.PointerDown(1, {10, 10});
    // Each finger has its own hover state, so pressing "b" sends no exit to "a".
    events.PointerDown(2, {310, 10});
    events.PointerUp(1, {10, 10});
    events.PointerUp(2, {310, 10});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "b:Enter", "b:Down", "a:Up", "a:Click", "a:Exit", "b:Up",
                         "b:Click", "b:Exit"}));
    // The entry is erased on release, so nothing is left to look up.
    EXPECT_EQ(events.PointerData(1), nullptr);
}

TEST_F(InputTest, DragThresholdSeparatesTapsFromDrags) {
    GameObject* list = Node(canvas, "list", {0, 0, 500, 500});
    // The list can be dragged and the item cannot, so a press on the item has different press and
    // drag targets.
    list->AddComponent<DragProbe>();
    GameObject* item = Node(list, "item", {0, 0, 100, 100});
    item->AddComponent<Probe>();
    Resolve();

    // The limit is 10 * density. At density 1 a move of 9 is a tap and exactly 10 a drag; at
    // density 2 the limit is 20, so 15 is a tap and 25 a drag.
    struct Case {
        float density, move;
        bool drags;
    } cases[] = {{1, 9, false}, {1, 10, true}, {2, 15, false}, {2, 25, true}};
    for (auto& c : cases) {
        events.density = c.density;
        events.PointerDown(0, {50, 50});
        events.PointerMove(0, {50 + c.move, 50});
        // A second move, so that a running drag sends another Drag but no second BeginDrag.
        events.PointerMove(0, {50 + c.move, 52});
        events.PointerUp(0, {50 + c.move, 52});
        // In a drag the item gets its Up before the list's BeginDrag and no Click. Its Exit comes
        // last, since the pointer stays over the item to the end.
        V want = c.drags ? V{"item:Enter", "item:Down", "item:Up",      "list:BeginDrag",
                             "list:Drag",  "list:Drag", "list:EndDrag", "item:Exit"}
                         : V{"item:Enter", "item:Down", "item:Up", "item:Click", "item:Exit"};
        EXPECT_EQ(Take(), want) << "density " << c.density << " move " << c.move;
    }
    // The last drag event went from y = 50 to 52 at the same x. The longer first move is not added
    // in.
    EXPECT_EQ(list->GetComponent<DragProbe>()->lastDelta, (Vector2{0, 2}));

    // A cancelled pointer ends its drag and never clicks.
    events.density = 1;
    events.PointerDown(0, {50, 50});
    // A move of 30 is past the limit of 10, so a drag is running when the cancel comes.
    events.PointerMove(0, {80, 50});
    events.PointerCancel(0);
    EXPECT_EQ(Take(), (V{"item:Enter", "item:Down", "item:Up", "list:BeginDrag", "list:Drag", "list:EndDrag",
                         "item:Exit"}));
}

TEST_F(InputTest, EnterAndExitFollowTheHierarchy) {
    GameObject* a = Node(canvas, "a", {0, 0, 100, 100});
    a->AddComponent<Probe>();
    GameObject* b = Node(canvas, "b", {200, 0, 300, 300});
    b->AddComponent<Probe>();
    Node(b, "bc", {0, 0, 50, 50})->AddComponent<Probe>();
    Resolve();
    // Moves without a press: hovering needs no button down.
    events.PointerMove(-1, {50, 50});
    events.PointerMove(-1, {400, 200});
    // "bc" is a child of "b", so it gets an Enter while "b" gets no Exit.
    events.PointerMove(-1, {210, 10});
    // Back on the parent: "bc" exits, and "b" gets no second Enter because it was never left.
    events.PointerMove(-1, {400, 200});
    events.PointerMove(-1, {900, 900});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Exit", "b:Enter", "bc:Enter", "bc:Exit", "b:Exit"}));
    EXPECT_FALSE(events.IsPointerOverGameObject(-1));
}

TEST_F(InputTest, OnPointerDownHearsEachPressBeforeTheHandlers) {
    Node(canvas, "a", {0, 0, 200, 200})->AddComponent<Probe>();
    Resolve();
    std::vector<Vector2> presses;
    auto id = events.onPointerDown.AddListener([&](const PointerEventData& d) {
        // Writes to the same log as the probes, which is what proves the order.
        g_events.push_back("onPointerDown:" + std::to_string(d.pointerId));
        presses.push_back(d.pressPosition);
    });
    Tap({50, 50});
    events.PointerDown(-1, {900, 900}); // over nothing: still a press
    events.PointerUp(-1, {900, 900});
    EXPECT_EQ(Take(),
              (V{"onPointerDown:0", "a:Enter", "a:Down", "a:Up", "a:Click", "a:Exit", "onPointerDown:-1"}));
    EXPECT_EQ(presses, (std::vector<Vector2>{{50, 50}, {900, 900}}));
    events.onPointerDown.RemoveListener(id);
    Tap({50, 50});
    // Still two: the third press came after the listener was removed.
    EXPECT_EQ(presses.size(), 2u);
}

TEST_F(InputTest, WithMultiTouchOffOnlyOnePointerIsTracked) {
    Node(canvas, "a", {0, 0, 200, 200})->AddComponent<Probe>();
    Node(canvas, "b", {300, 0, 200, 200})->AddComponent<Probe>();
    Resolve();
    int presses = 0;
    // Counts accepted presses; an ignored one must not raise it.
    events.onPointerDown.AddListener([&](const PointerEventData&) { ++presses; });
    events.multiTouchEnabled = false;

    events.PointerDown(0, {50, 50});
    events.PointerDown(1, {350, 50}); // ignored altogether, with its moves and release
    // Would make the pointer hover "a" and log a second Enter if the move were not dropped.
    events.PointerMove(1, {60, 60});
    events.PointerUp(1, {60, 60});
    events.PointerDown(-1, {350, 50}); // the mouse is a pointer like any finger
    events.PointerUp(-1, {350, 50});
    EXPECT_EQ(events.PointerData(1), nullptr);
    EXPECT_EQ(events.PointerData(-1), nullptr);
    events.PointerUp(0, {50, 50});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "a:Up", "a:Click", "a:Exit"}));
    EXPECT_EQ(presses, 1);

    // A finger that was ignored and is still down does not block the next press, and once the
    // tracked pointer is up any pointer may press.
    events.PointerDown(0, {50, 50});
    // Ignored while pointer 0 is down, and held past pointer 0's release to see whether it blocks
    // pointer 2.
    events.PointerDown(1, {350, 50});
    events.PointerUp(0, {50, 50});
    events.PointerDown(2, {350, 50});
    events.PointerUp(2, {350, 50});
    events.PointerUp(1, {350, 50}); // the ignored finger's late release is still ignored
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "a:Up", "a:Click", "a:Exit", "b:Enter", "b:Down", "b:Up",
                         "b:Click", "b:Exit"}));
    // One press from the first part, then pointer 0 and pointer 2 here.
    EXPECT_EQ(presses, 3);

    // Cancelling every pointer (focus lost) forgets the ignored ones too: the mouse hovers again.
    events.PointerDown(0, {50, 50});
    events.PointerDown(-1, {350, 50});
    // Ends the press on "a" with Up and Exit but no Click, and clears the ignored ids, without
    // which the mouse moves below would be dropped.
    events.CancelAllPointers();
    events.PointerMove(-1, {360, 50});
    events.PointerMove(-1, {900, 900});
    EXPECT_EQ(Take(), (V{"a:Enter", "a:Down", "a:Up", "a:Exit", "b:Enter", "b:Exit"}));
}

// Records selection events alone, so the pointer events of the taps leave no trace in the log.
class SelectProbe : public Behaviour,
                    public ISelectHandler,
                    public IDeselectHandler,
                    public IUpdateSelectedHandler {
public:
    ZD_COMPONENT_CLONE(SelectProbe)
    void OnSelect(PointerEventData&) override { g_events.push_back(name() + ":Select"); }
    void OnDeselect(PointerEventData&) override { g_events.push_back(name() + ":Deselect"); }
    void OnUpdateSelected(PointerEventData&) override { g_events.push_back(name() + ":UpdateSelected"); }
};

TEST_F(InputTest, PressingASelectableSelectsIt) {
    GameObject* a = Node(canvas, "a", {0, 0, 100, 100});
    a->AddComponent<Button>();
    a->AddComponent<SelectProbe>();
    GameObject* b = Node(canvas, "b", {200, 0, 100, 100});
    // A button that is not interactable cannot be selected, but pressing it still clears the
    // selection.
    b->AddComponent<Button>()->SetInteractable(false);
    b->AddComponent<SelectProbe>();
    // Has the selection handlers but no Selectable, so it must log nothing.
    Node(canvas, "plain", {400, 0, 100, 100})->AddComponent<SelectProbe>();
    Resolve();
    Tap({50, 50});
    events.UpdateSelected();
    Tap({50, 50});  // already selected: nothing new
    Tap({250, 50}); // not interactable: deselects only
    // Nothing is selected at this point, so no event is expected.
    events.UpdateSelected();
    Tap({50, 50});
    Tap({450, 50}); // no selectable there
    EXPECT_EQ(Take(), (V{"a:Select", "a:UpdateSelected", "a:Deselect", "a:Select", "a:Deselect"}));
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(InputTest, HandlersMayDestroyTheirPanelDuringAClick) {
    GameObject* panel = Node(canvas, "panel", {0, 0, 300, 300});
    GameObject* close = Node(panel, "close", {0, 0, 100, 100});
    auto* probe = close->AddComponent<Probe>();
    // Destroys the parent from inside the child's own click. Destruction is deferred, so the
    // button still gets its Exit afterwards.
    probe->onClick = [panel] { Destroy(panel); };
    Resolve();
    Tap({50, 50});
    EXPECT_EQ(Take(), (V{"close:Enter", "close:Down", "close:Up", "close:Click", "close:Exit"}));
    // Carries out the pending destruction; after it the same tap must find nothing.
    Scene::FlushDestroyed();
    Tap({50, 50});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(events.Raycast({50, 50}), nullptr);

    // Pending destruction already hides a panel from input.
    GameObject* other = Node(canvas, "other", {0, 0, 300, 300});
    other->AddComponent<Probe>();
    Resolve();
    // Not flushed on purpose: the object still exists, but the raycast must already pass over it.
    Destroy(other);
    Tap({50, 50});
    EXPECT_TRUE(Take().empty());
}

TEST_F(InputTest, ButtonsInAScrollRectScrollWhenDragged) {
    GameObject* view = Node(canvas, "view", {0, 0, 400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Spans -400 to 400 on screen, twice the height of the view, with the upper half showing.
    GameObject* content = Node(view, "content", {0, -400, 400, 800}, false);
    scroll->content = &content->transform();
    // 600 above the content's bottom at -400, so it covers 200 to 300 on screen and a tap at 250
    // hits it.
    GameObject* cell = Node(content, "cell", {0, 600, 400, 100});
    auto* button = cell->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    scene.Update();
    Resolve();

    Tap({200, 250});
    EXPECT_EQ(clicks, 1);

    events.PointerDown(0, {200, 250});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // A move of 30 passes the limit of 10: the drag begins here and the button loses its press.
    // The next move adds 50, and only that part moves the content.
    events.PointerMove(0, {200, 280});
    events.PointerMove(0, {200, 330});
    EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Pressed)
        << "the press was cancelled";
    events.PointerUp(0, {200, 330});
    // Still the one click of the earlier tap, even though the pointer was pressed on the button.
    EXPECT_EQ(clicks, 1);
    // The drag starts where the pointer crossed the threshold, so the content does not jump.
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, -400 + 50);

    // A wheel turn scrolls whatever is under the pointer; wheel up shows what is above.
    events.Scroll({200, 200}, {0, 3});
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, -400 + 50 - 3);

    // A fresh copy of the cell is not hit before it has been laid out.
    GameObject* copy = Instantiate(cell, view);
    copy->transform().anchoredPosition.x = 2000;
    EXPECT_EQ(events.Raycast({200, 250}), cell);
}

TEST_F(InputTest, SlidersDragWithoutAThreshold) {
    GameObject* root = Node(canvas, "slider", {100, 100, 200, 40});
    auto* slider = root->AddComponent<Slider>();
    GameObject* area = Node(root, "area", {0, 0, 200, 40}, false);
    GameObject* handle = Node(area, "handle", {0, 0, 20, 40});
    handle->transform().pivot = {0.5f, 0.5f};
    slider->handleRect = &handle->transform();
    Resolve();
    events.PointerDown(0, {150, 120});
    // The slider runs from 100 to 300, so a press at 150 is 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // Just 3 points, under the limit of 10, yet the value must follow: 53 / 200 = 0.265.
    events.PointerMove(0, {153, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.265f);
    // Press and drag target are the same object here, so PointerMove does not cancel the press.
    EXPECT_TRUE(slider->isPointerDown()) << "the dragged slider keeps its press";
    events.PointerUp(0, {153, 120});
    EXPECT_FALSE(slider->isPointerDown());
}

TEST_F(InputTest, KeysAndTextGoToTheFocusedFieldAndEscapeIsBack) {
    GameObject* fieldGo = Node(canvas, "field", {0, 0, 400, 80});
    auto* field = fieldGo->AddComponent<InputField>();
    Node(canvas, "elsewhere", {500, 0, 100, 100});
    Resolve();
    int backs = 0;
    events.onBack.AddListener([&] { ++backs; });

    // No field has the focus, so both keys go to onBack.
    events.KeyDown(Key::Escape);
    events.KeyDown(Key::Back);
    EXPECT_EQ(backs, 2);
    events.TextInput("lost"); // nobody has the keyboard

    Tap({10, 10});
    EXPECT_TRUE(field->isFocused());
    events.TextInput("Zoë");
    // Removes the whole "ë", although it is two bytes in UTF-8, and leaves "Zo".
    events.KeyDown(Key::Backspace);
    Tap({20, 20}); // pressing the field again keeps editing
    events.TextInput("e");
    EXPECT_EQ(field->text(), "Zoe");
    // Goes to the focused field, which ends its editing; onBack is not raised, so the count stays
    // at 2.
    events.KeyDown(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(backs, 2) << "escape first closes the keyboard";

    field->ActivateInputField();
    Tap({550, 50});
    EXPECT_FALSE(field->isFocused()) << "a press elsewhere ends editing";
}

TEST_F(InputTest, SdlEventsBecomePointerAndKeyEvents) {
    GameObject* target = Node(canvas, "target", {0, 1800, 100, 120});
    target->AddComponent<Probe>();
    auto* field = Node(canvas, "field", {500, 0, 100, 100})->AddComponent<InputField>();
    Resolve();
    SdlInput sdl(events);
    sdl.SetScreenSize({540, 960}, {1080, 1920}); // a high-density window: two pixels a window unit
    // Takes the middle of the window unit and turns y over: 0.5 * 2 = 1 and 1920 - 0.5 * 2 = 1919.
    EXPECT_EQ(sdl.MouseToScreen(0, 0), (Vector2{1, 1919}));
    // Touches come as fractions from the top-left: 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440.
    EXPECT_EQ(sdl.TouchToScreen(0.5f, 0.25f), (Vector2{540, 1440}));
    EXPECT_EQ(sdl.TouchToScreen(std::nanf(""), 1), (Vector2{0, 0}));
    // The window counts from the top, so the rectangle's upper edge at y = 100 becomes (1920 -
    // 100) / 2 = 910.
    EXPECT_EQ(sdl.ScreenRectToWindow({500, 0, 100, 100}).y, 910);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Becomes (21, 1879) on screen, inside the target, which covers 0 to 100 by 1800 to 1920.
    e.button.x = 10;
    e.button.y = 20;
    EXPECT_TRUE(sdl.Handle(e));
    e.type = SDL_MOUSEBUTTONUP;
    sdl.Handle(e);
    EXPECT_EQ(Take(), (V{"target:Enter", "target:Down", "target:Up", "target:Click", "target:Exit"}));

    // The window loses focus mid-press: the press ends without a click.
    e.type = SDL_MOUSEBUTTONDOWN;
    sdl.Handle(e);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Handle reports false for the focus event, but the press is still cancelled, as the missing
    // click below shows.
    EXPECT_FALSE(sdl.Handle(focus));
    // The real button release arrives after the cancel and must add nothing.
    e.type = SDL_MOUSEBUTTONUP;
    sdl.Handle(e);
    EXPECT_EQ(Take(), (V{"target:Enter", "target:Down", "target:Up", "target:Exit"}));

    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID; // a copy of a touch: ignored
    EXPECT_FALSE(sdl.Handle(e));

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    // SDL finger ids can be large, arbitrary numbers, so the glue must cope with one that is no
    // small index.
    e.tfinger.fingerId = 987654321;
    // 0.02 * 1080 = 21.6 across and 0.99 * 1920 = 1900.8 up, which is on the target.
    e.tfinger.x = 0.02f;
    e.tfinger.y = 0.01f;
    sdl.Handle(e);
    e.type = SDL_FINGERUP;
    sdl.Handle(e);
    EXPECT_EQ(Take(), (V{"target:Enter", "target:Down", "target:Up", "target:Click", "target:Exit"}));

    int backs = 0;
    events.onBack.AddListener([&] { ++backs; });
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    sdl.Handle(e);
    EXPECT_EQ(backs, 1);

    field->ActivateInputField();
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "你好");
    sdl.Handle(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    // One Backspace takes off one whole character, three bytes in UTF-8, and not a single byte.
    e.key.keysym.sym = SDLK_BACKSPACE;
    sdl.Handle(e);
    EXPECT_EQ(field->text(), "你");
}

TEST_F(InputTest, SdlPointsLandInTheScreenBetweenBarsAndPressesOnTheBarsReachNothing) {
    GameObject* target = Node(canvas, "target", {0, 1800, 100, 120});
    target->AddComponent<Probe>();
    Resolve();
    SdlInput sdl(events);
    // A 2080 x 1920 window showing the 1080 x 1920 screen between bars of 500 pixels.
    sdl.SetScreenSize({2080, 1920}, {2080, 1920}, {500, 0, 1080, 1920});
    // Window x = 500 is where the screen starts: 500.5 - 500 = 0.5. At one pixel a unit, y is 1920
    // - 0.5.
    EXPECT_EQ(sdl.MouseToScreen(500, 0), (Vector2{0.5f, 1919.5f}));
    // The fraction is of the whole window, bars included: 0.5 * 2080 - 500 = 540.
    EXPECT_EQ(sdl.TouchToScreen(0.5f, 0.5f), (Vector2{540, 960}));
    EXPECT_EQ(sdl.ScreenRectToWindow({0, 0, 100, 100}).x, 500);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10; // on the left bar, level with the target
    e.button.y = 20;
    sdl.Handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    sdl.Handle(e);
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 5;
    // 0.005 * 2080 is about 10 pixels, well inside the left bar of 500.
    e.tfinger.x = 0.005f;
    e.tfinger.y = 0.01f;
    sdl.Handle(e);
    e.type = SDL_FINGERUP;
    sdl.Handle(e);
    EXPECT_EQ(Take(), V{}) << "presses on the bars reach nothing";

    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // 510.5 - 500 = 10.5 across and 1920 - 20.5 = 1899.5 up: the same height as the press on the
    // bar, but now on the target.
    e.button.x = 510;
    e.button.y = 20;
    sdl.Handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    sdl.Handle(e);
    EXPECT_EQ(Take(), (V{"target:Enter", "target:Down", "target:Up", "target:Click", "target:Exit"}));
}

} // namespace
