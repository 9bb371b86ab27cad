/*
 * Drives C++20 coroutines by frames. Awaiting a wait object stores the suspended handle and its
 * wait data in the RoutineTask that owns the chain; RunFrame and RunEndOfFrame later test that
 * data and resume the handle. A nested routine shares its parent's task, so one task stands for a
 * whole chain. Tasks are destroyed in two steps: Finish frees the coroutine frames and leaves a
 * dead entry, and Compact erases dead entries once depth_ is back at 0, so a walk over tasks_
 * stays valid while routines start or stop others.
 */
#include "platform/time/RoutineScheduler.h"

#include "platform/core/Log.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {
// Frame times add up in binary fractions (0.1 s steps are not exact); a wait that is due within this
// margin is treated as due, so "after 0.5 s" with 0.1 s frames resumes on the fifth frame.
constexpr double kTimeEpsilon = 1e-5;

// Null stands for the process-wide scheduler, which Current() falls back to.
RoutineScheduler* g_current = nullptr;

RoutineTask* TaskOf(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task)
        Log::Error("A routine awaited a wait without being started by a scheduler; it will not resume.");
    return task;
}

// Records `h`, the innermost suspended routine, as the point to continue from. Without a task
// nothing is recorded, so no phase will find the routine again.
void BeginWait(Routine::Handle h, RoutineWait wait, double until = 0, std::function<bool()> condition = {}) {
    RoutineTask* task = TaskOf(h);
    if (!task) return;
    task->resumePoint = h;
    task->wait = wait;
    // The start frame lets RunFrame refuse a wait begun in the same frame, so even a zero wait
    // costs one frame.
    task->waitFrame = Clock::Current().frameCount();
    task->waitUntil = until;
    task->condition = std::move(condition);
}
} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Returning the parent's handle continues it within the same resume() call, so a finished
    // child costs no frame. After a failure the no-op handle hands control back to Resume instead,
    // which sees `failed` and destroys the chain without running the parent.
    if (p.continuation && !(p.task && p.task->failed)) return p.continuation;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrowing the current exception is how its type is found here; one not derived from
        // std::exception keeps the default text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("A routine stopped with an exception: " + what);
    if (task) task->failed = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    // The child needs the task before its first step, because its own waits look the task up
    // through its promise.
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::EndOfFrame);
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Seconds, Clock::Current().timeAsDouble() + seconds);
}
void WaitForRealSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::RealSeconds, Clock::Current().realtimeSinceStartup() + seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::Until, 0, condition);
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    BeginWait(h, RoutineWait::While, 0, condition);
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
    if (g_current == this) g_current = nullptr;
}

// Takes over the coroutine frame and runs its first step. The task is in tasks_ before that step,
// so code run by the routine can already find, count or stop it.
Coroutine RoutineScheduler::Start(Routine routine, const void* owner, std::function<bool()> hostAlive) {
    if (!routine) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->hostAlive = std::move(hostAlive);
    task->top = routine.Release();
    task->top.promise().task = task.get();
    task->resumePoint = task->top;
    // The reference stays valid if the vector grows during the first step, because the tasks are
    // held by pointer.
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    Resume(t);
    // Read before Compact, which may delete the task that `t` refers to.
    Coroutine result = t.top ? Coroutine{t.id} : Coroutine{};
    Compact();
    return result;
}

RoutineTask* RoutineScheduler::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& t : tasks_)
        if (t->id == id && t->top && !t->stopped) return t.get();
    return nullptr;
}

void RoutineScheduler::Stop(Coroutine coroutine) {
    RoutineTask* t = Find(coroutine.id);
    if (!t) return;
    // A running routine cannot have its frame destroyed under it, so it is only marked; Resume
    // calls Finish when the step returns.
    t->stopped = true;
    if (!t->running) Finish(*t);
    Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    // Walks by index because Finish runs destructors of routine locals, and those may start
    // routines and grow tasks_.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.owner != owner || !t.top || t.stopped) continue;
        t.stopped = true;
        if (!t.running) Finish(t);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(Coroutine coroutine) const {
    return Find(coroutine.id) != nullptr;
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->top && !t->stopped; });
}

std::size_t RoutineScheduler::CountOwnedBy(const void* owner) const {
    return std::count_if(tasks_.begin(), tasks_.end(),
                         [owner](const auto& t) { return t->top && !t->stopped && t->owner == owner; });
}

