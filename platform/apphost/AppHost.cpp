/*
 * Owns the window or offscreen target, the scene and the frame loop. Run repeats StepFrame until a
 * quit is requested; a frame takes in events, places the picture, updates the scene, routines and
 * tweens, draws, and then frees destroyed objects. The host's clock, scheduler and tween manager
 * are the current ones while it lives, so scene code needs no reference to the host. Window size,
 * screen size and content rectangle are separate values, because the picture may fill only part of
 * the window, with bars around it.
 */
#include "platform/apphost/AppHost.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"
#include "platform/device/DesktopDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TweenManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace {
// Not owned. The newest host takes it over, and a host clears it on destruction only if it still
// points there.
AppHost* g_current = nullptr;
// The type a signal handler may write portably; Run reads it once a frame.
volatile std::sig_atomic_t g_signalled = 0;

// Only sets the flag, because logging or shutting down is not allowed inside a signal handler.
extern "C" void OnQuitSignal(int) {
    g_signalled = 1;
}

// Restores the previous SIGINT / SIGTERM handlers when the loop ends.
class SignalGuard {
public:
    explicit SignalGuard(bool install) : installed_(install) {
        if (!installed_) return;
        // Forgets a signal left over from an earlier run, which would otherwise end this one after
        // its first frame.
        g_signalled = 0;
        struct sigaction sa {};
        sa.sa_handler = OnQuitSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGTERM, &sa, &oldTerm_);
    }
    ~SignalGuard() {
        if (!installed_) return;
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    bool installed_;
    struct sigaction oldInt_ {
    }, oldTerm_{};
};

// The largest size of the reference aspect that fits 90 % of the display's usable height and width.
void FitWindow(int& w, int& h) {
    // Half the reference size is what remains when SDL cannot give usable bounds.
    w = AppHost::kReferenceWidth / 2;
    h = AppHost::kReferenceHeight / 2;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    double scale =
        std::min(usable.w * 0.9 / AppHost::kReferenceWidth, usable.h * 0.9 / AppHost::kReferenceHeight);
    // Keeps the window between a fifth of the reference size and all of it: a factor of 1.3
    // becomes 1.0, and 0.1 becomes 0.2.
    scale = std::clamp(scale, 0.2, 1.0);
    w = static_cast<int>(AppHost::kReferenceWidth * scale);
    h = static_cast<int>(AppHost::kReferenceHeight * scale);
}

// The screen's picture placed in a window-sized picture filled with the bar colour.
std::shared_ptr<Texture2D> WithBars(const Texture2D& screen, Vector2 window, Rect content, Color bars) {
    const int ww = static_cast<int>(window.x), wh = static_cast<int>(window.y);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(ww) * static_cast<std::size_t>(wh) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = bars.r;
        pixels[i + 1] = bars.g;
        pixels[i + 2] = bars.b;
        pixels[i + 3] = 255;
    }
    // Rows run top to bottom; the content's rectangle is y up.
    const int left = static_cast<int>(content.x);
    // Turns the y-up position into a row counted from the top. With a window 1001 high, a screen
    // 800 high and content.y 100, the first row is 1001 - 100 - 800 = 101.
    const int top = wh - static_cast<int>(content.y) - screen.Height();
    const auto& src = screen.Pixels();
    for (int y = 0; y < screen.Height(); ++y) {
        const int wy = top + y;
        if (wy < 0 || wy >= wh) continue;
        // Cuts off columns outside the window: with left at -3 the copy starts at source column 3,
        // so the destination index never falls before the row.
        const int x0 = std::max(0, -left), x1 = std::min(screen.Width(), ww - left);
        if (x1 <= x0) continue;
        std::copy_n(src.begin() + (static_cast<std::ptrdiff_t>(y) * screen.Width() + x0) * 4, (x1 - x0) * 4,
                    pixels.begin() + (static_cast<std::ptrdiff_t>(wy) * ww + left + x0) * 4);
    }
    return std::make_shared<Texture2D>(ww, wh, std::move(pixels), "screenshot");
}

} // namespace

// Installs the host's clock, scheduler and tween manager as the current ones for its lifetime.
struct AppHost::Scopes {
    ScopedClock clock;
    ScopedRoutineScheduler routines;
    ScopedTweenManager tweens;
    Scopes(Clock& c, RoutineScheduler& r, TweenManager& t) : clock(c), routines(r), tweens(t) {}
};

