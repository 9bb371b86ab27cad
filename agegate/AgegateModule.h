#pragma once
// The age gate module's registrations, called once by the app's boot and by tools that build the
// app's templates: the panels AgePanel and AgeWindows, and the template components of the wheels and
// grids (ScrollViewAge, AgeItemScrollView, BaseGridView, BaseItem, AgeContent). Calling it again is
// harmless.
void RegisterAgegateModule();
