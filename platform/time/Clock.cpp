/*
 * Turns each frame's elapsed seconds, given by hand or measured on a steady clock, into scaled and
 * unscaled totals, and tracks which clock is current.
 */
#include "platform/time/Clock.h"

#include <chrono>

namespace {
// Built on the first call, so it is ready even for code that runs during static initialisation.
Clock& ProcessClock() {
    static Clock clock(Clock::Source::Manual);
    return clock;
}
Clock* g_current = nullptr;
} // namespace

Clock::Clock(Source source) : source_(source), maxDelta_(source == Source::Wall ? 1.0 / 3.0 : 1e9) {
    if (source_ == Source::Wall) wallStart_ = lastWall_ = WallSeconds();
}

double Clock::WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::Advance(double unscaledDelta) {
    if (!(unscaledDelta > 0)) unscaledDelta = 0; // also catches NaN
    // Real time takes the delta before the cut: with a maximum of 1/3, Advance(5) moves it by 5 s
    // but unscaled time by 1/3 s.
    if (source_ == Source::Manual) manualReal_ += unscaledDelta;
    delta_ = unscaledDelta > maxDelta_ ? maxDelta_ : unscaledDelta;
    time_ += delta_ * timeScale_;
    unscaledTime_ += delta_;
    ++frameCount_;
}

void Clock::AdvanceFrame(double manualDelta) {
    if (source_ == Source::Manual) {
        Advance(manualDelta);
        return;
    }
    double now = WallSeconds();
    double elapsed = now - lastWall_;
    lastWall_ = now;
    Advance(elapsed);
}

void Clock::AdvanceRealTime(double seconds) {
    if (source_ == Source::Manual && seconds > 0) manualReal_ += seconds;
}

double Clock::realtimeSinceStartup() const {
    if (source_ == Source::Manual) return manualReal_;
    return WallSeconds() - wallStart_;
}

Clock& Clock::Current() {
    return g_current ? *g_current : ProcessClock();
}

Clock* Clock::SetCurrent(Clock* clock) {
    Clock* previous = g_current ? g_current : &ProcessClock();
    // Null stands for the process-wide clock here, while the returned pointer is never null and
    // can be passed back to restore it.
    g_current = clock == &ProcessClock() ? nullptr : clock;
    return previous;
}
