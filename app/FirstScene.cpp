// The first scene the executable boots: the app's launcher in its "Prefabs/Main" scene.
#include "app/AppOptions.h"
#include "app/Boot.h"
#include "app/ZandoroBoot.h"

#include <stdexcept>

void BootFirstScene(AppHost& host, const AppOptions& options) {
    LaunchSettings settings;
    settings.dataFolder = options.dataDir;
    settings.unlockAll = options.unlockAll;
    settings.debugAds = options.debugAds;
    settings.redDotTest = options.redDotTest;
    settings.passAgeGate = options.passAgeGate;
    // Without its first scene the app has nothing to show: the caller reports it and exits.
    if (!BootZandoro(host, settings))
        throw std::runtime_error("its template is missing or damaged (the log above names the file)");
}
