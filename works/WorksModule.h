#pragma once
// The works screens module's registrations (its panels, its template components), called once by the app's
// boot and by tools that build the app's templates. The module has no classes yet: it registers
// nothing. Calling it again is harmless.
void RegisterWorksModule();
