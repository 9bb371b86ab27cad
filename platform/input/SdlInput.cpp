/*
 * Maps SDL events to pointer, scroll, key and text calls on the EventSystem passed in at
 * construction. Handle first converts a position using the sizes stored by SetScreenSize, then
 * tests presses against the screen before forwarding them. The finger map lives from press to
 * release or focus loss, so later events of a touch find the id its press was given. Text input
 * runs the other way: the hook turns a field's rectangle back into window coordinates for SDL.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/EventSystem.h"
#include "platform/ui/InputField.h"

#include <SDL2/SDL.h>

#include <cmath>

SdlInput::SdlInput(EventSystem& events) : events_(events) {}

void SdlInput::SetScreenSize(Vector2 windowSize, Vector2 outputSize, Rect content) {
    // A size with a zero or negative side is ignored and the previous one stays, because both
    // sizes are used as divisors in the conversions.
    if (windowSize.x > 0 && windowSize.y > 0) window_ = windowSize;
    if (outputSize.x > 0 && outputSize.y > 0) output_ = outputSize;
    // Must follow the output_ update, since the fallback rectangle is built from it.
    content_ = content.width > 0 && content.height > 0 ? content : Rect{0, 0, output_.x, output_.y};
}

Vector2 SdlInput::MouseToScreen(int x, int y) const {
    float sx = output_.x / window_.x, sy = output_.y / window_.y;
    // The half moves the point to the pixel's centre. With a 540x960 window, 1080x1920 output and
    // no bars, pixel (0, 0) becomes (1, 1919).
    return Vector2{(static_cast<float>(x) + 0.5f) * sx, output_.y - (static_cast<float>(y) + 0.5f) * sy} -
           Vector2{content_.x, content_.y};
}

Vector2 SdlInput::TouchToScreen(float nx, float ny) const {
    if (!std::isfinite(nx)) nx = 0;
    if (!std::isfinite(ny)) ny = 0;
    return Vector2{nx * output_.x, (1 - ny) * output_.y} - Vector2{content_.x, content_.y};
}

bool SdlInput::OnScreen(Vector2 p) const {
    // Points are already relative to the content's corner, so the test rectangle starts at 0, 0
    // and not at content_.x, content_.y.
    return Rect{0, 0, content_.width, content_.height}.Contains(p);
}

int SdlInput::FingerId(std::int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Differs from the mouse's -1; callers treat any negative id as a finger that isn't followed.
    if (!create) return -2;
    int id = 0;
    auto taken = [&](int candidate) {
        for (auto& [f, used] : fingers_)
            if (used == candidate) return true;
        return false;
    };
    // With ids 0 and 1 held, lifting 0 makes the next new finger 0 again, while the other keeps 1.
    while (taken(id))
        ++id;
    fingers_[finger] = id;
    return id;
}

namespace {
Key KeyFrom(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    default:
        return Key::Unknown;
    }
}
} // namespace

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        lastMouse_ = MouseToScreen(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            if (OnScreen(lastMouse_)) events_.PointerDown(-1, lastMouse_);
        } else
            events_.PointerUp(-1, lastMouse_);
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        lastMouse_ = MouseToScreen(e.motion.x, e.motion.y);
        events_.PointerMove(-1, lastMouse_);
        return true;
    case SDL_MOUSEWHEEL: {
        // Wheel scrolling is sent to lastMouse_, the position left by the latest mouse button or
        // motion event. A flipped wheel with y = 1 scrolls by -40.
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // One wheel notch scrolls a comfortable step of layout.
        events_.Scroll(lastMouse_,
                       Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)} * (dir * 40));
        return true;
    }
    case SDL_FINGERDOWN: {
        const Vector2 p = TouchToScreen(e.tfinger.x, e.tfinger.y);
        if (!OnScreen(p)) return true; // a finger on the bars is not followed
        int id = FingerId(e.tfinger.fingerId, true);
        events_.PointerDown(id, p);
        return true;
    }
    case SDL_FINGERMOTION: {
        int id = FingerId(e.tfinger.fingerId, false);
        // A finger that went down on the bars has no id, so its motion is consumed without
        // reaching events_.
        if (id < 0) return true;
        events_.PointerMove(id, TouchToScreen(e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_FINGERUP: {
        int id = FingerId(e.tfinger.fingerId, false);
        if (id < 0) return true;
        events_.PointerUp(id, TouchToScreen(e.tfinger.x, e.tfinger.y));
        // Erased only after PointerUp, which needs the id; from here the number is free for
        // another finger.
        fingers_.erase(e.tfinger.fingerId);
        return true;
    }
    case SDL_KEYDOWN: {
        Key k = KeyFrom(e.key.keysym.sym);
        // Keys without a mapping are left to the caller; typed characters arrive separately as
        // SDL_TEXTINPUT.
        if (k == Key::Unknown) return false;
        events_.KeyDown(k);
        return true;
    }
    case SDL_TEXTINPUT:
        events_.TextInput(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        // Losing focus loses the pointers: presses and drags end without clicks. The host still sees
        // the event (it is not consumed) for its own focus handling.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            events_.PointerCancel(-1);
            for (auto& [f, id] : fingers_)
                events_.PointerCancel(id);
            fingers_.clear();
        }
        return false;
    default:
        return false;
    }
}

SdlInput::~SdlInput() {
    // The hook holds a pointer to this object, so it must not outlive it.
    if (hookInstalled_) InputField::SetTextInputHook(nullptr);
}

SDL_Rect SdlInput::ScreenRectToWindow(Rect r) const {
    float sx = window_.x / output_.x, sy = window_.y / output_.y;
    r.x += content_.x;
    r.y += content_.y;
    // SDL wants the top edge, hence yMax. At equal window and output heights of 1920 with no bars,
    // y = 100 and height 50 give a top of 1770. The casts drop fractions.
    return {static_cast<int>(r.x * sx), static_cast<int>((output_.y - r.yMax()) * sy),
            static_cast<int>(r.width * sx), static_cast<int>(r.height * sy)};
}

void SdlInput::InstallTextInputHook() {
    hookInstalled_ = true;
    InputField::SetTextInputHook([this](bool active, Rect r) {
        if (active) {
            SDL_Rect area = ScreenRectToWindow(r);
            SDL_SetTextInputRect(&area);
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    });
}
