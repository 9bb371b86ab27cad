// The dress screen at 1080 x 1920, headless, on the shipped catalogue, each figure the time from a tap
// to the next drawn frame:
// - BM_CategorySwitchWarm: a tab tapped when its category's icons are already decoded (goal 8 ms);
// - BM_CategorySwitchCold: the first visit of a category, its icon group opened and decoded (goal 40 ms);
// - BM_GridDragFrame: one frame of a finger dragging the grid (goal 8 ms);
// - BM_ResidentAfterEveryCategoryAndRandomOutfits: the resident memory after visiting every category and
//   twenty random outfits, as a counter (goal under 150 MB).
#include "app/ZandoroBoot.h"
#include "dress/DressData.h"
#include "dress/DressPanel.h"
#include "dress/TypeItem.h"
#include "frame/GameData.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/ScrollRect.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr const char* kPanel = "GameLanuch/CanvasRoot/Canvas/DressPanel";

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The app booted on a scratch data folder with the dress panel open as the start screen's tap opens it.
struct DressApp {
    std::filesystem::path dir;
    std::optional<TestHost> host;

    DressApp() {
        std::string templ = (std::filesystem::temp_directory_path() / "zd-dress-XXXXXX").string();
        dir = mkdtemp(templ.data());
        Log::SetSink([](LogLevel, std::string_view) {});
        SingletonRegistry::ResetAll();
        Resources::ClearCaches();
        LaunchSettings settings;
        settings.dataFolder = dir / "data";
        settings.configFolder = dir / "config";
        settings.passAgeGate = true; // the age panel of a first launch is not what is measured
        SaveStore::Default().SetBaseFolder(settings.dataFolder);
        host.emplace();
        BootZandoro(host->host(), settings);
        host->Frames(3);
        host->Tap("GameLanuch/CanvasRoot/Canvas/StartPanel/bg");
        host->Wait(1.5);
    }
    ~DressApp() {
        host->host().Shutdown();
        host.reset();
        SingletonRegistry::ResetAll();
        Log::SetSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    bool Ready() const { return PanelController::Instance().Get<DressPanel>() != nullptr; }
    GameObject* Tab(int category) const {
        return host->Find(std::string(kPanel) + "/TypeScroll/Viewport/Content/TypeItem_" +
                          std::to_string(category));
    }
    // Taps a tab: pressed in one frame, released in the next, which draws the new grid. With `state`,
    // only the release and its frame are timed.
    void TapTab(int category, benchmark::State* state = nullptr) {
        GameObject* tab = Tab(category);
        if (!tab) return;
        const Vector2 at = host->CenterOf(*tab);
        if (state) state->PauseTiming();
        // A user's tap comes to a screen at rest: the last burst and scroll-back have ended.
        host->Wait(1.5);
        host->PointerDown(at);
        host->Frame();
        if (state) state->ResumeTiming();
        host->PointerUp(at);
        host->Frame();
    }
};

// What one frame of the open screen costs with nothing changing (the floor of the figures above).
void BM_IdleFrame(benchmark::State& state) {
    DressApp app;
    if (!app.Ready()) {
        state.SkipWithError("the dress panel did not open");
        return;
    }
    for (auto _ : state)
        app.host->Frame();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);

void BM_CategorySwitchWarm(benchmark::State& state) {
    DressApp app;
    if (!app.Ready()) {
        state.SkipWithError("the dress panel did not open");
        return;
    }
    // Four tabs on screen, each visited once so that their icons are decoded (the panel keeps the icons
    // of the last four categories shown).
    for (int c = 2; c <= 5; ++c)
        app.TapTab(c);
    int next = 2;
    for (auto _ : state) {
        app.TapTab(next, &state);
        next = next == 5 ? 2 : next + 1;
    }
}
BENCHMARK(BM_CategorySwitchWarm)->Unit(benchmark::kMillisecond);

void BM_CategorySwitchCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<DressApp> app;
        app.emplace();
        if (!app->Ready()) {
            state.SkipWithError("the dress panel did not open");
            return;
        }
        state.ResumeTiming();
        app->TapTab(3, &state); // eyes: never shown before in this process's caches
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CategorySwitchCold)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GridDragFrame(benchmark::State& state) {
    DressApp app;
    if (!app.Ready()) {
        state.SkipWithError("the dress panel did not open");
        return;
    }
    TestHost& t = *app.host;
    GameObject* first =
        t.Find(std::string(kPanel) + "/ItemPanel/DressItemScroll/Viewport/Content/DressItem_5");
    if (!first) {
        state.SkipWithError("no grid item");
        return;
    }
    const Vector2 start = t.CenterOf(*first);
    t.PointerDown(start);
    t.Frame();
    float dy = 0, step = 12;
    for (auto _ : state) {
        dy += step;
        if (dy > 400 || dy < 0) step = -step;
        t.PointerMove(start + Vector2{0, dy});
        t.Frame();
    }
    t.PointerUp(start + Vector2{0, dy});
    t.Frame();
}
BENCHMARK(BM_GridDragFrame)->Unit(benchmark::kMillisecond);

void BM_ResidentAfterEveryCategoryAndRandomOutfits(benchmark::State& state) {
    double rss = 0, opened = 0;
    for (auto _ : state) {
        DressApp app;
        opened = ResidentMegabytes();
        if (!app.Ready()) {
            state.SkipWithError("the dress panel did not open");
            return;
        }
        TestHost& t = *app.host;
        ScrollRect* row = t.Find(std::string(kPanel) + "/TypeScroll")->GetComponent<ScrollRect>();
        for (int c = 1; c <= 16; ++c) {
            // The tab row is scrolled along so that every tab comes under the finger.
            row->SetHorizontalNormalizedPosition(static_cast<float>(c - 1) / 15.0f);
            app.TapTab(c);
        }
        if (DressData::Instance().currentOpenGroup != BigEquipType::Background) {
            state.SkipWithError("not every category was reached");
            return;
        }
        const std::string random = std::string(kPanel) + "/MiddleFunction/randomBtn";
        for (int i = 0; i < 20; ++i) {
            GameData::Instance().SetRandomNum(3);
            t.Tap(random);
            t.Wait(0.2);
        }
        rss = ResidentMegabytes();
    }
    state.counters["rss_MB"] = rss;
    state.counters["rss_open_MB"] = opened;
}
BENCHMARK(BM_ResidentAfterEveryCategoryAndRandomOutfits)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
