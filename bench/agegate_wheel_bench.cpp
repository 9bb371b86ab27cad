// The age page's wheels and the virtualised list under them, headless at 1080 x 1920.
// BM_WheelFlingFrame: one whole app frame (input, update, layout, drawing) while the tens wheel coasts
// after a fling. Goal: under 8 ms. BM_AgePageFrameAtRest: the same frame with the wheels at rest.
// BM_ListView10kScroll: a list view of 10,000 items (a picture and a text per cell, seven cells in
// view) moved by a third of an item each frame; the frame's cell updates and layout. Goal: under 1 ms.
#include "agegate/ScrollViewAge.h"
#include "app/ZandoroBoot.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewCell.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Per-frame renderer figures of the measured frames: what the frame's time went into.
void RenderCounters(benchmark::State& state, const Renderer::Stats& before, const Renderer::Stats& after,
                    double frames) {
    if (frames <= 0) return;
    state.counters["drawCalls/frame"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
    state.counters["textRenders/frame"] =
        static_cast<double>(after.textRenders - before.textRenders) / frames;
    state.counters["composes/frame"] =
        static_cast<double>(after.layerComposes - before.layerComposes) / frames;
    state.counters["unchanged/frame"] =
        static_cast<double>(after.framesUnchanged - before.framesUnchanged) / frames;
}

// With fling false: the same page at rest, the cost of a frame without the wheel's work, for comparison.
void WheelFrame(benchmark::State& state, bool fling) {
    std::string templ = (std::filesystem::temp_directory_path() / "zd-wheel-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(templ.data());
    Log::SetSink([](LogLevel, std::string_view) {});
    SingletonRegistry::ResetAll();
    {
        TestHost t;
        LaunchSettings settings;
        settings.dataFolder = dir / "data";
        settings.configFolder = dir / "config";
        BootZandoro(t.host(), settings);
        t.Frames(3);
        const std::string panel = "GameLanuch/CanvasRoot/CanvasEffect/AgePanel/";
        if (!t.Tap(panel + "Privacy/yesBtn")) state.SkipWithError("no privacy page");
        GameObject* wheel = t.Find(panel + "Age/AgeSHIContent");
        Scroller* scroller = wheel ? wheel->GetComponent<Scroller>() : nullptr;
        if (!scroller) {
            state.SkipWithError("no tens wheel");
        } else {
            const Vector2 from = t.CenterOf(*wheel);
            int frames = 0;
            Renderer* renderer = t.host().renderer();
            const Renderer::Stats before = renderer ? renderer->GetStats() : Renderer::Stats{};
            for (auto _ : state) {
                if (fling && scroller->IsAtRest()) {
                    state.PauseTiming();
                    t.DragAt(from, t.ReferenceDeltaToScreen({0, -300}), 0.1);
                    state.ResumeTiming();
                }
                t.Frames(1);
                ++frames;
            }
            if (renderer) RenderCounters(state, before, renderer->GetStats(), frames);
            state.counters["frames"] = frames;
            state.counters["cells"] = static_cast<double>(wheel->GetComponent<ScrollViewAge>()->CellCount());
        }
        t.host().Shutdown();
    }
    SingletonRegistry::ResetAll();
    Log::SetSink(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_WheelFlingFrame(benchmark::State& state) {
    WheelFrame(state, true);
}
void BM_AgePageFrameAtRest(benchmark::State& state) {
    WheelFrame(state, false);
}

class BenchCell : public ScrollViewCell {
public:
    ZD_COMPONENT_CLONE(BenchCell)
    Text* label = nullptr;
    Image* picture = nullptr;
    void Refresh() override { label->text = std::to_string(Index); }
    void UpdatePosition(float position) override {
        PlaceAlongView(position);
        const float k = 1 - std::abs(position - 0.5f);
        transform().localScale = {k, k};
        picture->color = Color::FromFloat(1, k, k);
    }
};

class BenchList : public ScrollView {
public:
    ZD_COMPONENT_CLONE(BenchList)
    void SetCount(int n) { SetItemCount(n); }
};

void BM_ListView10kScroll(benchmark::State& state) {
    Scene scene;
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* root = canvas->CreateChild("list");
    root->transform().sizeDelta = {800, 1400};
    auto* scroller = root->AddComponent<Scroller>();
    scroller->SetTotalCount(10000);
    auto* list = root->AddComponent<BenchList>();
    list->scroller = scroller;
    list->cellInterval = 1.0f / 6;
    list->cellFactory = [](GameObject& parent) {
        GameObject* g = parent.CreateChild("cell");
        g->transform().sizeDelta = {760, 220};
        auto* cell = g->AddComponent<BenchCell>();
        cell->picture = g->AddComponent<Image>();
        GameObject* t = g->CreateChild("Text");
        t->transform().SetStretch();
        cell->label = t->AddComponent<Text>();
        return g;
    };
    list->Initialize();
    list->SetCount(10000);
    float position = 0;
    for (auto _ : state) {
        position += 1.0f / 3;
        if (position > 9990) position = 0;
        scroller->SetPosition(position);
        Layout::Resolve(scene, {1080, 1920}, Text::Estimate());
    }
    state.counters["cells"] = list->CellCount();
}

} // namespace

BENCHMARK(BM_WheelFlingFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgePageFrameAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListView10kScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