AppHost::AppHost(AppHostConfig config) : config_(std::move(config)) {
    if (g_current) Log::Warning("A second app host was made while one is running; the newer one is current.");
    g_current = this;
    clock_ = std::make_unique<Clock>(config_.manualClock ? Clock::Source::Manual : Clock::Source::Wall);
    routines_ = std::make_unique<RoutineScheduler>();
    tweens_ = std::make_unique<TweenManager>();
    // Done before the renderer and the scene are made, so whatever they start already finds this
    // host's clock, routines and tweens.
    scopes_ = std::make_unique<Scopes>(*clock_, *routines_, *tweens_);

    int w = config_.width, h = config_.height;
    if (config_.headless) {
        // One missing side replaces both: 500 by 0 gives the full reference size, not a width of
        // 500.
        if (w <= 0 || h <= 0) w = kReferenceWidth, h = kReferenceHeight;
        // Headless, the window is imagined: the target is the screen's part of it, and screenshots add
        // the bars.
        const Rect fit =
            FitContent({static_cast<float>(w), static_cast<float>(h)}, config_.minAspect, config_.maxAspect);
        renderer_ = Renderer::CreateOffscreen(static_cast<int>(fit.width), static_cast<int>(fit.height));
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            // Stays false when SDL fails, so PumpEvents does nothing and the destructor does not
            // stop a subsystem that never started.
            videoInit_ = true;
            if (w <= 0 || h <= 0) FitWindow(w, h);
            renderer_ = Renderer::CreateWindow(config_.title, w, h);
        } else {
            Log::Error(std::string("The window cannot be opened: ") + SDL_GetError());
        }
    }
    if (!renderer_) Log::Error("The app host has no renderer; frames run without drawing.");
    // WindowSize falls back to these when there is no window, so they have to be final before
    // PlaceContent asks for it.
    config_.width = w;
    config_.height = h;
    PlaceContent();

    scene_ = std::make_unique<Scene>();
    Scene::SetActive(scene_.get());
    events_ = std::make_unique<EventSystem>(scene_.get());
    // Comes after events_ is made, because it also sets the drag density there.
    SyncDevice();
    // Input exists only together with a real window; HandleEvent counts on that when it uses the
    // renderer after checking input_ alone.
    if (videoInit_ && renderer_ && renderer_->Window()) {
        input_ = std::make_unique<SdlInput>(*events_);
        input_->InstallTextInputHook();
        SDL_StopTextInput(); // until an input field is focused
    }
}

AppHost::~AppHost() {
    // Behaviours hear of the lost focus and the quit while the scene, input and renderer still
    // exist. After Run this does nothing, as Run has already shut down.
    Shutdown();
    // Routines and tweens go first: their frames and closures refer to objects of the scene.
    routines_->Clear();
    tweens_->KillAll(false);
    // The input refers to the event system and that to the scene, so they go in this order.
    input_.reset();
    events_.reset();
    // A scene that someone else made active in the meantime is left alone.
    if (Scene::Active() == scene_.get()) Scene::SetActive(nullptr);
    scene_.reset();
    Scene::FlushDestroyed();
    // Clears again, because code that ran while the scene was torn down may have started new
    // routines.
    routines_->Clear();
    // Before the renderer: an audio device still being opened is waited for before the renderer may
    // shut video down (SDL's subsystem start and stop must not overlap).
    AudioSystem::Close();
    renderer_.reset();
    scopes_.reset();
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_current == this) g_current = nullptr;
}

AppHost* AppHost::Current() {
    return g_current;
}

Vector2 AppHost::ScreenSize() const {
    if (renderer_) return renderer_->ScreenSize();
    return {content_.width, content_.height};
}

Vector2 AppHost::WindowSize() const {
    if (renderer_ && renderer_->Window()) return renderer_->OutputSize();
    return {static_cast<float>(config_.width), static_cast<float>(config_.height)};
}

