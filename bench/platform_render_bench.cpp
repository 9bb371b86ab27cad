// The dress screen's worst case drawn off-screen at 1080 x 1920 (and at 2160 x 3840, a portrait 4K
// screen, where every picture is drawn at twice its own size), per backend, plus its layout pass.
// Counters: uploads and text renders per frame in the timed (steady) loop; both should be 0.
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/testdata/DressScene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

namespace {
// mode 0: nothing changes; 1: one tab changes colour every frame (the rest stays cached);
// 2: no cached layers at all (every graphic drawn every frame, as when everything moves).
void DressFrame(benchmark::State& state, RenderBackend backend, int mode = 0, int scale = 1) {
    Scene scene;
    auto built = DressScene::Build(scene);
    auto renderer = Renderer::CreateOffscreen(1080 * scale, 1920 * scale, backend);
    if (!renderer || renderer->Backend() != backend) {
        state.SkipWithError("backend not available");
        return;
    }
    if (mode == 2) renderer->SetLayerCaching(false);
    Image* tab = scene.Find("Canvas/tab3")->GetComponent<Image>();
    Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
    for (int i = 0; i < 4; ++i) {
        if (mode == 1) tab->color = i % 2 ? Color{255, 0, 0, 255} : Color{0, 0, 255, 255};
        renderer->Draw(scene);
    }
    const auto before = renderer->GetStats();
    int frame = 0;
    for (auto _ : state) {
        if (mode == 1) tab->color = ++frame % 2 ? Color{255, 0, 0, 255} : Color{0, 0, 255, 255};
        renderer->Draw(scene);
        // Make sure the frame is really drawn (GLES2 queues commands).
        benchmark::DoNotOptimize(renderer->Capture({0, 0, 1, 1}));
    }
    const auto after = renderer->GetStats();
    const double frames = static_cast<double>(state.iterations());
    state.counters["uploads/frame"] =
        static_cast<double>(after.textureUploads - before.textureUploads) / frames;
    state.counters["textRenders/frame"] =
        static_cast<double>(after.textRenders - before.textRenders) / frames;
    state.counters["drawCalls/frame"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
    state.counters["composes/frame"] =
        static_cast<double>(after.layerComposes - before.layerComposes) / frames;
    state.counters["stretches/frame"] = static_cast<double>(after.stretches - before.stretches) / frames;
    state.counters["stretchMiB"] = static_cast<double>(renderer->Textures().StretchBytes()) / (1 << 20);
}

void BM_DressFrameSoftware(benchmark::State& state) {
    DressFrame(state, RenderBackend::Software);
}
void BM_DressFrameSoftwareOneChange(benchmark::State& state) {
    DressFrame(state, RenderBackend::Software, 1);
}
void BM_DressFrameSoftwareNoLayers(benchmark::State& state) {
    DressFrame(state, RenderBackend::Software, 2);
}
void BM_DressFrameSoftware4K(benchmark::State& state) {
    DressFrame(state, RenderBackend::Software, 0, 2);
}
void BM_DressFrameSoftwareOneChange4K(benchmark::State& state) {
    DressFrame(state, RenderBackend::Software, 1, 2);
}
void BM_DressFrameSoftwareNoLayers4K(benchmark::State& state) {
    DressFrame(state, RenderBackend::Software, 2, 2);
}
void BM_DressFrameGles2(benchmark::State& state) {
    DressFrame(state, RenderBackend::Gles2);
}

// The first frame: every picture uploaded and tinted once, every text rendered once.
void BM_DressFirstFrameSoftware(benchmark::State& state) {
    Scene scene;
    auto built = DressScene::Build(scene);
    for (auto _ : state) {
        auto renderer = Renderer::CreateOffscreen(1080, 1920);
        Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
        renderer->Draw(scene);
    }
}

// The save window's filter overlay while its strength slider is dragged: a 1080 x 1080 picture whose
// HSV-adjust material changes every frame, so its adjusted copy is recomputed and uploaded each frame.
void BM_FilterOverlayDrag(benchmark::State& state) {
    Scene scene;
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* overlay = canvas->CreateChild("Afilter");
    overlay->transform().sizeDelta = {1080, 1080};
    std::vector<std::uint8_t> px(1080u * 1080u * 4u);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(i / 4 % 1080 / 5);
        px[i + 1] = 200;
        px[i + 2] = static_cast<std::uint8_t>(i / 4 / 1080 / 5);
        px[i + 3] = 255;
    }
    auto* image = overlay->AddComponent<Image>();
    image->sprite = Sprite::FromTexture(std::make_shared<Texture2D>(1080, 1080, std::move(px)));
    auto material = Material::Hsv({-0.8f, 1, 1, -0.8f});
    image->material = material;
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
    renderer->Draw(scene);
    int frame = 0;
    for (auto _ : state) {
        material->SetVector(Material::kHsvProperty, {-0.8f, 1, 1, 0.2f * (++frame % 5) - 1});
        renderer->Draw(scene);
    }
    state.counters["copies"] = static_cast<double>(renderer->Textures().VariantCount());
}

void BM_DressLayout(benchmark::State& state) {
    Scene scene;
    auto built = DressScene::Build(scene);
    for (auto _ : state)
        Layout::Resolve(scene, {1080, 1920}, Text::Estimate());
}
} // namespace

BENCHMARK(BM_DressFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFrameSoftwareOneChange)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFrameSoftwareNoLayers)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFrameSoftware4K)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFrameSoftwareOneChange4K)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFrameSoftwareNoLayers4K)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFrameGles2)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DressFirstFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterOverlayDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
