#pragma once
// The audio output, opened on first use. Where the machine has no usable audio device the app carries
// on silently: the failure is logged once, and every source keeps its state as if it played.
namespace AudioSystem {
// Opens the device if not done yet; true when sound can be heard.
bool Open();
bool Available();
// Closes the device (the app host, at exit). Clips loaded before must be released first.
void Close();
} // namespace AudioSystem
