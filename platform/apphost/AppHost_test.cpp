/*
 * Steps a headless app host by hand-fed deltas and checks what components, routines, tweens, the
 * device and the log see of its frames and its end. Recorder components append a word per callback
 * to a shared trace, so the order of calls is compared as one list of strings. The trace is
 * declared before the host in each test that uses one, because destroying the host still
 * broadcasts and destroys components that write to it.
 */
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/device/FakeDevice.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/PointerHandlers.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/time/DOTween.h"
#include "platform/time/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Trace = std::vector<std::string>;

// The callbacks use trace without a check, so it must be set before the first frame or broadcast
// and stay valid until OnDestroy.
struct Recorder : MonoBehaviour {
    ZD_COMPONENT_CLONE(Recorder)
    Trace* trace = nullptr;
    int updates = 0;
    // Number of the update that raises SIGINT. The count is raised before it is compared, so it is
    // at least 1 there and -1 matches none.
    int raiseOnUpdate = -1;
    void Update() override {
        ++updates;
        trace->push_back("update");
        // std::raise returns only after the handler has run, so the request to quit lands in the
        // middle of a frame.
        if (updates == raiseOnUpdate) std::raise(SIGINT);
    }
    void LateUpdate() override { trace->push_back("late"); }
    void OnApplicationFocus(bool f) override { trace->push_back(f ? "focus" : "unfocus"); }
    void OnApplicationQuit() override { trace->push_back("quit"); }
    void OnApplicationPause(bool p) override { trace->push_back(p ? "pause" : "resume"); }
    void OnDestroy() override { trace->push_back("destroyed"); }
};

// The trace is held by reference across both waits and must outlive the routine. The two waits end
// in different steps of the same frame, one before the tweens and one after drawing.
Routine FrameSteps(Trace& t) {
    co_await NextFrame{};
    t.push_back("routine");
    co_await EndOfFrame{};
    t.push_back("end of frame");
}

// 108 x 192 is a tenth of the reference size in both directions, so the shape is kept and scale
// factors are easy to work out. Signal handling is off so that Run leaves the process's handlers
// alone; the signal test turns it on again.
AppHostConfig Headless() {
    AppHostConfig c;
    c.headless = true;
    c.width = 108;
    c.height = 192;
    c.manualClock = true;
    c.handleSignals = false;
    return c;
}
} // namespace

TEST(AppHost, OneFrameRunsItsStepsInOrder) {
    Trace t;
    AppHost host(Headless());
    GameObject* go = host.scene().CreateRoot("r");
    auto* rec = go->AddComponent<Recorder>();
    rec->trace = &t;
    GameObject* victim = host.scene().CreateRoot("victim");
    victim->AddComponent<Recorder>()->trace = &t;
    host.StepFrame(0.1); // Start and a first Update
    // The clock advanced at the end of the first frame, so a routine started here already belongs
    // to the second one, and its wait for the next frame ends in the third, the one whose trace is
    // compared.
    rec->StartCoroutine(FrameSteps(t));
    float v = 0;
    // No ease is set, so the value checked at the end also pins the default ease.
    DOTween::To([&] { return v; },
                [&](float x) {
                    v = x;
                    t.push_back("tween");
                },
                1, 1);
    host.StepFrame(0.1); // the tween starts with the frame after the one it was made in
    t.clear();
    // Destroyed between frames, the victim gets no further update or late call, which is why the
    // expected list has one of each. Its OnDestroy waits for the flush that ends the frame.
    Destroy(victim);
    host.StepFrame(0.1);
    EXPECT_EQ(t, (Trace{"update", "routine", "tween", "late", "end of frame", "destroyed"}));
    EXPECT_EQ(host.clock().frameCount(), 3);
    EXPECT_FLOAT_EQ(host.clock().time(), 0.3f);
    // With OutQuad as x * (2 - x), one step of 0.1 gives 0.1 * 1.9 = 0.19, where a linear tween
    // would give 0.1.
    EXPECT_FLOAT_EQ(v, 0.1f * (2 - 0.1f)); // OutQuad at 0.1 s of 1 s
}

