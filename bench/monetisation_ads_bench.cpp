// The reward panel at 1080 x 1920, headless, in the app started through its boot:
// - BM_RewardPanelFrame: one frame of the reward panel with four granted parts
//   (goal: under 8 ms).
#include "app/ZandoroBoot.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "monetisation/AdsController.h"
#include "monetisation/IAds.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/device/FakeDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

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
// One booted app over a scratch folder, with ad unit ids and a service that always fills.
struct App {
    fs::path dir;
    FakeDevice device;
    std::unique_ptr<TestHost> t;
    App() {
        std::string templ = (fs::temp_directory_path() / "zd-ads-bench-XXXXXX").string();
        dir = mkdtemp(templ.data());
        Log::SetSink([](LogLevel, std::string_view) {});
        setenv("ZD_AD_REWARDED_UNIT", "0123456789ABCDEF0123456789ABCDEF", 1);
        setenv("ZD_AD_INTERSTITIAL_UNIT", "FEDCBA9876543210FEDCBA9876543210", 1);
        setenv("ZD_AD_BANNER_UNIT", "00112233445566778899AABBCCDDEEFF", 1);
        setenv("ZD_AD_FILL_RATE", "1", 1);
        setenv("ZD_AD_SEED", "5", 1);
        // Long enough that the video never ends during a run.
        setenv("ZD_AD_VIDEO_SECONDS", "600", 1);
        SingletonRegistry::ResetAll();
        device.dataFolder = dir / "data";
        device.configFolder = dir / "config";
        Device::SetCurrent(&device);
        SaveStore::Default().SetBaseFolder(device.dataFolder);
        AppHostConfig config;
        config.drawEveryFrame = false; // drawn only while measuring
        t = std::make_unique<TestHost>(config);
        LaunchSettings s;
        s.dataFolder = device.dataFolder;
        s.configFolder = device.configFolder;
        s.passAgeGate = true;
        BootZandoro(t->host(), s);
        t->Frames(3);
    }
    ~App() {
        t.reset();
        Device::SetCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    static App& Get() {
        static App app;
        return app;
    }
    // One frame, drawn.
    void DrawnFrame() {
        t->host().RequestDraw();
        t->Frame();
    }
};

void BM_RewardPanelFrame(benchmark::State& state) {
    App& app = App::Get();
    PanelController::Instance().Open("RewardPanel",
                                     PanelParams{std::vector<int>{221102, 221110, 221209, 221404}});
    app.t->Frames(3);
    if (!PanelController::Instance().Get("RewardPanel")) {
        state.SkipWithError("the reward panel did not open");
        return;
    }
    Renderer* renderer = app.t->host().renderer();
    const Renderer::Stats before = renderer ? renderer->GetStats() : Renderer::Stats{};
    for (auto _ : state)
        app.DrawnFrame();
    if (renderer)
        RenderCounters(state, before, renderer->GetStats(), static_cast<double>(state.iterations()));
    PanelController::Instance().Close("RewardPanel");
    app.t->Frames(2);
}
} // namespace

BENCHMARK(BM_RewardPanelFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
