#pragma once
// Builds the first scene of the app in the host's scene, before the first frame.
class AppHost;
struct AppOptions;

void BootFirstScene(AppHost& host, const AppOptions& options);
