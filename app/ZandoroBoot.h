#pragma once
// The composition root: registers every app module, fills the launcher's hooks with the modules above
// the frame (the click effect, the SDK start-up) and builds the app's first scene on an app host from
// "Prefabs/Main": the launcher object "GameLanuch" with the UI root "CanvasRoot" (its five layers) and
// the music object below it. The launcher then starts the app on the host's frames. The executable
// and the end-to-end tests boot through here.
#include <filesystem>
#include <string>

class AppHost;

struct LaunchSettings {
    // The private data folder (global data, saved works, analytics queue); empty: the XDG default.
    std::filesystem::path dataFolder;
    // The preferences folder; empty: the XDG default.
    std::filesystem::path configFolder;
    // The launcher's isUnlock (every part unlocked, no interstitials) and isDebug (test ads, debug logs).
    bool unlockAll = false;
    bool debugAds = false;
    // Opens the red-dot tree's test panel ("RedRootTestPanel") over the app once it has launched.
    bool redDotTest = false;
    // Stores the age gate as passed (AgeType Over, as after a chosen age) once the data is read and
    // before the start sequence looks at it, so no age panel opens: for tests and scripts that start at
    // the start screen.
    bool passAgeGate = false;
};

// Calls every app module's registration function (frame, UI kit, monetisation, dress, works, age
// gate): their panels and entry point with the class registry, their components with the template
// registry. BootZandoro calls it; so does any tool that builds the app's templates. Harmless twice.
void RegisterAppModules();

// Returns false (logged) when the first scene's template cannot be built.
bool BootZandoro(AppHost& host, const LaunchSettings& settings);
