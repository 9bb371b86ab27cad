#pragma once
// Builds the app's first scene on an app host from "Prefabs/Main": the launcher object "GameLanuch" with
// the UI root "CanvasRoot" (its five layers) and the music object below it. The launcher then starts
// the app on the host's frames.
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
};

// Registers the app's classes (panels and the entry point) with the class registry, and the frame's
// template components with the template registry. BootZandoro calls it; modules above this one register
// their own panels beside it.
void RegisterZandoroTypes();

// Returns false (logged) when the first scene's template cannot be built.
bool BootZandoro(AppHost& host, const LaunchSettings& settings);