Rect AppHost::FitContent(Vector2 window, float minAspect, float maxAspect) {
    // A window without area is returned as it is, with negative sides raised to 0, which avoids
    // dividing by a zero height.
    if (!(window.x > 0 && window.y > 0)) return {0, 0, std::max(window.x, 0.0f), std::max(window.y, 0.0f)};
    const float aspect = window.x / window.y;
    float w = window.x, h = window.y;
    // A limit of 0 or less is off. With a maximum of 0.6, a 1000 by 1000 window gets content 600
    // wide at x 200; with a minimum of 0.5, a 300 by 1000 window gets content 600 high at y 200.
    if (maxAspect > 0 && aspect > maxAspect)
        w = std::max(1.0f, std::round(window.y * maxAspect));
    else if (minAspect > 0 && aspect < minAspect)
        h = std::max(1.0f, std::round(window.x / minAspect));
    // Rounding down keeps the corner on a whole pixel; when the bars cannot be equal, the extra
    // pixel goes to the right or the top.
    return {std::floor((window.x - w) / 2), std::floor((window.y - h) / 2), w, h};
}

void AppHost::PlaceContent() {
    content_ = FitContent(WindowSize(), config_.minAspect, config_.maxAspect);
    if (renderer_ && renderer_->Window()) renderer_->SetFrameRect(content_, config_.barColor);
}

void AppHost::RequestQuit(int exitCode) {
    // The first request's code stands: 3 followed by 0 still exits with 3.
    if (!quitRequested_) exitCode_ = exitCode;
    quitRequested_ = true;
}

void AppHost::SetFocus(bool hasFocus) {
    // Listeners hear only real changes, and nothing once the host has shut down.
    if (hasFocus == focused_ || shutDown_) return;
    focused_ = hasFocus;
    // Presses in flight end without a click when the app goes to the background.
    if (!hasFocus && events_) events_->CancelAllPointers();
    Device::Current().NotifyFocusChanged(hasFocus);
    scene_->BroadcastApplicationFocus(hasFocus);
}

void AppHost::SetPaused(bool paused) {
    if (paused == paused_ || shutDown_) return;
    paused_ = paused;
    scene_->BroadcastApplicationPause(paused);
}

// Repeated every frame because the window can change size. At half the reference width, a device
// density of 2 counts as 1 for dragging.
void AppHost::SyncDevice() {
    Vector2 screen = ScreenSize();
    if (auto* desktop = dynamic_cast<DesktopDevice*>(&Device::Current())) desktop->SetScreenSize(screen);
    // The drag threshold is in density-independent units of the device; the window shows the reference
    // layout scaled, so a unit covers proportionally fewer screen points in a smaller window.
    if (events_) events_->density = Device::Current().Density() * (screen.x / kReferenceWidth);
}

void AppHost::Shutdown() {
    if (shutDown_) return;
    // Has to come before shutDown_ is set, since SetFocus refuses to do anything afterwards.
    SetFocus(false);
    shutDown_ = true;
    scene_->BroadcastApplicationQuit();
    Scene::FlushDestroyed();
}

int AppHost::Run() {
    SignalGuard signals(config_.handleSignals);
    using clock = std::chrono::steady_clock;
    // A rate of 0 or less counts as one frame a second instead of dividing by zero.
    const auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, config_.targetFrameRate));
    while (!quitRequested_) {
        auto start = clock::now();
        StepFrame(frameTime.count());
        if (g_signalled) {
            Log::Info("Quit signal received.");
            RequestQuit(0);
        }
        auto spent = clock::now() - start;
        // At 60 frames a second, a frame that took 10 ms sleeps for about 6.7 ms; one that took 20
        // ms does not sleep, and the lost time is not made up.
        if (!quitRequested_ && spent < frameTime) std::this_thread::sleep_for(frameTime - spent);
    }
    Shutdown();
    return exitCode_;
}

void AppHost::PumpEvents() {
    if (!videoInit_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The hook goes first, because HandleEvent frees a dropped file's string and the event
        // must not be read for it after that.
        if (eventHook_) eventHook_(e);
        HandleEvent(e);
    }
}

void AppHost::DropFile(const std::string& path) {
    if (dropHandler_) dropHandler_(path);
}

void AppHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        RequestQuit(0);
        return;
    case SDL_DROPFILE:
        if (e.drop.file) {
            // Copied before the free, so the handler gets a string that outlives the event's.
            const std::string path = e.drop.file;
            SDL_free(e.drop.file); // the event's string is ours to free
            DropFile(path);
        }
        return;
    case SDL_DROPBEGIN:
    case SDL_DROPCOMPLETE:
    case SDL_DROPTEXT:
        // Dropped text is ignored, but SDL allocated its string too, so it still has to be freed.
        if (e.type == SDL_DROPTEXT && e.drop.file) SDL_free(e.drop.file);
        return;
    case SDL_WINDOWEVENT:
        // The input forgets its fingers when focus goes.
        if (input_) input_->Handle(e);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit(0);
        // A minimised window is the desktop's "in the background".
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
        return;
    default:
        break;
    }
    if (!input_) return;
    // SDL's window size is in window coordinates, which can differ from the output's pixels on a
    // high-density display. The input therefore gets both sizes, along with the content rectangle,
    // fresh for each event because an earlier one may have resized the window.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(renderer_->Window(), &ww, &wh);
    input_->SetScreenSize({static_cast<float>(ww), static_cast<float>(wh)}, WindowSize(), content_);
    input_->Handle(e);
}

namespace {
// Runs one step of the frame; an exception escaping it is logged and the frame goes on with the next
// step, so one faulty behaviour does not end the app.
template <class F> void Guarded(const char* step, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("uncaught exception in ") + step + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("uncaught exception in ") + step);
    }
}
} // namespace

void AppHost::StepFrame(double manualDelta) {
    Guarded("input", [&] { PumpEvents(); });
    Guarded("audio", [&] { AudioSystem::Update(); });
    // After the events, so a resize that arrived in this frame already counts for its updates and
    // drawing.
    PlaceContent();
    SyncDevice();
    Guarded("selection", [&] { events_->UpdateSelected(); });
    Guarded("Update", [&] { scene_->Update(); });
    Guarded("routines", [&] { routines_->RunFrame(); });
    Guarded("tweens", [&] { tweens_->Update(); });
    Guarded("LateUpdate", [&] { scene_->LateUpdate(); });
    Guarded("drawing", [&] {
        // A frame that is not drawn still resolves the layout, so positions stay current for code
        // that reads them.
        if (config_.drawEveryFrame || drawRequested_) {
            DrawFrame();
            if (renderer_) renderer_->Present();
            // Reached only when drawing succeeded; after an exception the request stands and the
            // next frame tries again.
            drawRequested_ = false;
        } else {
            ResolveLayout();
        }
    });
    Guarded("end-of-frame routines", [&] { routines_->RunEndOfFrame(); });
    // After the end-of-frame routines, so they can still reach objects that were destroyed earlier
    // in the frame.
    Guarded("destroying objects", [&] { Scene::FlushDestroyed(); });
    // The clock moves on only after the frame's last step.
    clock_->AdvanceFrame(manualDelta);
    ++framesRun_;
}

void AppHost::ResolveLayout() {
    // Without a renderer there are no real text measurements, so text sizes are estimated.
    Layout::Resolve(*scene_, ScreenSize(), renderer_ ? renderer_->Measurer() : Text::Estimate());
}

void AppHost::DrawFrame() {
    ResolveLayout();
    if (renderer_) renderer_->Draw(*scene_);
}

bool AppHost::SaveScreenshot(const std::filesystem::path& file) {
    if (!renderer_) {
        Log::Error("No screenshot: the app host has no renderer.");
        return false;
    }
    // Draws afresh without presenting, so the capture shows the scene as it is now, even if the
    // last frame skipped drawing.
    DrawFrame();
    Vector2 size = ScreenSize();
    auto picture = renderer_->Capture({0, 0, size.x, size.y}, PngChannels::Rgb);
    if (!picture) return false;
    const Vector2 window = WindowSize();
    // Bars are added only when the screen is smaller than the window on some side; otherwise the
    // capture is saved as it is.
    if (picture->Width() < static_cast<int>(window.x) || picture->Height() < static_cast<int>(window.y))
        picture = WithBars(*picture, window, content_, config_.barColor);
    // With an error code given, a directory that cannot be created does not throw.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return SavePng(*picture, file.string(), PngChannels::Rgb);
}

bool AppHost::Resize(int width, int height) {
    // Only an offscreen target can be resized here; with a real window the call is refused.
    if (!renderer_ || renderer_->Window()) return false;
    const Rect fit = FitContent({static_cast<float>(width), static_cast<float>(height)}, config_.minAspect,
                                config_.maxAspect);
    if (!renderer_->Resize(static_cast<int>(fit.width), static_cast<int>(fit.height))) return false;
    // Stored only after the renderer has accepted the size, so a failed resize leaves the old
    // sizes and content rectangle in force.
    config_.width = width;
    config_.height = height;
    PlaceContent();
    return true;
}