// Runs one step, up to the next wait or the end. The old wait is cleared first, so a resumePoint
// that is still null afterwards means that no new wait was recorded, and the task is finished.
void RoutineScheduler::Resume(RoutineTask& task) {
    std::coroutine_handle<> point = task.resumePoint;
    task.resumePoint = nullptr;
    task.wait = RoutineWait::None;
    task.condition = nullptr;
    task.running = true;
    ++depth_;
    point.resume();
    --depth_;
    task.running = false;
    // Done, failed, stopped from inside, or suspended on something that is not one of our waits.
    if (task.top.done() || task.failed || task.stopped || !task.resumePoint) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (!task.top) return;
    // `top` is emptied before the frame is destroyed, so a nested call of Finish for the same task
    // returns at once.
    Routine::Handle top = std::exchange(task.top, nullptr);
    task.stopped = true;
    task.resumePoint = nullptr;
    task.condition = nullptr;
    task.hostAlive = nullptr;
    // Destroys the nested routines it awaits too. Their locals' destructors may stop other routines:
    // the task list is compacted by the caller, not while it may be walked.
    ++depth_;
    top.destroy();
    --depth_;
}

void RoutineScheduler::Compact() {
    // Inside a step, a phase or a destroy, the outer caller still holds references or indexes into
    // tasks_.
    if (depth_ > 0) return;
    std::erase_if(tasks_, [](const auto& t) { return !t->top; });
}

// Gives each task present at the start at most one step. `ready` is asked before the host check,
// so hostAlive is tested right before the resumption it guards.
template <class Ready> void RoutineScheduler::RunPhase(Ready ready) {
    ++depth_;
    // Routines started during this phase have already run their first step; they wait for the next one.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *tasks_[i];
        if (!t.top || t.stopped || t.running || !t.resumePoint) continue;
        try {
            if (!ready(t)) continue;
            if (t.hostAlive && !t.hostAlive()) {
                Finish(t);
                continue;
            }
        } catch (const std::exception& e) {
            // A wait condition that throws ends its routine, like an exception inside the routine.
            Log::Error(std::string("A routine stopped with an exception: ") + e.what());
            Finish(t);
            continue;
        }
        Resume(t);
    }
    --depth_;
    Compact();
}

void RoutineScheduler::RunFrame() {
    const Clock& clock = Clock::Current();
    const std::int64_t frame = clock.frameCount();
    // A host that is gone is noticed even by routines whose wait is not over.
    // Index walk: finishing a routine runs destructors, which may start routines.
    ++depth_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.top && !t.running && t.hostAlive && !t.hostAlive()) Finish(t);
    }
    --depth_;
    RunPhase([&](RoutineTask& t) {
        // A wait begun in frame 1 is first tested in frame 2. With 0.1 s frames, a 0.5 s wait
        // begun at 0.1 s has waitUntil 0.6 and resumes in frame 6.
        if (t.waitFrame >= frame) return false;
        switch (t.wait) {
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Seconds:
            return clock.timeAsDouble() + kTimeEpsilon >= t.waitUntil;
        case RoutineWait::RealSeconds:
            return clock.realtimeSinceStartup() + kTimeEpsilon >= t.waitUntil;
        case RoutineWait::Until:
            return !t.condition || t.condition();
        case RoutineWait::While:
            return !t.condition || !t.condition();
        default:
            return false;
        }
    });
}

void RoutineScheduler::RunEndOfFrame() {
    // There is no frame check here: a routine that reaches EndOfFrame during RunFrame resumes in
    // the same frame. One that awaits it again in this phase waits for the next frame, as the walk
    // visits it once.
    RunPhase([](RoutineTask& t) { return t.wait == RoutineWait::EndOfFrame; });
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        // Marks running routines too, so that Resume finishes them when their step returns.
        t.stopped = true;
        if (!t.running) Finish(t);
    }
    Compact();
}

namespace {
RoutineScheduler& ProcessScheduler() {
    static RoutineScheduler process;
    return process;
}
} // namespace

RoutineScheduler& RoutineScheduler::Current() {
    return g_current ? *g_current : ProcessScheduler();
}

RoutineScheduler* RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    // Never returns null, so the result can be handed back to SetCurrent to restore the earlier
    // state. The process scheduler is stored as null, the form that Current() expects.
    RoutineScheduler* previous = g_current ? g_current : &ProcessScheduler();
    g_current = scheduler == &ProcessScheduler() ? nullptr : scheduler;
    return previous;
}
