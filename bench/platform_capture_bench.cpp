// Capture of a 1080 x 1080 region of the drawn dress screen, and its PNG encoding.
#include "platform/core/Texture2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/testdata/DressScene.h"
#include "platform/resources/PngCodec.h"
#include "platform/ui/Layout.h"

#include <benchmark/benchmark.h>

namespace {
// Draws the dress scene once into an offscreen 1080 x 1920 renderer, then times reading the
// avatar's square back, encoding that picture as PNG, and the two together, with building, layout
// and drawing kept outside every timed loop.
struct Drawn {
    Scene scene;
    DressScene::Built built = DressScene::Build(scene);
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(1080, 1920);
    Drawn() {
        // Layout needs the renderer's size and text measurer, and the draw needs the resolved
        // rectangles, so this order is fixed.
        Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
        renderer->Draw(scene);
    }
    // The avatar's square: the top 1080 x 1080 of the screen (y up).
    static constexpr Rect kAvatar{0, 840, 1080, 1080};
};

void BM_Capture1080(benchmark::State& state) {
    Drawn d;
    for (auto _ : state)
        benchmark::DoNotOptimize(d.renderer->Capture(Drawn::kAvatar));
}

void BM_EncodePng1080(benchmark::State& state) {
    Drawn d;
    auto shot = d.renderer->Capture(Drawn::kAvatar);
    // Argument 1 encodes without alpha (Rgb), argument 0 with it (Rgba), both from the same
    // capture.
    const auto channels = state.range(0) ? PngChannels::Rgb : PngChannels::Rgba;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = EncodePng(*shot, channels).size();
    // Size of the last encoding in units of 1024 bytes: 524288 bytes show as 512.
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
}

void BM_CaptureAndEncode1080(benchmark::State& state) {
    Drawn d;
    for (auto _ : state) {
        auto shot = d.renderer->Capture(Drawn::kAvatar);
        benchmark::DoNotOptimize(EncodePng(*shot));
    }
}
} // namespace

BENCHMARK(BM_Capture1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng1080)->Arg(0)->Arg(1)->ArgName("rgb")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureAndEncode1080)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
