#pragma once
// The works screens module's registrations, called once by the app's boot and by tools that build the
// app's templates: the panels WorksPanel, EditWindows, HintPanel and SaveWindows, and the template
// component ImageEffect. Calling it again is harmless.
void RegisterWorksModule();
