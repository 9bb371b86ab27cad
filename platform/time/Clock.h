#pragma once
// The frame clock every timed thing reads: scaled game time, unscaled time, real time since start-up,
// the frame's delta and the frame count. It is injectable: the app host advances it from the wall
// clock, tests advance it by hand (Advance with a fixed delta, AdvanceRealTime to move real time alone)
// so that "after five seconds" is tested without waiting five seconds.
//
// Times are seconds. Game time (time(), deltaTime()) is scaled by timeScale(); unscaled time follows the
// frames without the scale; real time follows the wall clock (or the manual real clock) and keeps going
// while frames do not run, so it measures time spent away from the app.
#include <cstdint>

class Clock {
public:
    enum class Source { Manual, Wall };

    explicit Clock(Source source = Source::Manual);

    // Ends the current frame: the next frame's delta becomes `unscaledDelta` seconds (negative is taken
    // as 0; a delta above maximumDeltaTime() is cut to it so that a stall does not jump animations; the
    // wall source cuts at 1/3 s, the manual one does not cut unless told to), the
    // frame count goes up by one and game and unscaled time move on. With a manual source real time moves
    // by `unscaledDelta` too (uncut); with the wall source it is read from the wall clock.
    void Advance(double unscaledDelta);
    // Ends the frame with the real time measured since the previous Advance (wall source), or with
    // `manualDelta` (manual source).
    void AdvanceFrame(double manualDelta);
    // Moves the manual real clock alone (time that passes while no frame runs). Ignored by the wall source.
    void AdvanceRealTime(double seconds);

    float deltaTime() const { return static_cast<float>(delta_ * timeScale_); }
    float unscaledDeltaTime() const { return static_cast<float>(delta_); }
    double timeAsDouble() const { return time_; }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double realtimeSinceStartup() const;
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    // Negative values are taken as 0 (time stands still; unscaled and real time go on).
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double maximumDeltaTime() const { return maxDelta_; }
    void SetMaximumDeltaTime(double seconds) { maxDelta_ = seconds > 0 ? seconds : maxDelta_; }
    Source source() const { return source_; }

    // The clock the Time facade, routines and tweens read. Never null: a process-wide manual clock is
    // used until someone installs theirs (the app host does).
    static Clock& Current();
    // Installs `clock` (nullptr restores the process-wide one); returns the one that was current.
    static Clock* SetCurrent(Clock* clock);

private:
    static double WallSeconds();

    Source source_;
    double delta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double manualReal_ = 0;
    double wallStart_ = 0;
    double lastWall_ = 0;
    double maxDelta_;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

// Installs a clock for the lifetime of a scope (tests, the app host) and restores the previous one.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : previous_(Clock::SetCurrent(&clock)) {}
    ~ScopedClock() { Clock::SetCurrent(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// The time facade app code reads, over Clock::Current().
namespace Time {
inline float deltaTime() {
    return Clock::Current().deltaTime();
}
inline float unscaledDeltaTime() {
    return Clock::Current().unscaledDeltaTime();
}
inline float time() {
    return Clock::Current().time();
}
inline float unscaledTime() {
    return Clock::Current().unscaledTime();
}
inline float realtimeSinceStartup() {
    return static_cast<float>(Clock::Current().realtimeSinceStartup());
}
inline std::int64_t frameCount() {
    return Clock::Current().frameCount();
}
inline float timeScale() {
    return Clock::Current().timeScale();
}
inline void SetTimeScale(float scale) {
    Clock::Current().SetTimeScale(scale);
}
} // namespace Time
