#pragma once
// Routines: frame-stepped work written as C++20 coroutines.
//
//     Routine Blink(Handle<Image> image) {
//         for (int i = 0; i < 3; ++i) {
//             co_await WaitForSeconds{0.5f};
//             if (auto* img = image.Get()) img->SetEnabled(!img->enabled());
//         }
//     }
//     host->StartCoroutine(Blink(image));
//
// A routine runs synchronously up to its first co_await when it is started, then the scheduler resumes
// it from the frame loop: NextFrame after the next frame's Update, EndOfFrame after this frame is drawn,
// WaitForSeconds / WaitForRealSeconds in the first frame at or after the time, WaitUntil / WaitWhile in
// the first later frame where the condition holds. `co_await Other()` runs another routine to its end
// (in the same scheduler slot) and then continues. Only these awaitables may be awaited in a Routine.
//
// Write routines as functions or member functions: their parameters are copied into the routine's
// frame. A lambda coroutine's captures live in the lambda object, which is gone after the call, so a
// capturing lambda must not be a Routine. A routine's frame holds whatever it was given; a routine that
// outlives its host must hold Handles, not raw pointers (the scheduler stops a hosted routine once its host
// is destroyed, but only between resumptions). An exception escaping a routine is logged and ends the whole
// routine.
#include <coroutine>
#include <functional>
#include <utility>

struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;          // the scheduler slot running this chain
        std::coroutine_handle<> continuation; // the routine that awaits this one, when nested
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a routine from another routine runs it to its end first.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(h_); }
    NestedAwaiter operator co_await() const noexcept { return {h_}; }

    // For the scheduler: gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(h_, nullptr); }

private:
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) h_.destroy();
        h_ = nullptr;
    }
    Handle h_;
};

// Resumes after the next frame's Update (the routine phase of the next frame).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once the current frame has been drawn (before destroyed objects are deleted).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time (scaled) is at least `seconds` after the wait began; always
// at least one frame later, so a zero or negative wait is one frame. With a time scale of 0 it waits
// until the scale comes back.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Like WaitForSeconds in real time, which neither the time scale nor a paused game stops.
struct WaitForRealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which `condition` returns true (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which `condition` returns false.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// The engine's own names for two of the waits.
using WaitForEndOfFrame = EndOfFrame;
using WaitForSecondsRealtime = WaitForRealSeconds;
