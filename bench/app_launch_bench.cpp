// Launch to the first drawn frame of the start screen, headless: the first scene built from its
// template, the launch broadcasts, the tables, local storage and the start panel, then one frame drawn.
// Reports the resident memory after the launch as a counter (MB). Goals: under 250 ms, under 80 MB.
#include "frame/CommonData.h"
#include "frame/EventCenter.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "uikit/StartPanel.h"
#include "app/ZandoroBoot.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void ResetApp() {
    SingletonRegistry::ResetAll();
}

void BM_LaunchToStartScreen(benchmark::State& state) {
    std::string templ = (std::filesystem::temp_directory_path() / "zd-launch-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(templ.data());
    Log::SetSink([](LogLevel, std::string_view) {}); // the launch's log lines are not what is measured
    LaunchSettings settings;
    settings.dataFolder = dir / "data";
    settings.configFolder = dir / "config";
    double rss = 0;
    int frames = 0;
    for (auto _ : state) {
        ResetApp();
        SaveStore::Default().SetBaseFolder(settings.dataFolder);
        std::optional<TestHost> host;
        host.emplace();
        TestHost& t = *host;
        BootZandoro(t.host(), settings);
        frames = 0;
        while (!PanelController::Instance().Get<StartPanel>() && frames < 10) {
            t.Frame();
            ++frames;
        }
        t.Frame(); // the first frame drawn with the start panel on screen
        ++frames;
        if (!PanelController::Instance().Get<StartPanel>())
            state.SkipWithError("the start panel did not open");
        rss = ResidentMegabytes();
        state.PauseTiming();
        t.host().Shutdown();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = rss;
    state.counters["frames"] = frames;
    ResetApp();
    Log::SetSink(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
} // namespace

BENCHMARK(BM_LaunchToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
