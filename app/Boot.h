#pragma once
// Builds the first scene in the host's scene, before the first frame.
class AppHost;
struct AppOptions;

// The app's first scene (FirstScene.cpp). Throws std::runtime_error when it cannot be built.
void BootFirstScene(AppHost& host, const AppOptions& options);
// The platform demo screen (DemoBoot.cpp), shown with --demo.
void BootDemoScene(AppHost& host, const AppOptions& options);
