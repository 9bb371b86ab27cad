#pragma once
// Runs the routines of the app: holds every started routine and resumes each when what it waits for
// has come. The app host calls RunFrame() after the scene's Update and RunEndOfFrame() after drawing.
// Routines may start and stop routines (their own included) while the scheduler runs; a routine stopped
// while it is running finishes its current step and is then dropped.
#include "platform/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Identifies one started routine, for StopCoroutine. An empty one (id 0) refers to nothing.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While };

struct RoutineTask {
    std::uint64_t id = 0;
    const void* owner = nullptr;         // who started it, for StopAll(owner); may be null
    std::function<bool()> hostAlive;     // false once the host is gone: the routine is dropped unrun
    Routine::Handle top;                 // the outermost routine; owns the nested ones
    std::coroutine_handle<> resumePoint; // the innermost routine, suspended on a wait
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0; // the frame the wait began in
    double waitUntil = 0;       // game or real time the wait ends at
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool failed = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` now: it runs up to its first wait before Start returns. `hostAlive`, when given,
    // is asked before every resumption; once it returns false the routine is dropped without running.
    // Returns an empty Coroutine when the routine finished at once (or was empty).
    Coroutine Start(Routine routine, const void* owner = nullptr, std::function<bool()> hostAlive = {});
    void Stop(Coroutine coroutine);
    // Stops every routine started with `owner`.
    void StopAll(const void* owner);
    bool IsRunning(Coroutine coroutine) const;
    std::size_t Count() const;
    std::size_t CountOwnedBy(const void* owner) const;

    // Resumes the routines whose frame, time or condition wait is over (once each).
    void RunFrame();
    // Resumes the routines waiting for the end of this frame.
    void RunEndOfFrame();
    // Drops every routine (the app host does this before the scene goes away).
    void Clear();

    static RoutineScheduler& Current();
    static RoutineScheduler* SetCurrent(RoutineScheduler* scheduler);

private:
    RoutineTask* Find(std::uint64_t id) const;
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();
    template <class Ready> void RunPhase(Ready ready);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0; // > 0 while a phase walks tasks_; Compact waits until the walk is over
};

class ScopedRoutineScheduler {
public:
    explicit ScopedRoutineScheduler(RoutineScheduler& s) : previous_(RoutineScheduler::SetCurrent(&s)) {}
    ~ScopedRoutineScheduler() { RoutineScheduler::SetCurrent(previous_); }
    ScopedRoutineScheduler(const ScopedRoutineScheduler&) = delete;
    ScopedRoutineScheduler& operator=(const ScopedRoutineScheduler&) = delete;

private:
    RoutineScheduler* previous_;
};
