#pragma once
// The command line of the zandoro executable. Everything the app's parts may need to read (the data
// folder, the ad double, the unlock switch) is kept here after parsing.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppHostConfig;

struct AppOptions {
    bool help = false;
    // --version: print the name and version, then exit.
    bool version = false;
    // Off-screen rendering, no window (implied by --script unless --window is given).
    bool headless = false;
    // --size WxH; 0 x 0 when not given (the app host then picks its default).
    int width = 0;
    int height = 0;
    // --script FILE: drive the app from a script of user actions, headless, then exit.
    std::filesystem::path script;
    // --data-dir DIR: the private data folder instead of the XDG default.
    std::filesystem::path dataDir;
    // --debug-ads: the test double in place of the ad mediation service.
    bool debugAds = false;
    // --unlock-all: every part unlocked (the launcher's isUnlock switch).
    bool unlockAll = false;
    // --demo: the platform demo screen instead of the app.
    bool demo = false;
    // --red-dot-test: the red-dot tree's test panel opens over the app once it has launched.
    bool redDotTest = false;
    // --pass-age-gate: the launch stores the age gate as passed and opens no age panel.
    bool passAgeGate = false;
    // --fill-window: the layout fills the window whatever its shape, instead of being shown at the
    // nearest portrait shape it is made for between bars.
    bool fillWindow = false;
    // --open CARD: add the character card to the gallery as a new work, then exit.
    std::filesystem::path openCard;

    // --window: with --script, run the script in a real window instead of off-screen.
    bool window = false;

    bool HasScript() const { return !script.empty(); }

    // The options the process was started with (set by main before the first scene boots; all
    // defaults until then).
    static const AppOptions& Current();
    static void SetCurrent(const AppOptions& options);
};

// The app host's settings for these options: the window or target size, and the shapes the portrait
// layout is made for (from a tall phone, 9:21, to a tablet, 3:4; a window of another shape shows the
// layout at the nearest of them, centred between bars of the start screen's cream) unless
// fillWindow is set.
AppHostConfig HostConfigFor(const AppOptions& options);

// Parses the arguments after the program name. Returns the options, or nullopt with `error` set to a
// message naming the bad argument.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
// The text --help prints.
std::string AppUsage();
// The line --version prints: "zandoro " and the version the build was made as.
std::string AppVersionLine();
