#pragma once
// The app's process-wide state in one list, so that a test can start from the state of a fresh process
// with one call. Every SingleTon enrols its slot on first use; other process-wide settings (the event
// center's listeners, the launcher's hooks, test overrides) enrol a reset from the file that defines
// them, so a setting is enrolled exactly when its code is linked. The app itself never resets.
// Main thread only.
class SingletonRegistry {
public:
    // Empties one piece of state; returns whether it held anything (an instance that was released).
    using Reset = bool (*)();

    // Adds `reset` once (a second enrolment of the same function is ignored). Returns true, so that it
    // can initialise a static in the enrolling file.
    static bool Enrol(Reset reset);

    // Runs every enrolled reset, the latest enrolled first, as destructors run. A destructor may reach
    // a singleton that was already released and so build it again: passes repeat until one releases
    // nothing (at most a few).
    static void ResetAll();
};
