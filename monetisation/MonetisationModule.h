#pragma once
// The monetisation module's registrations, called once by the app's boot (and by tools that build the
// app's templates): its template components. Calling it again is harmless.
void RegisterMonetisationModule();
