#pragma once
// The dress-up module's registrations, called once by the app's boot and by tools that build the app's
// templates: the save files' reader and writer of saved works, and the launch step that loads the dress
// catalogue (GameInit::DressDataInit), and the template components of the dress screen (MiddleFunction,
// the function buttons; MoveItem, the draggable speech bubble). Calling it again is harmless.
void RegisterDressModule();
