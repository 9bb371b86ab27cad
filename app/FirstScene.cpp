// The first scene the executable boots: the app's launcher in its "Prefabs/Main" scene.
#include "app/AppOptions.h"
#include "app/Boot.h"
#include "platform/core/Log.h"
#include "app/ZandoroBoot.h"

void BootFirstScene(AppHost& host, const AppOptions& options) {
    LaunchSettings settings;
    settings.dataFolder = options.dataDir;
    settings.unlockAll = options.unlockAll;
    settings.debugAds = options.debugAds;
    settings.redDotTest = options.redDotTest;
    if (!BootZandoro(host, settings)) Log::Error("The app's first scene could not be built.");
}
