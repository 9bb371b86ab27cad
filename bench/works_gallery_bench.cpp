// The works screens at 1080 x 1920, headless, in the app started through its boot:
// - BM_OpenGallery100: opening the gallery of 100 works and drawing its first frame (goal: under 300 ms);
// - BM_GalleryDragFrame: one frame of dragging that gallery (goal: under 8 ms);
// - BM_FilterSliderFrame: one frame of the save window while its filter strength slider moves (goal: 8 ms);
// - BM_ExportPicture: a picture exported: the capture of the avatar's rectangle with its filter and
//   mirror, the PNG encoded and written atomically under a fresh name (goal: under 80 ms).
#include "app/ZandoroBoot.h"
#include "dress/DressData.h"
#include "dress/WorksData.h"
#include "frame/GardenTools.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"
#include "platform/device/FakeDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "works/FilterItem.h"
#include "works/SaveWindows.h"
#include "works/WorksPanel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {
// One booted app over a scratch folder holding 100 works, kept for every benchmark of the run.
struct App {
    fs::path dir;
    FakeDevice device;
    std::unique_ptr<TestHost> t;
    App() {
        std::string templ = (fs::temp_directory_path() / "zd-works-bench-XXXXXX").string();
        dir = mkdtemp(templ.data());
        Log::SetSink([](LogLevel, std::string_view) {});
        SingletonRegistry::ResetAll();
        device.dataFolder = dir / "data";
        device.configFolder = dir / "config";
        device.picturesFolder = dir / "Pictures" / "Zandoro";
        Device::SetCurrent(&device);
        SaveStore::Default().SetBaseFolder(device.dataFolder);
        t = std::make_unique<TestHost>();
        LaunchSettings s;
        s.dataFolder = device.dataFolder;
        s.configFolder = device.configFolder;
        BootZandoro(t->host(), s);
        t->Frames(3);
        DressData& dress = DressData::Instance();
        dress.SetInitialBodyData(true);
        dress.InitDressRoleColor();
        for (int i = 0; i < 100; ++i) {
            dress.GetDressBodyData();
            dress.SaveDressData();
        }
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
};

void BM_OpenGallery100(benchmark::State& state) {
    App& app = App::Get();
    auto& panels = PanelController::Instance();
    for (auto _ : state) {
        panels.Open("WorksPanel");
        app.t->Frame();
        state.PauseTiming();
        panels.Close("WorksPanel");
        app.t->Frames(2);
        Scene::FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["tiles"] = 101;
}

void BM_GalleryDragFrame(benchmark::State& state) {
    App& app = App::Get();
    auto& panels = PanelController::Instance();
    panels.Open("WorksPanel");
    app.t->Frames(2);
    const Vector2 start = app.t->ReferenceToScreen({540, 1200});
    Vector2 at = start;
    app.t->PointerDown(at);
    float dir = 1;
    for (auto _ : state) {
        at.y += 12 * dir;
        if (at.y > start.y + 1200 || at.y < start.y) dir = -dir;
        app.t->PointerMove(at);
        app.t->Frame();
    }
    app.t->PointerUp(at);
    panels.Close("WorksPanel");
    app.t->Frames(2);
}

void BM_FilterSliderFrame(benchmark::State& state) {
    App& app = App::Get();
    auto& panels = PanelController::Instance();
    panels.Open("SaveWindows");
    app.t->Frames(2);
    auto* w = panels.Get<SaveWindows>();
    w->filters[3]->toggle->SetIsOn(true);
    app.t->Frames(2);
    float v = 0;
    for (auto _ : state) {
        v = v >= 2.4f ? 0 : v + 0.05f;
        w->filterSlider->SetValue(v);
        app.t->Frame();
    }
    panels.Close("SaveWindows");
    app.t->Frames(2);
}

void BM_ExportPicture(benchmark::State& state) {
    App& app = App::Get();
    auto& panels = PanelController::Instance();
    panels.Open("SaveWindows");
    app.t->Frames(2);
    auto* w = panels.Get<SaveWindows>();
    w->filters[5]->toggle->SetIsOn(true);
    w->FlipCallBack();
    app.t->Frames(2);
    auto& g = GardenTools::Instance();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto picture = g.GetCanvasPicture(w->bodyPanel->transform(), ShareType::DressPanel);
        const fs::path saved =
            g.WritePicture(*picture, app.device.picturesFolder, std::chrono::system_clock::now());
        state.PauseTiming();
        bytes = fs::file_size(saved);
        fs::remove(saved);
        state.ResumeTiming();
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
    panels.Close("SaveWindows");
    app.t->Frames(2);
}
} // namespace

BENCHMARK(BM_OpenGallery100)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GalleryDragFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterSliderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