TEST(AppHost, QuitBroadcastsFocusLostThenQuitOnce) {
    Trace t;
    {
        AppHost host(Headless());
        auto* rec = host.scene().CreateRoot("r")->AddComponent<Recorder>();
        rec->trace = &t;
        host.SetFocus(false);
        host.SetFocus(false);
        // Focus must be back before Shutdown, which reports focus lost only if the app still has
        // it; the second "unfocus" in the expected list comes from there.
        host.SetFocus(true);
        host.SetPaused(true);
        host.SetPaused(true);
        host.SetPaused(false);
        host.Shutdown();
        host.Shutdown();
        host.SetFocus(true); // after quitting nothing more is broadcast
        std::erase(t, "update");
        std::erase(t, "late");
        EXPECT_EQ(t, (Trace{"unfocus", "focus", "pause", "resume", "unfocus", "quit"}));
    }
    // Ending the block destroys the host and with it the scene, so OnDestroy comes after the quit
    // broadcast.
    EXPECT_EQ(t.back(), "destroyed");
}

TEST(AppHost, SignalEndsTheRunLoop) {
    AppHostConfig c = Headless();
    c.handleSignals = true;
    // Run sleeps for the rest of each frame, so this rate keeps the three frames to a few
    // milliseconds.
    c.targetFrameRate = 1000;
    Trace t;
    AppHost host(c);
    auto* rec = host.scene().CreateRoot("r")->AddComponent<Recorder>();
    rec->trace = &t;
    rec->raiseOnUpdate = 3;
    EXPECT_EQ(host.Run(), 0);
    // The frame that raised the signal is finished and no fourth one starts.
    EXPECT_EQ(rec->updates, 3);
    // Stops the test before size() - 2 could wrap around on a shorter trace.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2], "unfocus");
    EXPECT_EQ(t.back(), "quit");
    // The handler is gone again: SIGINT is back to what it was before Run.
    struct sigaction sa {};
    // With a null new action, sigaction only reads the handler in place and changes nothing.
    sigaction(SIGINT, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_DFL);
}

TEST(AppHost, RequestQuitCarriesTheExitCode) {
    AppHost host(Headless());
    host.RequestQuit(3);
    host.RequestQuit(5); // the first request wins
    EXPECT_EQ(host.Run(), 3);
    EXPECT_TRUE(host.Ok());
    EXPECT_EQ(host.ScreenSize(), (Vector2{108, 192}));
}

TEST(AppHost, ReportsFocusAndDensityToTheDevice) {
    FakeDevice device;
    device.dpi = 320; // density 2
    // The fake must be current before the host is made and stay so until the host is gone, because
    // the host's destruction still reports to it.
    Device::SetCurrent(&device);
    std::vector<bool> seen;
    device.onFocusChanged.AddListener([&](bool f) { seen.push_back(f); });
    {
        AppHost host(Headless()); // 108 px wide: a tenth of the reference width
        host.StepFrame(0.1);
        // Device density 2 times the layout scale 108 / 1080 = 0.1 gives 0.2.
        EXPECT_FLOAT_EQ(host.events().density, 0.2f);
        host.SetFocus(false);
        host.SetFocus(true);
    } // quitting reports focus lost
    Device::SetCurrent(nullptr);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(AppHost, AnExceptionInAFrameIsLoggedAndTheAppGoesOn) {
    struct Faulty : Behaviour {
        ZD_COMPONENT_CLONE(Faulty)
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("broken");
        }
    };
    std::vector<std::string> errors;
    // The sink writes to a local list, so it is taken out again before that list goes out of
    // scope.
    Log::SetSink([&](LogLevel l, std::string_view s) {
        if (l == LogLevel::Error) errors.emplace_back(s);
    });
    {
        AppHost host(Headless());
        auto* f = host.scene().CreateRoot("f")->AddComponent<Faulty>();
        // The exception must not leave StepFrame, and the component must stay enabled: both frames
        // call Update, advance the clock and log one error each.
        host.StepFrame(0.1);
        host.StepFrame(0.1);
        EXPECT_EQ(f->updates, 2);
        EXPECT_EQ(host.clock().frameCount(), 2);
    }
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "uncaught exception in Update: broken");
}

