// Costs of the avatar pieces: drawing a whole saved record onto an avatar view (all sixteen categories)
// with the pictures already decoded and from a cold start (every group opened and decoded again), and
// writing a saved work (encode and atomic replace) with the disk flushes and on tmpfs, where a flush
// costs nothing, and reading it back from the disk into a fresh store.
#include "dress/AvatarDressDataSerializer.h"
#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/DressModule.h"
#include "dress/WorksData.h"
#include "frame/AssetBundleLoader.h"
#include "frame/FrameTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {
// The shipped catalogue and art, the first character with a part in every empty category.
struct AvatarEnv {
    FrameSandbox box;
    Scene scene;
    GameObject* view = nullptr;
    std::unique_ptr<BodyItem> item;
    AvatarDressData record;

    AvatarEnv() {
        Log::SetSink([](LogLevel, std::string_view) {});
        const char* env = std::getenv("ZD_ASSETS_DIR");
        Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
        Resources::ClearCaches();
        RegisterDressModule();
        LocalDataManager::Instance().init();
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        auto& dd = DressData::Instance();
        dd.Init();
        dd.SetInitialBodyData(true);
        dd.InitDressRoleColor();
        for (auto& worn : *dd.DressBodyDataDic)
            if (worn.second == -1)
                for (const auto& row : dd.DressUpTableDic)
                    if (row.second.typeID == worn.first && row.second.isPictureName != DressModel::Delete) {
                        worn.second = row.second.ID;
                        break;
                    }
        dd.GetDressBodyData();
        record = dd.MyAvararDressData;
        view = Instantiate(Resources::LoadTemplate("Prefabs/Dress/BodyItem"), scene.CreateRoot("root"));
        item = std::make_unique<BodyItem>(view);
    }
    // Categories drawn and layer images in the view: what one draw builds.
    int Shown() const {
        int n = 0;
        for (int i = 0; i < view->ChildCount(); ++i)
            n += view->GetChild(i)->activeSelf() ? 1 : 0;
        return n;
    }
    int Layers() const {
        int n = 0;
        for (int i = 0; i < view->ChildCount(); ++i)
            n += view->GetChild(i)->Find("panel")->ChildCount();
        return n;
    }
    void Draw() {
        item->DressUpAll(record);
        Scene::FlushDestroyed(); // the replaced layers are deleted at the end of the frame
    }
};

void WriteWork(benchmark::State& state, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    AvatarEnv env;
    SaveStore store(folder);
    LocalDataManager::Instance().SetStore(&store);
    for (auto _ : state)
        benchmark::DoNotOptimize(WorksData::Instance().SaveAvatarDressData(1, env.record));
    LocalDataManager::Instance().SetStore(env.box.store.get());
    std::filesystem::remove_all(folder, ec);
}
} // namespace

static void BM_DressUpAllWarm(benchmark::State& state) {
    AvatarEnv env;
    env.Draw(); // pictures decoded once
    for (auto _ : state)
        env.Draw();
    state.counters["shown"] = static_cast<double>(env.Shown());
    state.counters["layers"] = static_cast<double>(env.Layers());
}
BENCHMARK(BM_DressUpAllWarm)->Unit(benchmark::kMillisecond);

static void BM_DressUpAllCold(benchmark::State& state) {
    AvatarEnv env;
    for (auto _ : state) {
        state.PauseTiming();
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        Resources::ClearCaches();
        state.ResumeTiming();
        env.Draw();
    }
}
BENCHMARK(BM_DressUpAllCold)->Unit(benchmark::kMillisecond);

static void BM_WorkWriteWithFsync(benchmark::State& state) {
    WriteWork(state, std::filesystem::temp_directory_path() / "zd-bench-dress-disk");
}
BENCHMARK(BM_WorkWriteWithFsync)->Unit(benchmark::kMicrosecond);

static void BM_WorkWriteOnTmpfs(benchmark::State& state) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    WriteWork(state, "/dev/shm/zd-bench-dress");
}
BENCHMARK(BM_WorkWriteOnTmpfs)->Unit(benchmark::kMicrosecond);

static void BM_WorkRead(benchmark::State& state) {
    AvatarEnv env;
    WorksData::Instance().SaveAvatarDressData(1, env.record);
    const std::string file = LocalDataManager::fomatUrl(WorksData::WorkPath(1));
    for (auto _ : state) {
        SaveStore fresh(env.box.root / "data");
        benchmark::DoNotOptimize(fresh.Load<AvatarDressData>("AvatarDressData", file, AvatarDressData{}));
    }
}
BENCHMARK(BM_WorkRead)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
