// Costs of the storage paths the app takes: reading a cached value, writing a saved work to the disk
// (atomic replace with two flushes), a preference change written through, and an analytics event
// appended and flushed.
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {
struct Folder {
    fs::path path;
    Folder() {
        std::string t = (fs::temp_directory_path() / "zd-bench-XXXXXX").string();
        path = mkdtemp(t.data());
        Log::SetSink([](LogLevel, std::string_view) {});
    }
    ~Folder() { fs::remove_all(path); }
};

// About the size of a saved work: colours for 16 categories of 6 layers, 16 worn parts.
std::map<int, std::map<int, std::string>> WorkColours() {
    std::map<int, std::map<int, std::string>> c;
    for (int cat = 1; cat <= 16; ++cat)
        for (int layer = 0; layer < 6; ++layer)
            c[cat][layer] = "FFCC99FF";
    return c;
}
} // namespace

static void BM_SaveStoreLoadCached(benchmark::State& state) {
    Folder dir;
    SaveStore store(dir.path);
    store.Save("SaveRoleID", 12, "GlobleData/GlobleData.json");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Load("SaveRoleID", "GlobleData/GlobleData.json", 0));
}
BENCHMARK(BM_SaveStoreLoadCached);

static void BM_SaveStoreWriteWork(benchmark::State& state) {
    Folder dir;
    SaveStore store(dir.path);
    auto colours = WorkColours();
    std::map<int, int> parts;
    for (int cat = 1; cat <= 16; ++cat)
        parts[cat] = 100 + cat;
    for (auto _ : state) {
        store.Save("ColorDataDic", colours, "VantorAvatarData/AvatarData_1.json");
        store.Save("BodyDataDic", parts, "VantorAvatarData/AvatarData_1.json");
        benchmark::DoNotOptimize(store.Store("VantorAvatarData/AvatarData_1.json"));
    }
}
BENCHMARK(BM_SaveStoreWriteWork)->Unit(benchmark::kMicrosecond);

static void BM_SaveStoreReadWorkFromDisk(benchmark::State& state) {
    Folder dir;
    {
        SaveStore store(dir.path);
        store.Save("ColorDataDic", WorkColours(), "w.json");
        store.Store("w.json");
    }
    for (auto _ : state) {
        SaveStore store(dir.path);
        benchmark::DoNotOptimize(
            store.Load<std::map<int, std::map<int, std::string>>>("ColorDataDic", "w.json", {}));
    }
}
BENCHMARK(BM_SaveStoreReadWorkFromDisk)->Unit(benchmark::kMicrosecond);

static void BM_PrefsSetIntWrittenThrough(benchmark::State& state) {
    Folder dir;
    Prefs prefs(dir.path / "prefs.json");
    int n = 0;
    for (auto _ : state)
        prefs.SetInt("StimulateAdsNum", ++n);
}
BENCHMARK(BM_PrefsSetIntWrittenThrough)->Unit(benchmark::kMicrosecond);

static void BM_AnalyticsTrack(benchmark::State& state) {
    Folder dir;
    AnalyticsService service({.folder = dir.path});
    for (auto _ : state)
        service.Track("zelta_click", R"({"click_name":"color"})");
}
BENCHMARK(BM_AnalyticsTrack)->Unit(benchmark::kMicrosecond);

// Opening the queue at launch when it is full (nothing was ever sent): every line is checked.
static void BM_AnalyticsOpenFullQueue(benchmark::State& state) {
    Folder dir;
    {
        AnalyticsService service({.folder = dir.path});
        for (int i = 0; i < 10000; ++i) service.Track("zelta_click", R"({"click_name":"color"})");
    }
    for (auto _ : state) {
        AnalyticsService service({.folder = dir.path});
        benchmark::DoNotOptimize(service.PendingCount());
    }
}
BENCHMARK(BM_AnalyticsOpenFullQueue)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
