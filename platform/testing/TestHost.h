#pragma once
// Runs the app host headless with a manual clock and acts like a user: tap or drag an object by its
// path (at the centre of its rectangle on screen) or a screen point, type text, press keys, let frames
// or seconds pass, read what is shown, save a screenshot. Used by unit tests, end-to-end tests and the
// executable's script mode.
//
// Points: "screen points" are pixels, origin bottom-left, y up (the platform's convention); "reference
// points" are units of the 1080 x 1920 reference layout with origin top-left, y down (what a designer
// reads off a mock-up); ReferenceToScreen converts with the root canvas's scale.
// When the host's aspect range puts the screen between bars (AppHostConfig::minAspect, maxAspect),
// screen points here are still pixels of the whole (imagined) window, as a screenshot shows them: taps
// go through the host's placement as the mouse's do, and a press on the bars reaches nothing.
#include "platform/apphost/AppHost.h"
#include "platform/core/Math.h"
#include "platform/ui/Key.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class GameObject;

class TestHost {
public:
    // A headless host of width x height pixels whose frames are `frameDelta` seconds apart.
    explicit TestHost(int width = AppHost::kReferenceWidth, int height = AppHost::kReferenceHeight,
                      double frameDelta = 1.0 / 60.0);
    explicit TestHost(AppHostConfig config, double frameDelta = 1.0 / 60.0);
    // With `windowed`, the config's window is kept (a real window and its accelerated renderer, where
    // the platform has one): the same manual clock and synthetic input, drawn the way users see it.
    TestHost(AppHostConfig config, double frameDelta, bool windowed);

    AppHost& host() { return host_; }
    Scene& scene() { return host_.scene(); }
    Clock& clock() { return host_.clock(); }
    double frameDelta() const { return frameDelta_; }

    // The object at `path` from the scene's roots ("CanvasRoot/Canvas/DressPanel/bg"), inactive ones
    // included; nullptr when there is none.
    GameObject* Find(std::string_view path) const;
    // Where a tap on the object lands: the centre of its rectangle on screen, after a layout pass.
    Vector2 CenterOf(GameObject& object);
    Vector2 ReferenceToScreen(Vector2 referencePoint);
    // A reference-layout distance (x right, y down) as a screen distance (x right, y up).
    Vector2 ReferenceDeltaToScreen(Vector2 referenceDelta);

    // Press and release over one frame each. False (with `error` set) when the path is not found or
    // the object is not active.
    bool Tap(std::string_view path, std::string* error = nullptr);
    // The same for an object at hand; false when it is not active.
    bool Tap(GameObject& object);
    void TapAt(Vector2 screenPoint);
    // Press on the object, move by `referenceDelta` in steps over `seconds`, release.
    bool Drag(std::string_view path, Vector2 referenceDelta, double seconds = 0.2,
              std::string* error = nullptr);
    void DragAt(Vector2 screenFrom, Vector2 screenDelta, double seconds = 0.2);
    void PointerDown(Vector2 screenPoint, int pointerId = 0);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, int pointerId = 0);
    // Text for the focused input field, then a frame.
    void Type(std::string_view utf8);
    // A key press, then a frame.
    void Press(Key key);

    void Frame() { host_.StepFrame(frameDelta_); }
    void Frames(int count);
    // Runs frames until `seconds` of frame time have passed (at least one frame for any positive time).
    void Wait(double seconds);

    // Whether the object at `path` is active in the hierarchy; false when not found.
    bool IsActive(std::string_view path) const;
    // The text of the Text or InputField on the object at `path` (or its first child that has one).
    std::optional<std::string> TextOf(std::string_view path) const;
    bool Screenshot(const std::filesystem::path& file) { return host_.SaveScreenshot(file); }

private:
    AppHost host_;
    double frameDelta_;
};