TEST(AppHost, TheSelectedObjectHearsEachFrameBeforeUpdate) {
    struct Selected : Behaviour, IUpdateSelectedHandler {
        ZD_COMPONENT_CLONE(Selected)
        Trace* trace = nullptr;
        void OnUpdateSelected(PointerEventData&) override { trace->push_back("selected"); }
    };
    Trace t;
    AppHost host(Headless());
    GameObject* canvas = host.scene().CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* button = canvas->CreateChild("button");
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // the press at 54, 96, the centre of the 108 x 192 screen, hits it.
    button->transform().anchorMin = {0, 0};
    button->transform().anchorMax = {1, 1};
    button->transform().sizeDelta = {0, 0};
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    button->AddComponent<Selected>()->trace = &t;
    button->AddComponent<Recorder>()->trace = &t;
    host.StepFrame(); // laid out, so the press below hits it
    t.clear();

    // Press and release both happen between frames. They leave the button selected, so the next
    // two frames begin with "selected", and the third, after the selection is cleared, does not.
    host.events().PointerDown(0, {54, 96});
    host.events().PointerUp(0, {54, 96});
    host.StepFrame();
    host.StepFrame();
    host.events().SetSelectedGameObject(nullptr);
    host.StepFrame();
    std::erase(t, "late");
    EXPECT_EQ(t, (Trace{"selected", "update", "selected", "update", "update"}));
}

TEST(AppHost, AWindowOutsideTheAspectRangeShowsTheNearestShapeCentred) {
    // 1400 x 800 has aspect 1.75, above 0.75, so the height decides: 800 * 0.75 = 600 wide, with
    // (1400 - 600) / 2 = 400 on the left. 400 x 1000 has aspect 0.4, below 9/21, so the width
    // decides: 400 * 21 / 9 = 933.3, cut to 933, and the 33.5 below it becomes 33.
    constexpr float tall = 9.0f / 21.0f, wide = 3.0f / 4.0f;
    struct Case {
        Vector2 window;
        float minAspect, maxAspect;
        Rect content;
    } cases[] = {
        {{1400, 800}, tall, wide, {400, 0, 600, 800}},  // landscape: pillarbox
        {{400, 1000}, tall, wide, {0, 33, 400, 933}},   // narrower than 9:21: letterbox
        {{1080, 1920}, tall, wide, {0, 0, 1080, 1920}}, // a phone: all of it
        {{1536, 2048}, tall, wide, {0, 0, 1536, 2048}}, // exactly 3:4: all of it
        {{900, 2100}, tall, wide, {0, 0, 900, 2100}},   // exactly 9:21: all of it
        {{1400, 800}, 0, 0, {0, 0, 1400, 800}},         // no range: any shape
        {{1400, 800}, tall, 0, {0, 0, 1400, 800}},      // open at the wide end
        {{1, 1000}, tall, wide, {0, 499, 1, 2}},        // a sliver still shows something
        {{0, 0}, tall, wide, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppHost::FitContent(c.window, c.minAspect, c.maxAspect), c.content)
            << c.window.x << " x " << c.window.y;

    // Headless, the target is the screen's part of the imagined window; a resize places it again.
    AppHostConfig config;
    // Built without the small helper config because this part needs a window outside the aspect
    // range.
    config.headless = true;
    config.manualClock = true;
    config.width = 1400;
    config.height = 800;
    config.minAspect = tall;
    config.maxAspect = wide;
    AppHost host(config);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(host.WindowSize(), (Vector2{1400, 800}));
    EXPECT_EQ(host.ScreenSize(), (Vector2{600, 800}));
    // The content begins 400 pixels from the left, so that much is taken off x going to the screen
    // and added coming back; y is unchanged because the bars are only at the sides.
    EXPECT_EQ(host.WindowToScreen({400, 10}), (Vector2{0, 10}));
    EXPECT_EQ(host.ScreenToWindow({600, 800}), (Vector2{1000, 800}));
    // No frame is stepped after the resize, so the new placement has to be there as soon as Resize
    // returns.
    ASSERT_TRUE(host.Resize(400, 1000));
    EXPECT_EQ(host.ScreenSize(), (Vector2{400, 933}));
    EXPECT_EQ(host.ContentRect(), (Rect{0, 33, 400, 933}));
}
