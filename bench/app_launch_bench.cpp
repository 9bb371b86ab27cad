// Launch to the first drawn frame of the start screen, headless: the first scene built from its
// template, the launch broadcasts, the tables, local storage and the start panel, then one frame drawn.
// Reports the resident memory after the launch as a counter (MB). Goals: under 250 ms, under 80 MB.
// BM_ProcessLaunchToFirstFrame runs the whole zandoro executable of this build (a script of one frame,
// then quit) as a user starting it would: loading, launch, first frame and exit. Goal: under 130 ms.
#include "app/ZandoroBoot.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "uikit/StartPanel.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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
    settings.passAgeGate = true; // to the start screen alone, as before the age gate opened over it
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
// The zandoro executable next to this benchmark in the build tree (bench/ and app/ are siblings).
std::filesystem::path AppExecutable() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path().parent_path() / "app" / "zandoro";
}

void BM_ProcessLaunchToFirstFrame(benchmark::State& state) {
    const std::filesystem::path app = AppExecutable();
    if (app.empty() || !std::filesystem::exists(app)) {
        state.SkipWithError("the zandoro executable of this build is missing");
        return;
    }
    std::string templ = (std::filesystem::temp_directory_path() / "zd-process-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(templ.data());
    const std::filesystem::path script = dir / "first-frame.script";
    std::ofstream(script) << "frames 1\nquit\n";
    const std::string appPath = app.string(), data = (dir / "data").string(), scriptPath = script.string();
    std::vector<char*> argv{const_cast<char*>(appPath.c_str()),
                            const_cast<char*>("--headless"),
                            const_cast<char*>("--data-dir"),
                            const_cast<char*>(data.c_str()),
                            const_cast<char*>("--script"),
                            const_cast<char*>(scriptPath.c_str()),
                            nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, appPath.c_str(), &quiet, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the executable did not run its script to the end");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
} // namespace

// A whole process is at the mercy of the machine's other work: five runs of three, reported with their
// minimum and median beside the mean.
BENCHMARK(BM_ProcessLaunchToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly();
BENCHMARK(BM_LaunchToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
