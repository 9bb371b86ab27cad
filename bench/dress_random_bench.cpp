// A random outfit on the dress screen, headless at 1080 x 1920: the time from the release of a tap on
// the random button to the end of the next drawn frame (the outfit drawn, laid out and rendered).
// Warm: the same outfit drawn again (the same seed), so its pictures are decoded and held; goal under
// 16 ms. Cold: every picture group opened and decoded again first (a fresh loader, caches cleared);
// goal under 100 ms. Reports the resident memory at the end (MB).
#include "app/ZandoroBoot.h"
#include "dress/DressData.h"
#include "frame/AssetBundleLoader.h"
#include "frame/GameData.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {
constexpr const char* kRandomButton = "GameLanuch/CanvasRoot/Canvas/DressPanel/MiddleFunction/randomBtn";

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The app launched to its dress screen.
struct DressScreen {
    std::filesystem::path dir;
    std::optional<TestHost> host;
    Vector2 button;
    bool ok = false;

    DressScreen() {
        std::string templ = (std::filesystem::temp_directory_path() / "zd-random-XXXXXX").string();
        dir = mkdtemp(templ.data());
        Log::SetSink([](LogLevel, std::string_view) {});
        SingletonRegistry::ResetAll();
        LaunchSettings settings;
        settings.dataFolder = dir / "data";
        settings.configFolder = dir / "config";
        settings.passAgeGate = true; // a fresh data folder would start at the age gate
        SaveStore::Default().SetBaseFolder(settings.dataFolder);
        host.emplace();
        if (!BootZandoro(host->host(), settings)) return;
        host->Frames(3);
        host->Tap("GameLanuch/CanvasRoot/Canvas/StartPanel/bg");
        host->Wait(1.5);
        GameObject* random = host->Find(kRandomButton);
        if (!random || !random->activeInHierarchy()) return;
        button = host->CenterOf(*random);
        ok = true;
    }
    ~DressScreen() {
        if (host) host->host().Shutdown();
        host.reset();
        SingletonRegistry::ResetAll();
        Log::SetSink(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Untimed: the allowance back to 3, the button pressed. Timed by the caller: Release().
    void Press(unsigned seed) {
        GameData::Instance().SetRandomNum(3);
        DressData::Instance().SeedRandom(seed);
        host->PointerDown(button);
        host->Frame();
    }
    void Release() {
        host->PointerUp(button);
        host->Frame();
    }
    // Untimed: the button takes taps again after its short wait.
    void Settle() { host->Wait(0.2); }
};

void BM_RandomOutfitWarm(benchmark::State& state) {
    DressScreen screen;
    if (!screen.ok) {
        state.SkipWithError("the dress screen did not open");
        return;
    }
    screen.Press(11);
    screen.Release(); // the outfit's pictures decoded once
    screen.Settle();
    for (auto _ : state) {
        state.PauseTiming();
        screen.Press(11);
        state.ResumeTiming();
        screen.Release();
        state.PauseTiming();
        screen.Settle();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_RandomOutfitWarm)->Unit(benchmark::kMillisecond);

void BM_RandomOutfitCold(benchmark::State& state) {
    DressScreen screen;
    if (!screen.ok) {
        state.SkipWithError("the dress screen did not open");
        return;
    }
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        Resources::ClearCaches();
        screen.Press(++seed);
        state.ResumeTiming();
        screen.Release();
        state.PauseTiming();
        screen.Settle();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_RandomOutfitCold)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
