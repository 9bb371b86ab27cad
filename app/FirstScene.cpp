// The first scene the executable boots. Until the app's launcher takes over, it is the platform demo.
#include "app/Boot.h"

void BootFirstScene(AppHost& host, const AppOptions& options) {
    BootDemoScene(host, options);
}
