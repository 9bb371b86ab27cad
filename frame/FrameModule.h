#pragma once
// The frame's registrations, called once by the app's boot (and by tools that build the app's
// templates): its panels with the class registry and its template components. Calling it again is
// harmless.
void RegisterFrameModule();
