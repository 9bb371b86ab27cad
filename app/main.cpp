// The zandoro executable: parses the command line, opens the app host (a window, or headless) and
// boots the first scene; with --script it drives the app from a script and exits with its result.
#include "app/AppOptions.h"
#include "app/AppScriptSteps.h"
#include "app/Boot.h"
#include "app/InstallLayout.h"
#include "app/RenderCommand.h"
#include "platform/apphost/AppHost.h"
#include "platform/resources/Resources.h"
#include "platform/storage/AppFolders.h"
#include "platform/testing/Script.h"
#include "platform/testing/TestHost.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {
// False (reported) when building the first scene failed with an exception.
bool Boot(AppHost& host, const AppOptions& options) {
    try {
        if (options.demo)
            BootDemoScene(host, options);
        else
            BootFirstScene(host, options);
        return true;
    } catch (const std::exception& e) {
        std::cerr << "zandoro: the first scene could not be built: " << e.what() << "\n";
        return false;
    }
}
} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // An installed copy reads the assets installed beside it; $ZD_ASSETS_DIR still names others.
    if (const char* env = std::getenv("ZD_ASSETS_DIR"); !env || !*env)
        if (auto assets = InstallLayout::InstalledAssetsFolder(InstallLayout::ExecutableFolder()))
            Resources::SetRoot(assets->string());
    if (!args.empty() && args[0] == "render")
        return RunRenderCommand(std::vector<std::string>(args.begin() + 1, args.end()), std::cin, std::cerr);
    std::string error;
    auto options = ParseAppOptions(args, error);
    if (!options) {
        std::cerr << "zandoro: " << error << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << AppUsage();
        return 0;
    }
    if (options->version) {
        std::cout << AppVersionLine() << "assets " << Resources::Root() << "\n";
        return 0;
    }
    AppOptions::SetCurrent(*options);
    if (!options->dataDir.empty()) AppFolders::SetDataFolder(options->dataDir);
    if (!options->openCard.empty()) return RunOpenCard(options->openCard, std::cout, std::cerr);

    if (options->HasScript()) {
        RegisterAppScriptSteps();
        AppHostConfig config = HostConfigFor(*options);
        config.handleSignals = false;
        TestHost test(config, 1.0 / 60.0, options->window);
        if (!test.host().Ok()) return 2;
        if (!Boot(test.host(), *options)) return 1;
        test.Frame();
        int code = RunScriptFile(test, options->script, std::cerr);
        test.host().Shutdown();
        return code;
    }

    AppHost host(HostConfigFor(*options));
    if (!host.Ok() && !options->headless) {
        std::cerr << "zandoro: no window could be opened (try --headless)\n";
        return 2;
    }
    if (!Boot(host, *options)) return 1;
    return host.Run();
}
