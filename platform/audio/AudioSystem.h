#pragma once
// The audio output. Opening a device is slow (tens of milliseconds for the driver to start, and on a
// machine without sound the driver's failure path waits about a tenth of a second), so the device is
// opened on a thread of its own and the frames never wait for it: loading the first sound starts the
// opening (StartOpening), and the main thread takes the opened device over in Update, which the app
// host calls every frame. Until then nothing touches the mixer: sources keep their state, music asked
// for meanwhile starts at the takeover (WhenOpen), sound effects are dropped. The opening thread only
// calls SDL's audio init and the mixer's open, and publishes its result once it is done with both;
// the main thread reads the mixer's state only after that.
//
// Where the machine has no usable device the app carries on silently: the failure is logged once (on
// the main thread), every source keeps its state as if it played, and the device is not asked for
// again in this process. All functions: main thread only.
#include <functional>

namespace AudioSystem {
// Starts opening the device on a background thread when that has not been done yet; does not wait.
void StartOpening();
// Opens the device and waits for it (starting the opening if needed), then takes it over; true when
// sound can be heard. For tools and tests without a frame loop.
bool Open();
// True once the device is open and taken over by the main thread (never waits).
bool Available();
// Whether the device is being opened and not yet taken over.
bool Opening();
// Once the background opening has finished: takes the device over (running the WhenOpen functions)
// or logs the failure. Cheap when there is nothing to do.
void Update();
// Runs `fn` at the takeover, or now when the device is already taken over; dropped when the device
// cannot be opened or is closed before.
void WhenOpen(std::function<void()> fn);
// Closes the device (the app host, at exit), first waiting for an opening still under way. Clips
// loaded before must be released first.
void Close();
} // namespace AudioSystem
