// Layout and hit testing of the dress screen's worst case: a full-screen panel background, a
// 1080 x 1080 scene background, an avatar of 40 layer images, a scrolling grid of 30 items (frame,
// icon and three marks each), 16 category tabs and 20 short texts. Goal: layout plus the raycasts of
// a tap under 0.5 ms.
#include "platform/input/EventSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a dress screen in code, with no art and no renderer, and times its layout, its hit tests
// and a whole tap; a last benchmark times cloning a panel. Rect, Picture and Label are the
// building blocks that BuildDressScreen puts together. Fixture then updates the scene and resolves
// the layout once, so the raycasts have rectangles to test. Text sizes come from Text::Estimate,
// which stands in for a renderer's measurer.
GameObject* Rect(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                 Vector2 pos, Vector2 size) {
    GameObject* g = parent->CreateChild(name);
    auto& t = g->transform();
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.anchoredPosition = pos;
    t.sizeDelta = size;
    return g;
}

// Anchored to a single point, the parent's centre, so size is the picture's own size and pos its
// offset from that centre.
GameObject* Picture(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject* g = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    g->AddComponent<Image>();
    return g;
}

// Stretched over the whole parent, and no raycast target, so a tap on the words goes to the tab or
// button beneath instead of the text.
void Label(GameObject* parent, const std::string& text) {
    GameObject* g = Rect(parent, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = 32;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
}

void BuildDressScreen(Scene& scene) {
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    GameObject* panel = Rect(canvas, "DressPanel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->AddComponent<Image>();

    GameObject* stage = Picture(panel, "SceneBg", {0, 300}, {1080, 1080});
    GameObject* avatar = Rect(stage, "Avatar", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    for (int i = 0; i < 40; ++i) {
        GameObject* layer = Rect(avatar, "layer" + std::to_string(i), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Forty full-size layers lie over the stage; as none is a raycast target, a tap there
        // passes through them.
        layer->AddComponent<Image>()->raycastTarget = false;
    }

    // Category tabs: a scrolling row of toggles.
    GameObject* tabView = Rect(panel, "TabScroll", {0, 0}, {1, 0}, {0, 760}, {0, 140});
    tabView->AddComponent<Image>();
    tabView->AddComponent<Mask>();
    auto* tabScroll = tabView->AddComponent<ScrollRect>();
    GameObject* tabs = Rect(tabView, "Content", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    // With the pivot on the left edge, the row grows to the right when the fitter widens it.
    tabs->transform().pivot = {0, 0.5f};
    auto* row = tabs->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    // The row leaves the tabs at their own width of 140 instead of sizing or stretching them.
    row->childControlWidth = row->childForceExpandWidth = false;
    // Sixteen tabs of 140 with 15 gaps of 10 need 2390 units, more than the 1080 of the screen, so
    // the row really has something to scroll.
    tabs->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    tabScroll->content = &tabs->transform();
    tabScroll->vertical = false;
    auto* group = tabs->AddComponent<ToggleGroup>();
    for (int i = 0; i < 16; ++i) {
        GameObject* tab = Rect(tabs, "tab" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {140, 120});
        tab->AddComponent<Image>();
        tab->AddComponent<Toggle>()->SetGroup(group);
        Picture(tab, "icon", {0, 0}, {90, 90})->GetComponent<Image>()->raycastTarget = false;
        // Eight labels here and twelve on the buttons below make up the 20 short texts.
        if (i < 8) Label(tab, "Tab " + std::to_string(i));
    }

    // The item grid.
    GameObject* gridView = Rect(panel, "ItemScroll", {0, 0}, {1, 0}, {0, 340}, {0, 680});
    gridView->AddComponent<Image>();
    gridView->AddComponent<Mask>();
    auto* gridScroll = gridView->AddComponent<ScrollRect>();
    gridScroll->horizontal = false;
    GameObject* grid = Rect(gridView, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the top edge, the grid grows downwards as rows are added.
    grid->transform().pivot = {0.5f, 1};
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {240, 240};
    layout->spacing = {20, 20};
    layout->padding = {20, 20, 20, 20};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns fit the screen's width: 4 x 240 + 3 x 20 + 2 x 20 = 1060 of 1080. Thirty items
    // then take 8 rows, 8 x 240 + 7 x 20 + 2 x 20 = 2100 high in a view of 680, so most of them
    // lie outside the mask.
    layout->constraintCount = 4;
    grid->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    gridScroll->content = &grid->transform();
    for (int i = 0; i < 30; ++i) {
        GameObject* item = Rect(grid, "item" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {240, 240});
        item->AddComponent<Image>();
        // These toggles join no group, unlike the tabs, so switching one leaves the others as they
        // are.
        item->AddComponent<Toggle>();
        Picture(item, "icon", {0, 0}, {200, 200})->GetComponent<Image>()->raycastTarget = false;
        Picture(item, "lock", {90, 90}, {48, 48})->GetComponent<Image>()->raycastTarget = false;
        Picture(item, "selected", {0, 0}, {240, 240})->GetComponent<Image>()->raycastTarget = false;
        Picture(item, "new", {-90, 90}, {48, 48})->GetComponent<Image>()->raycastTarget = false;
    }

    // Buttons beside the character, with the rest of the short texts.
    for (int i = 0; i < 12; ++i) {
        // Centres run from -440 to 440 in steps of 80, which leaves 8 between buttons 72 wide.
        GameObject* b = Picture(panel, "btn" + std::to_string(i), {-440.0f + 80 * i, 880}, {72, 72});
        Label(b, "B" + std::to_string(i));
    }
}

struct Fixture {
    Scene scene;
    // Takes the address of scene, so scene must stay declared before it.
    EventSystem events{&scene};
    Fixture() {
        BuildDressScreen(scene);
        scene.Update();
        Layout::Resolve(scene, {1080, 1920}, Text::Estimate());
    }
};

// The fixture has already resolved the layout once and nothing changes between passes, so this is
// the cost of a repeated layout, not of the first.
void BM_DressLayout(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        Layout::Resolve(f.scene, {1080, 1920}, Text::Estimate());
}

void BM_DressRaycast(benchmark::State& state) {
    Fixture f;
    // A grid item near the bottom of the list, a tab, the avatar and empty panel background.
    const Vector2 points[] = {{300, 500}, {700, 890}, {540, 1500}, {1000, 1800}};
    for (auto _ : state)
        for (Vector2 p : points)
            benchmark::DoNotOptimize(f.events.Raycast(p));
    // One iteration casts at all four points, so divide the reported time by this counter to get
    // the cost of one raycast.
    state.counters["raycasts"] = static_cast<double>(std::size(points));
}

// What one frame with a tap costs: the layout, then a press and a release on a grid item.
void BM_DressLayoutAndTap(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        Layout::Resolve(f.scene, {1080, 1920}, Text::Estimate());
        // Press and release share pointer 0 and the same position, so the pair is a tap and not a
        // drag.
        f.events.PointerDown(0, {300, 500});
        f.events.PointerUp(0, {300, 500});
    }
}

// Cloning a 60-node panel (images, texts, buttons, toggles) into the scene and deleting it again;
// the goal for instantiating a 60-node template is under 1 ms.
void BM_InstantiatePanel60(benchmark::State& state) {
    Scene scene;
    GameObject* parent = scene.CreateRoot("Canvas");
    // The source panel belongs to no scene, so parent holds nothing but the clones.
    auto panel = std::make_unique<GameObject>("Panel");
    panel->AddComponent<Image>();
    auto* group = panel->AddComponent<ToggleGroup>();
    // Nineteen cells of three nodes (cell, icon, text) give 57; the panel, its title and the close
    // button make 60. Only odd cells get a toggle, nine in all.
    for (int i = 0; i < 19; ++i) {
        GameObject* cell = panel->CreateChild("cell" + std::to_string(i));
        cell->AddComponent<Image>();
        if (i % 2) cell->AddComponent<Toggle>()->SetGroup(group);
        Picture(cell, "icon", {0, 0}, {80, 80});
        Label(cell, "Item " + std::to_string(i));
    }
    Label(panel.get(), "Title");
    panel->CreateChild("close")->AddComponent<Button>();
    int nodes = 0;
    // Counts the real nodes by their RectTransform, inactive ones included, so the counter follows
    // any change to the panel above.
    for (auto* t : panel->GetComponentsInChildren<RectTransform>(true))
        nodes += t != nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Instantiate(panel.get(), parent));
        state.PauseTiming();
        // Child 0 is the clone just made, because the flush below clears it away before the next
        // pass. The clock is stopped meanwhile, so only the cloning is timed.
        Destroy(parent->GetChild(0));
        Scene::FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
}

} // namespace

BENCHMARK(BM_InstantiatePanel60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DressLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DressRaycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DressLayoutAndTap)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
