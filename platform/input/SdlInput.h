#pragma once
// The SDL side of input: turns SDL events into EventSystem calls. The mouse is pointer -1, each finger
// gets the lowest free id from 0; SDL's mouse events synthesised from touches are dropped so a touch
// is not seen twice. SDL gives window coordinates with y down (touches normalised to 0..1); they are
// turned into screen points, y up, using the sizes and the screen's place given to SetScreenSize.
// Where the screen fills only part of the window (bars beside or above it), a press on the bars is
// dropped; moves and releases still arrive (outside the screen) so that a press in progress ends.
#include "platform/core/Math.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <map>

class EventSystem;

class SdlInput {
public:
    explicit SdlInput(EventSystem& events);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // windowSize: SDL's window size (mouse coordinates); outputSize: the window's drawable size in
    // pixels (they differ on high-density displays); content: where the screen lies in the drawable
    // area (pixels, origin bottom-left, y up). An empty content rectangle is the whole drawable area.
    void SetScreenSize(Vector2 windowSize, Vector2 outputSize, Rect content = {});
    // Returns true when the event was an input event it handled.
    bool Handle(const SDL_Event& e);

    // Lets focused input fields start and stop SDL's text input (IME, on-screen keyboard), with the
    // field's rectangle as the IME's area. Removed again when this object goes.
    void InstallTextInputHook();
    // A rectangle in screen points (y up) as SDL window coordinates (y down).
    SDL_Rect ScreenRectToWindow(Rect r) const;

    Vector2 MouseToScreen(int x, int y) const;
    Vector2 TouchToScreen(float nx, float ny) const;
    // Whether a screen point lies on the screen (not on the bars).
    bool OnScreen(Vector2 screenPoint) const;

private:
    int FingerId(std::int64_t finger, bool create);
    EventSystem& events_;
    Vector2 window_{1080, 1920}, output_{1080, 1920};
    Rect content_{0, 0, 1080, 1920};
    Vector2 lastMouse_;
    std::map<std::int64_t, int> fingers_;
    bool hookInstalled_ = false;
};
