// Costs of character cards: drawing a work off-screen at 1080 x 1080 (100 different random outfits drawn
// one after another in one process, as an export of every work does), encoding a drawn picture as a
// card, reading a card back, and exporting 100 saved works as cards into a folder. The whole-process cost
// of `zandoro render` (start-up included) is measured with /usr/bin/time, not here.
#include "dress/AvatarDressDataSerializer.h"
#include "dress/CardExport.h"
#include "dress/DressData.h"
#include "dress/RandomOutfit.h"
#include "dress/WorkCard.h"
#include "dress/WorkPicture.h"
#include "dress/WorksData.h"
#include "frame/AssetBundleLoader.h"
#include "frame/FrameTestSupport.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/Resources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
constexpr int kWorks = 100;

// The shipped catalogue and art, and 100 works: the first character in random outfits.
struct CardEnv {
    FrameSandbox box;
    std::vector<AvatarDressData> works;

    CardEnv() {
        Log::SetSink([](LogLevel, std::string_view) {});
        const char* env = std::getenv("ZD_ASSETS_DIR");
        Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
        Resources::ClearCaches();
        AvatarDressDataSerializer::Register();
        LocalDataManager::Instance().init();
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        auto& dd = DressData::Instance();
        dd.Init();
        dd.SetInitialBodyData(true);
        dd.InitDressRoleColor();
        dd.GetDressBodyData();
        const RandomOutfit outfit = RandomOutfit::FromCatalogue(dd);
        for (int i = 0; i < kWorks; ++i) {
            AvatarDressData w = dd.MyAvararDressData;
            w.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(*dd.MyAvararDressData.BodyDataDic);
            dd.SeedRandom(static_cast<unsigned>(i));
            outfit.Draw(dd, *w.BodyDataDic);
            w.roleID = i + 1;
            works.push_back(std::move(w));
        }
    }
};
} // namespace

static void BM_RenderWorkFullSize(benchmark::State& state) {
    CardEnv env;
    WorkPicture painter;
    WorkPictureOptions options;
    options.transparent = state.range(0) != 0;
    for (const auto& w : env.works) // every picture decoded once, as after the first works of an export
        painter.Render(w, options);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(painter.Render(env.works[i++ % env.works.size()], options));
}
BENCHMARK(BM_RenderWorkFullSize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_Render100WorksCold(benchmark::State& state) {
    CardEnv env;
    for (auto _ : state) {
        state.PauseTiming();
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        Resources::ClearCaches();
        state.ResumeTiming();
        WorkPicture painter;
        for (const auto& w : env.works)
            benchmark::DoNotOptimize(painter.Render(w, {}));
    }
    state.counters["s_per_work"] = benchmark::Counter(kWorks, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_Render100WorksCold)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_EncodeCard(benchmark::State& state) {
    CardEnv env;
    WorkPictureOptions options;
    options.transparent = state.range(0) != 0;
    const auto picture = WorkPicture().Render(env.works[0], options);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto card = WorkCard::Encode(*picture, env.works[0]);
        bytes = card.size();
        benchmark::DoNotOptimize(card.data());
    }
    state.counters["card_KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_EncodeCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_ReadCard(benchmark::State& state) {
    CardEnv env;
    const auto card = WorkCard::Encode(*WorkPicture().Render(env.works[0], {}), env.works[0]);
    for (auto _ : state) {
        WorkCard::Contents read;
        benchmark::DoNotOptimize(WorkCard::Read(card.data(), card.size(), read));
    }
}
BENCHMARK(BM_ReadCard)->Unit(benchmark::kMicrosecond);

// 100 saved works exported as 1080 x 1080 cards, from the first picture decode to the last file written.
static void BM_Export100WorksAsCards(benchmark::State& state) {
    CardEnv env;
    for (const auto& w : env.works)
        WorksData::Instance().SaveAvatarDressData(w.roleID, w);
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    const auto folder = base / ("zd-bench-cards-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        Resources::ClearCaches();
        state.ResumeTiming();
        CardExport exporter(folder, WorksData::WorkNumbers());
        while (exporter.Step()) {
        }
        if (exporter.Written().size() != kWorks) state.SkipWithError("not every work was exported");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Export100WorksAsCards)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_MAIN();
