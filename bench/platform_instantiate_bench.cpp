// Instantiating a 60-node template (images with sprites, texts, buttons, toggles, a scroll view), after
// its first use (parsed, sprites decoded and alive). Destroying the instance is included in the loop.
#include "platform/core/TempFolder.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/resources/TestFixtures.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {
// Times three stages of using a panel template: parsing its JSON text, cloning it outside any
// scene, and cloning it under a parent in a live scene. SixtyNodes writes the JSON; Fixture saves
// it beside a small sprite archive, loads it through Resources and holds one instance, so the
// timed clones find their sprites already decoded. The parse benchmark needs only the text and
// does without the fixture.
std::string SixtyNodes() {
    using nlohmann::json;
    json items = json::array();
    // Each item is four nodes (itself, icon, lock, label), so 14 items give 56; Panel, title,
    // scroll and content bring the total to 60. The lock starts active on every third item only:
    // 0, 3, 6, 9 and 12.
    for (int i = 0; i < 14; ++i) {
        items.push_back(
            {{"name", "item" + std::to_string(i)},
             {"rect", {{"sizeDelta", {200, 200}}}},
             {"components",
              {{{"type", "Image"}, {"sprite", "BenchUI/frame"}},
               {{"type", "Toggle"}, {"group", "scroll/content"}, {"isOn", i == 0}}}},
             {"children",
              {{{"name", "icon"},
                {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-20, -20}}}},
                {"components", {{{"type", "Image"}, {"sprite", "BenchUI/icon"}, {"color", "FF9EB5FF"}}}}},
               {{"name", "lock"},
                {"active", i % 3 == 0},
                {"components", {{{"type", "Image"}, {"sprite", "BenchUI/mark"}, {"nativeSize", true}}}}},
               {{"name", "label"},
                {"components",
                 {{{"type", "Text"}, {"text", "Item " + std::to_string(i)}, {"fontSize", 32}}}}}}}});
    }
    json root = {
        {"name", "Panel"},
        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
        {"components", {{{"type", "Image"}, {"color", "FFF7EEFF"}}, {{"type", "CanvasGroup"}}}},
        {"children",
         {{{"name", "title"}, {"components", {{{"type", "Text"}, {"text", "标题"}, {"fontSize", 64}}}}},
          {{"name", "scroll"},
           {"components", {{{"type", "ScrollRect"}, {"content", "scroll/content"}}, {{"type", "Mask"}}}},
           {"children",
            {{{"name", "content"},
              {"components",
               {{{"type", "ToggleGroup"}},
                {{"type", "GridLayoutGroup"}, {"cellSize", {200, 200}}, {"spacing", {10, 10}}}}},
              {"children", items}}}}}}}};
    return root.dump();
}

// The scratch folder comes first because dir is initialised from it. Members are destroyed in
// reverse order, so the held instance goes before the template, and both before the folder object.
struct Fixture {
    TempFolder scratch{"bench-instantiate"};
    std::filesystem::path dir = scratch.path;
    std::shared_ptr<const Template> tmpl;
    std::unique_ptr<GameObject> keepAlive; // holds the decoded sprites
    Fixture() {
        using namespace TestFixtures;
        // The archive and the prefab file must be written before the root is set and the template
        // loaded. The three pictures are the ones the JSON names as sprites: frame, icon and mark.
        WriteZip((dir / "thumb/benchui.bytes").string(), {{"frame.png", SolidPng(180, 180, 255, 255, 255)},
                                                          {"icon.png", SolidPng(140, 140, 200, 200, 200)},
                                                          {"mark.png", SolidPng(40, 40, 50, 50, 50)},
                                                          {"sprites.json", Bytes("{}")}});
        WriteFile(dir / "Resources/Prefabs/Bench.json", SixtyNodes());
        Resources::SetRoot(dir.string());
        tmpl = Resources::LoadTemplate("Prefabs/Bench");
        // A failed load leaves tmpl null and this pointer empty; the benchmarks built on the
        // fixture test tmpl first and skip with an error.
        if (tmpl) keepAlive = InstantiateDetached(*tmpl);
    }
};

void BM_InstantiateDetached(benchmark::State& state) {
    Fixture f;
    if (!f.tmpl) return state.SkipWithError("template failed");
    for (auto _ : state) {
        auto go = InstantiateDetached(*f.tmpl);
        benchmark::DoNotOptimize(go.get());
    }
    state.counters["nodes"] = f.tmpl->NodeCount();
}

// Into a live scene: the lifecycle (Awake, OnEnable) runs, then Destroy and the end-of-frame flush.
void BM_InstantiateIntoScene(benchmark::State& state) {
    Fixture f;
    if (!f.tmpl) return state.SkipWithError("template failed");
    Scene scene;
    // One parent serves the whole run; each clone is destroyed before the next is made, so the
    // scene does not grow with the iteration count.
    GameObject* parent = scene.CreateRoot("Canvas");
    for (auto _ : state) {
        GameObject* go = Instantiate(*f.tmpl, parent);
        Destroy(go);
        // No frame runs inside this loop, so the end-of-frame deletion has to be asked for by hand
        // in every pass.
        Scene::FlushDestroyed();
    }
    state.counters["nodes"] = f.tmpl->NodeCount();
}

void BM_ParseTemplate(benchmark::State& state) {
    // Built once before the loop, so the time is that of parsing and not of producing the text.
    const std::string text = SixtyNodes();
    for (auto _ : state)
        benchmark::DoNotOptimize(Template::Parse(text, "Prefabs/Bench"));
}
} // namespace

BENCHMARK(BM_InstantiateDetached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateIntoScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
