#pragma once
// The dress-up module's registrations, called once by the app's boot and by tools that build the app's
// templates: the save files' reader and writer of saved works, and the launch step that loads the dress
// catalogue (GameInit::DressDataInit). Calling it again is harmless.
void RegisterDressModule();
