#pragma once
// The UI kit's registrations, called once by the app's boot (and by tools that build the app's
// templates): the app's entry point (IGame), the start panel and the red-dot test panel with the class
// registry. Calling it again is harmless.
void RegisterUikitModule();
