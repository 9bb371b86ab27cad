#include "platform/audio/AudioSystem.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {
enum class State { Closed, Opening, Open, Silent };
enum Result : int { Running = 0, Opened = 1, Failed = 2 };

// The main thread's view; only the main thread reads or writes it.
State g_state = State::Closed;
std::vector<std::function<void()>> g_whenOpen;

// The opening thread's result. The thread writes the messages first and publishes them with the
// result (release); the main thread reads them only after it has seen the result (acquire) and joined.
// A process that ends without closing the audio (a tool, a test without an app host) waits for the
// opening thread rather than ending while it runs.
struct Opener {
    std::thread thread;
    ~Opener() {
        if (thread.joinable()) thread.join();
    }
};
Opener g_opener;
std::atomic<int> g_result{Running};
std::string g_failure, g_oggWarning;

// On the opening thread: SDL's audio init and the mixer's open, nothing else (no logging: the log
// belongs to the main thread).
void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        g_failure = std::string("no audio device (") + SDL_GetError() + "); the app runs without sound";
        g_result.store(Failed, std::memory_order_release);
        return;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        g_oggWarning = std::string("OGG audio is not available: ") + Mix_GetError();
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // The audio subsystem stays initialised: shutting the driver down waits for its device watch
        // thread (up to a tenth of a second), which would only move the wait to the app's exit.
        g_failure =
            std::string("cannot open the audio device (") + Mix_GetError() + "); the app runs without sound";
        g_result.store(Failed, std::memory_order_release);
        return;
    }
    Mix_AllocateChannels(16);
    g_result.store(Opened, std::memory_order_release);
}

// Joins the finished opening thread and moves to Open or Silent; the WhenOpen functions run only when
// `runWaiting`.
void TakeOver(bool runWaiting) {
    g_opener.thread.join();
    if (!g_oggWarning.empty()) Log::Warning(g_oggWarning);
    if (g_result.load(std::memory_order_acquire) != Opened) {
        Log::Warning(g_failure);
        g_state = State::Silent;
        g_whenOpen.clear();
        return;
    }
    g_state = State::Open;
    auto waiting = std::move(g_whenOpen);
    g_whenOpen.clear();
    if (!runWaiting) return;
    for (auto& fn : waiting)
        if (fn) fn();
}
} // namespace

namespace AudioSystem {
void StartOpening() {
    if (g_state != State::Closed) return;
    // SDL starts its event queue with the audio subsystem; doing that here keeps the event queue's
    // set-up on the main thread, so the opening thread only adds a reference to it.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("no audio device (") + SDL_GetError() + "); the app runs without sound");
        g_state = State::Silent;
        return;
    }
    g_failure.clear();
    g_oggWarning.clear();
    g_result.store(Running, std::memory_order_relaxed);
    try {
        g_opener.thread = std::thread(OpenDevice);
    } catch (const std::system_error& e) {
        Log::Warning(std::string("cannot start opening the audio device (") + e.what() +
                     "); the app runs without sound");
        g_state = State::Silent;
        return;
    }
    g_state = State::Opening;
}

bool Open() {
    StartOpening();
    if (g_state == State::Opening) TakeOver(true);
    return g_state == State::Open;
}

bool Available() {
    return g_state == State::Open;
}

bool Opening() {
    return g_state == State::Opening;
}

void Update() {
    if (g_state == State::Opening && g_result.load(std::memory_order_acquire) != Running) TakeOver(true);
}

void WhenOpen(std::function<void()> fn) {
    if (g_state == State::Open) {
        if (fn) fn();
    } else if (g_state == State::Opening || g_state == State::Closed) {
        g_whenOpen.push_back(std::move(fn));
    }
}

void Close() {
    if (g_state == State::Opening) TakeOver(false);
    g_whenOpen.clear();
    if (g_state != State::Open) return; // a machine without a device stays silent
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    g_state = State::Closed;
}
} // namespace AudioSystem
