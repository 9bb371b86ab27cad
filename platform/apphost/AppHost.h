#pragma once
// Runs the app: owns the scene, the frame clock, the routine scheduler, the tween manager, the event
// system and the renderer (a window, or an off-screen target when headless), and steps the frame in
// this order:
//   events (SDL or injected) -> audio device takeover (AudioSystem::Update) -> EventSystem (OnUpdateSelected
//   to the selected object) -> Scene::Update
//   -> routines (frame and time waits) -> tweens -> Scene::LateUpdate -> Layout::Resolve
//   -> draw (and present) -> end-of-frame routines -> Scene::FlushDestroyed -> clock advance.
// Focus lost / regained from the window is broadcast through the scene (and reported to the Device). Quitting
// (window closed, SIGINT, SIGTERM, RequestQuit) broadcasts focus lost, then quit, once. Main thread only; one
// app host at a time (it installs its clock, scheduler and tween manager as the current ones for its
// lifetime).
#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class Clock;
class EventSystem;
class Renderer;
class RoutineScheduler;
class Scene;
class SdlInput;
class TweenManager;
union SDL_Event;

struct AppHostConfig {
    bool headless = false;
    // The window's or the off-screen target's size in pixels. 0 x 0 picks the reference layout scaled
    // to fit the screen (windowed) or the reference size itself (headless).
    int width = 0;
    int height = 0;
    std::string title = "Zandoro";
    // Manual: frames advance by the delta StepFrame is given (tests, scripts). Otherwise the wall clock.
    bool manualClock = false;
    // Run() aims at this many frames a second (it sleeps the rest of a frame).
    int targetFrameRate = 60;
    // Whether Run() installs SIGINT / SIGTERM handlers that ask the loop to quit.
    bool handleSignals = true;
    // Draw every frame (the default), or only frames someone asked for with RequestDraw (scripts that
    // only need the screenshots they take).
    bool drawEveryFrame = true;
    // The shapes the layout is made for, as width / height; 0 leaves that end open (the default: the
    // layout fills the window whatever its shape). A window or target of a shape outside the range
    // shows the layout at the nearest shape inside it, as large as fits and centred, with barColor
    // filling the rest (pillar- or letterbox); input goes through the same placement, and presses on
    // the bars reach nothing.
    float minAspect = 0;
    float maxAspect = 0;
    Color barColor{0, 0, 0, 255};
};

class AppHost {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    explicit AppHost(AppHostConfig config = {});
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // False when no renderer could be made (the reason is logged); the host still steps frames.
    bool Ok() const { return renderer_ != nullptr; }
    const AppHostConfig& config() const { return config_; }

    Scene& scene() const { return *scene_; }
    Clock& clock() { return *clock_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    EventSystem& events() { return *events_; }
    Renderer* renderer() { return renderer_.get(); }
    // The size of the screen the layout is made for, in screen points: the window's or the target's
    // pixels, or the part of them the layout is shown in (ContentRect) when the shape is outside the
    // aspect range.
    Vector2 ScreenSize() const;
    // Lays the scene out for ScreenSize(), texts measured as the renderer draws them (estimated when
    // there is no renderer). StepFrame does this before drawing; callers that hit-test between frames
    // do it too.
    void ResolveLayout();
    // The window's (or, headless, the imagined window's) size in pixels.
    Vector2 WindowSize() const;
    // Where the screen lies in the window: window pixels, origin bottom-left, y up.
    Rect ContentRect() const { return content_; }
    // A window point (pixels, origin bottom-left, y up) as a screen point, and back; points on the
    // bars map outside the screen.
    Vector2 WindowToScreen(Vector2 windowPoint) const {
        return windowPoint - Vector2{content_.x, content_.y};
    }
    Vector2 ScreenToWindow(Vector2 screenPoint) const {
        return screenPoint + Vector2{content_.x, content_.y};
    }
    // The largest rectangle of an aspect (width / height) in [minAspect, maxAspect] that fits a window
    // of `window` pixels, centred, in whole pixels (0 leaves that end of the range open).
    static Rect FitContent(Vector2 window, float minAspect, float maxAspect);

    // Runs frames until something asks to quit; returns the exit code.
    int Run();
    // Runs one frame. `manualDelta` is the time to the next frame for a manual clock (ignored by the
    // wall clock, which measures it).
    void StepFrame(double manualDelta = 1.0 / 60.0);
    // Ends the loop after the current frame (broadcasting focus lost and quit) with `exitCode`.
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested_; }
    // Broadcasts the app losing or regaining focus (also done from window events); repeated values
    // are not broadcast twice.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return focused_; }
    // Broadcasts the app going to the background (a minimised window) or coming back; repeated values
    // are not broadcast twice.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Broadcasts focus lost (if focused) and quit, once. Run() and the destructor call it.
    void Shutdown();

    // Draws the next frame even when drawEveryFrame is off.
    void RequestDraw() { drawRequested_ = true; }
    // Draws the current state now (layout included) and writes it as a PNG of the window's size, bars
    // included. False (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& file);
    // Off-screen only: a new (imagined) window size (the layout follows on the next frame).
    bool Resize(int width, int height);

    // Called with the path of every file dropped on the window (SDL's drop event), once per file, during
    // the frame's event step. Without a handler drops are ignored.
    using FileDropHandler = std::function<void(const std::string& path)>;
    void SetFileDropHandler(FileDropHandler handler) { dropHandler_ = std::move(handler); }
    // What a drop of `path` on the window does (tests, headless runs).
    void DropFile(const std::string& path);

    // Called for every SDL event before the host handles it (tools, debugging).
    void SetEventHook(std::function<void(const SDL_Event&)> hook) { eventHook_ = std::move(hook); }
    std::int64_t FramesRun() const { return framesRun_; }

    // The app host that is running (nullptr when none).
    static AppHost* Current();

private:
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void DrawFrame();
    // Tells the device the screen size and the event system the density.
    void SyncDevice();
    // Places the screen in the window for its current size (ContentRect).
    void PlaceContent();
    struct Scopes;

    AppHostConfig config_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scopes> scopes_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<Scene> scene_;
    std::function<void(const SDL_Event&)> eventHook_;
    FileDropHandler dropHandler_;
    Rect content_;
    bool videoInit_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool drawRequested_ = true;
    int exitCode_ = 0;
    std::int64_t framesRun_ = 0;
};
