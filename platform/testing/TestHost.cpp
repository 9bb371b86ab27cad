/*
 * Plays the user for an AppHost: taps, drags, text and keys become calls on the host's event
 * system, and time moves only when a frame is stepped. Points given by callers are window pixels;
 * they are converted to the host's screen points just before an event is sent. Positions are read
 * after a layout pass, so they match the current scene. Taps, drags, typing and key presses step
 * their own frames, while the bare pointer calls leave that to the caller.
 */
#include "platform/testing/TestHost.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {
// Used only by the width and height constructor; a caller passing its own config keeps its own
// signal setting.
AppHostConfig HeadlessConfig(int width, int height) {
    AppHostConfig c;
    c.headless = true;
    c.width = width;
    c.height = height;
    c.manualClock = true;
    c.handleSignals = false;
    return c;
}

// A frame count from a double, kept inside int: a cast of a larger value is undefined.
int FrameCount(double frames) {
    // Clamping comes before the cast. The lower bound gives even a tiny duration one frame: 0.02 s
    // at 0.1 s frames rounds to 0 and becomes 1.
    return static_cast<int>(std::clamp(frames, 1.0, 1e8));
}
} // namespace

TestHost::TestHost(int width, int height, double frameDelta)
    : TestHost(HeadlessConfig(width, height), frameDelta) {}

TestHost::TestHost(AppHostConfig config, double frameDelta)
    : TestHost(std::move(config), frameDelta, false) {}

// All constructors end here. The config is adjusted before host_ is built from it: the manual
// clock is forced on, and headless too unless windowed. A frame time of zero or less falls back to
// 1/60 s, since Wait and DragAt divide by it.
TestHost::TestHost(AppHostConfig config, double frameDelta, bool windowed)
    : host_([&] {
          if (!windowed) config.headless = true;
          config.manualClock = true;
          return config;
      }()),
      frameDelta_(frameDelta > 0 ? frameDelta : 1.0 / 60.0) {}

GameObject* TestHost::Find(std::string_view path) const {
    return host_.scene().Find(path);
}

Vector2 TestHost::CenterOf(GameObject& object) {
    host_.ResolveLayout();
    const RectTransform& rt = object.transform();
    // The stored rectangle counts only if the latest layout pass wrote it; otherwise it is
    // computed afresh.
    if (rt.resolvedFrame == Layout::ResolveCount())
        return host_.ScreenToWindow(rt.resolvedWorldRect.center());
    return host_.ScreenToWindow(rt.WorldRect().center());
}

// The converted y is negative, so adding the screen height measures down from the top. At 540 x
// 960 and scale 0.5, (540, 960) becomes (270, -480) and then (270, 480).
Vector2 TestHost::ReferenceToScreen(Vector2 p) {
    Vector2 d = ReferenceDeltaToScreen(p);
    return host_.ScreenToWindow({d.x, host_.ScreenSize().y + d.y});
}

Vector2 TestHost::ReferenceDeltaToScreen(Vector2 d) {
    Vector2 screen = host_.ScreenSize();
    host_.ResolveLayout();
    float scale = screen.x / AppHost::kReferenceWidth;
    auto canvases = Canvas::SortedCanvases(scene());
    // The first canvas in sort order sets the scale; without one, or with a scale not above zero,
    // the width ratio stands.
    if (!canvases.empty() && canvases.front()->scaleFactor > 0) scale = canvases.front()->scaleFactor;
    return {d.x * scale, -d.y * scale};
}

// Find also returns inactive objects, hence the second check and its own message. True means the
// tap was sent, not that something received it.
bool TestHost::Tap(std::string_view path, std::string* error) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) {
        if (error) *error = go ? "the object is not active" : "no object at this path";
        return false;
    }
    TapAt(CenterOf(*go));
    return true;
}

bool TestHost::Tap(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    TapAt(CenterOf(object));
    return true;
}

// Press and release each get a frame, so a tap takes two frames of clock time.
void TestHost::TapAt(Vector2 p) {
    host_.ResolveLayout();
    PointerDown(p);
    Frame();
    PointerUp(p);
    Frame();
}

bool TestHost::Drag(std::string_view path, Vector2 referenceDelta, double seconds, std::string* error) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) {
        if (error) *error = go ? "the object is not active" : "no object at this path";
        return false;
    }
    DragAt(CenterOf(*go), ReferenceDeltaToScreen(referenceDelta), seconds);
    return true;
}

// One move per frame: 0.2 s at 1/60 s makes 12 moves, plus a frame each for press and release. The
// last move lands on the end point, so the release adds no movement.
void TestHost::DragAt(Vector2 from, Vector2 delta, double seconds) {
    host_.ResolveLayout();
    int steps = FrameCount(std::round(seconds / frameDelta_));
    PointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        PointerMove(from + delta * (static_cast<float>(i) / steps));
        Frame();
    }
    PointerUp(from + delta);
    Frame();
}

void TestHost::PointerDown(Vector2 p, int id) {
    const Vector2 window = host_.WindowSize();
    // Only a press inside the window but outside the content is dropped. Moves and releases always
    // pass, so a drag begun on the content can end over the bars.
    const bool onBars = Rect{0, 0, window.x, window.y}.Contains(p) && !host_.ContentRect().Contains(p);
    if (onBars) return;
    host_.events().PointerDown(id, host_.WindowToScreen(p));
}
void TestHost::PointerMove(Vector2 p, int id) {
    host_.events().PointerMove(id, host_.WindowToScreen(p));
}
void TestHost::PointerUp(Vector2 p, int id) {
    host_.events().PointerUp(id, host_.WindowToScreen(p));
}

void TestHost::Type(std::string_view utf8) {
    host_.events().TextInput(utf8);
    Frame();
}

void TestHost::Press(Key key) {
    host_.events().KeyDown(key);
    Frame();
}

void TestHost::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void TestHost::Wait(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    // A small margin so that 0.3 s at 0.1 s frames is three frames, not four.
    int frames = FrameCount(std::ceil(seconds / frameDelta_ - 1e-6));
    Frames(frames);
}

bool TestHost::IsActive(std::string_view path) const {
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

// The object's own components win over those of its children, and at each level an InputField wins
// over a Text, so a field reports its value and not its label. An empty string means there is a
// text and it is empty; nullopt means no object or no text.
std::optional<std::string> TestHost::TextOf(std::string_view path) const {
    GameObject* go = Find(path);
    if (!go) return std::nullopt;
    if (auto* field = go->GetComponent<InputField>()) return field->text();
    if (auto* text = go->GetComponent<Text>()) return text->text;
    if (auto* field = go->GetComponentInChildren<InputField>(true)) return field->text();
    if (auto* text = go->GetComponentInChildren<Text>(true)) return text->text;
    return std::nullopt;
}
