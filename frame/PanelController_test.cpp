/*
 * Runs the panel manager in a small scene with a hand-driven clock and checks what survives an
 * open, a close, a failure or a replacement. The probe panels append their hook calls to a shared
 * list, which the tests clear and compare to prove order as well as absence. Step moves the clock,
 * updates the scene and flushes destroyed objects, so expectations about timers, loading sequences
 * or removed objects come after it. The fixture fills the scene before it calls Init, since the
 * layers are looked up there and not again on Open.
 */
#include "frame/FrameTestSupport.h"
#include "frame/GameLanuch.h"
#include "frame/LoadingPanel.h"
#include "frame/PanelController.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
std::vector<std::string> g_calls;

// Policy, layer and loading flag are template arguments, so each combination is a class of its own
// with its own key in the manager.
template <CacheType Policy, PanelOrder Order = PanelOrder::Canvas, bool Loading = false>
class Probe : public PanelBase {
public:
    ZD_COMPONENT_CLONE(Probe)
    int shows = 0;
    void OnInit() override {
        PanelPath = "Prefabs/Probe";
        cacheType = Policy;
        panelOrder = Order;
        isLoading = Loading;
        g_calls.push_back("OnInit");
    }
    void Inited() override {
        PanelBase::Inited();
        g_calls.push_back("Inited");
    }
    void OnShow(const PanelParams& p) override {
        ++shows;
        // The argument count is part of the entry: two arguments give "OnShow2".
        g_calls.push_back("OnShow" + std::to_string(p.size()));
    }
    void OnShowing() override { g_calls.push_back("OnShowing"); }
    void OnShowed() override { g_calls.push_back("OnShowed"); }
    void OnClosing() override { g_calls.push_back("OnClosing"); }
    void OnClosed() override { g_calls.push_back("OnClosed"); }
};
using RealTimePanel = Probe<CacheType::RealTime>;
using CachePanel = Probe<CacheType::Cache>;
using AlwaysPanel = Probe<CacheType::Always, PanelOrder::CanvasWindows>;
using HeavyPanel = Probe<CacheType::RealTime, PanelOrder::Canvas, true>;
// A and B derive from the same probe but are distinct types, so the manager keeps them under two
// names.
struct A : Probe<CacheType::RealTime> {};
struct B : Probe<CacheType::RealTime> {};
// A heavy panel whose controls cannot be found once its template is built.
struct BrokenHeavyPanel : Probe<CacheType::RealTime, PanelOrder::Canvas, true> {
    ZD_COMPONENT_CLONE(BrokenHeavyPanel)
    void Inited() override { throw PanelError("BrokenHeavyPanel: no close button"); }
};
// Fails in Init, before a template object exists.
struct NoTemplate : PanelBase {
    ZD_COMPONENT_CLONE(NoTemplate)
    void OnInit() override { PanelPath = "Prefabs/Nothing"; }
};
// The template builds but the layer is absent, so AttachToLayer throws with a half-built panel
// that Open has to clear away.
struct NoLayer : PanelBase {
    ZD_COMPONENT_CLONE(NoLayer)
    void OnInit() override {
        PanelPath = "Prefabs/Probe";
        panelOrder = PanelOrder::CanvasAD;
    }
};

// A scene with CanvasRoot and its layers (without CanvasAD), a launcher and a manual clock.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        box.WriteResource("Prefabs/Probe.json", R"({"name":"Probe","components":[{"type":"CanvasGroup"}]})");
        box.WriteResource("Prefabs/Public/LoadingPanel.json", R"({"name":"LoadingPanel","children":[
            {"name":"Slider","children":[{"name":"fill","components":[{"type":"Image","fillAmount":0}]}]},
            {"name":"bg","children":[{"name":"Image"}]}]})");
        GameObject* root = scene.CreateRoot("CanvasRoot");
        for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"})
            root->CreateChild(layer);
        scene.CreateRoot("GameLanuch")->AddComponent<GameLanuch>(); // no Awake listeners: tested elsewhere
        // OpenLoading takes the launcher from here; without it, opening a heavy panel throws.
        GameLanuch::_instance = Handle<GameLanuch>(scene.Find("GameLanuch")->GetComponent<GameLanuch>());
        // Has to come before Init, or it would drop the PanelClose listener that Init adds.
        EventCenter::Clear();
        PanelController::Instance().Init();
    }
    void Step(double seconds) {
        // The tolerance absorbs rounding: ten additions of 0.1 give slightly less than 1, so
        // without it Step(1.0) would run an eleventh slice.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            time.Step(0.1);
            scene.Update();
            Scene::FlushDestroyed();
        }
    }
    GameObject* Layer(const char* name) { return scene.Find(std::string("CanvasRoot/") + name); }

    FrameSandbox box;
    ManualTime time;
    Scene scene;
    PanelController& pc = PanelController::Instance();
};
} // namespace

TEST_F(PanelTest, LifecycleOrderAndReopeningAnOpenPanel) {
    auto* p = pc.Open<RealTimePanel>({1, std::string("x")});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnInit", "Inited", "OnShow2", "OnShowing", "OnShowed"}));
    // Init builds the template under CanvasRoot; the layer as parent shows that AttachToLayer ran.
    EXPECT_EQ(p->panelObject()->parent(), Layer("Canvas"));
    EXPECT_EQ(p->canvasGroup->alpha, 1);
    g_calls.clear();
    EXPECT_EQ(pc.Open<RealTimePanel>(), p); // no second OnInit / Inited
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnShow0", "OnShowing", "OnShowed"}));

    std::vector<std::string> closed;
    EventCenter::AddListener(
        PanelEventType::PanelClose,
        CallBack<std::string>(this, "closed", [&](std::string n) { closed.push_back(n); }));
    g_calls.clear();
    pc.Close<RealTimePanel>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnClosing", "OnClosed"}));
    EXPECT_EQ(pc.Get<RealTimePanel>(), nullptr); // destroyed at once
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], TypeNameOf<RealTimePanel>());
    pc.Close<RealTimePanel>(); // not open: nothing, no event
    EXPECT_EQ(closed.size(), 1u);
    // Gives the destroyed template a flush before the layer's children are counted.
    Step(0.1);
    EXPECT_EQ(Layer("Canvas")->ChildCount(), 0);
}

TEST_F(PanelTest, CachedPanelsAreDestroyedFiveSecondsAfterClosingUnlessShownAgain) {
    auto* p = pc.Open<CachePanel>();
    pc.Close<CachePanel>();
    EXPECT_TRUE(p->isCaching);
    EXPECT_EQ(p->canvasGroup->alpha, 0);
    Step(3);
    EXPECT_EQ(pc.Open<CachePanel>(), p); // shown again without rebuilding
    EXPECT_FALSE(p->isCaching);
    // The close set a check for 5 s; the panel was reopened at 3 s, and this step runs to 6 s,
    // past the check.
    Step(3);
    EXPECT_EQ(pc.Get<CachePanel>(), p); // the pending check found it open

    // Closed, reopened and closed again within 5 s: the first pending check destroys it.
    pc.Close<CachePanel>();
    Step(2);
    pc.Open<CachePanel>();
    pc.Close<CachePanel>();
    // Counted from the first of these two closes, its check is due at 5 s and the clock now
    // reaches 5.2 s. The second close has its own check at 7 s, so that one cannot be the cause.
    Step(3.2);
    EXPECT_EQ(pc.Get<CachePanel>(), nullptr);

    // Always: kept for good, with its state.
    auto* w = pc.Open<AlwaysPanel>();
    EXPECT_TRUE(w->isWindow);
    pc.Close<AlwaysPanel>();
    Step(10);
    // The same pointer after 10 s, twice the cache time, shows that no delayed check removed the
    // panel.
    EXPECT_EQ(pc.Open<AlwaysPanel>(), w);
    EXPECT_EQ(w->shows, 2);
}

TEST_F(PanelTest, QueuedPanelsOpenLastPushedFirstEachAfterThePreviousCloses) {
    pc.AddPanelStack<A>();
    pc.AddPanelStack<B>();
    EXPECT_EQ(pc.Get<A>(), nullptr);
    pc.OrderOpenPanels();
    EXPECT_NE(pc.Get<B>(), nullptr);
    EXPECT_EQ(pc.Get<A>(), nullptr);
    // B was the last one taken from the queue, so its PanelClose opens A, which is now the name
    // whose closing counts.
    pc.Close<B>();
    EXPECT_NE(pc.Get<A>(), nullptr);
    pc.Close<A>();
    EXPECT_EQ(pc.Get<A>(), nullptr);
    EXPECT_TRUE(pc.panelItems.empty());
}

TEST_F(PanelTest, APanelDestroyedOutsideTheManagerIsBuiltAfreshOnTheNextOpen) {
    auto* first = pc.Open<CachePanel>();
    // Destroys the template and the component without Close, which leaves a dead entry in panels.
    Object::Destroy(first->panelObject());
    Object::Destroy(first);
    Step(0.1);
    auto* second = pc.Open<CachePanel>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pc.Get<CachePanel>(), second);
    pc.Close<CachePanel>(); // it can be closed like any other
    EXPECT_TRUE(second->isCaching);
}

TEST_F(PanelTest, AfterLoadSeneTheRebuiltManagerRunsTheQueueAndTheOldOneIsNeverCalled) {
    GameLanuch::_instance->LoadSene("Main");
    EXPECT_FALSE(PanelController::HasInstance());
    EXPECT_FALSE(CommonData::HasInstance());
    // The fixture's pc was bound before the slot was emptied, so the test goes through the new
    // instance from here on.
    auto& fresh = PanelController::Instance();
    fresh.Init();
    fresh.AddPanelStack<A>();
    fresh.AddPanelStack<B>();
    fresh.OrderOpenPanels();
    fresh.Close<B>(); // PanelClose reaches the old manager's listener too: it must stay silent
    EXPECT_NE(fresh.Get<A>(), nullptr);
}

TEST_F(PanelTest, FailedOpensKeepNothing) {
    // The three opens fail at different stages: building the template, attaching it to its layer,
    // and creating the panel object.
    EXPECT_THROW(pc.Open<NoTemplate>(), PanelError);
    EXPECT_THROW(pc.Open<NoLayer>(), PanelError);
    EXPECT_THROW(pc.Open("DressPanel"), PanelError); // no class of that name registered
    Step(0.1);
    EXPECT_EQ(pc.panels.size(), 0u);
    // Templates are first built under CanvasRoot, so a leftover would be a fifth child next to the
    // four layers.
    EXPECT_EQ(scene.Find("CanvasRoot")->ChildCount(), 4); // no half-built template left behind
    // Panels are components of CanvasRoot itself, so a leftover one would be found here.
    EXPECT_EQ(scene.Find("CanvasRoot")->GetComponent<PanelBase>(), nullptr);
}

TEST_F(PanelTest, AHeavyPanelBuildsBehindTheLoadingPanel) {
    EXPECT_EQ(pc.Open<HeavyPanel>({7}), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnInit"}));
    auto* loading = pc.Get<LoadingPanel>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->panelObject()->parent(), Layer("CanvasTips"));
    EXPECT_EQ(pc.Get<HeavyPanel>(), nullptr); // building: not in the table yet
    // Past the first 0.5 s wait: Inited has run, but OnShow comes after the second.
    Step(0.6);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"OnInit", "Inited"}));
    Step(0.5);
    EXPECT_NE(pc.Get<HeavyPanel>(), nullptr);
    EXPECT_EQ(g_calls.back(), "OnShowed");
    EXPECT_EQ(pc.Get<LoadingPanel>(), nullptr);

    // A second open while the panel builds is ignored: one panel, no orphan that cannot be closed.
    pc.Close<HeavyPanel>();
    g_calls.clear();
    pc.Open<HeavyPanel>();
    pc.Open<HeavyPanel>();
    Step(1.2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnInit"), 1);
    pc.Close<HeavyPanel>();
    Step(0.1);
    EXPECT_EQ(Layer("Canvas")->ChildCount(), 0);
}

TEST_F(PanelTest, AHeavyPanelThatFailsToBuildTakesTheLoadingPanelDownWithIt) {
    EXPECT_EQ(pc.Open<BrokenHeavyPanel>(), nullptr);
    ASSERT_NE(pc.Get<LoadingPanel>(), nullptr);
    // Inited throws after the first 0.5 s; the remaining time lets the removed objects be flushed.
    Step(1.2);
    EXPECT_TRUE(box.Logged("BrokenHeavyPanel: no close button"));
    EXPECT_EQ(pc.Get<LoadingPanel>(), nullptr); // the screen is usable again
    EXPECT_EQ(pc.Get<BrokenHeavyPanel>(), nullptr);
    EXPECT_EQ(Layer("Canvas")->ChildCount(), 0);
    EXPECT_EQ(scene.Find("CanvasRoot")->GetComponent<PanelBase>(), nullptr);

    // A building panel destroyed by someone else also ends the loading screen.
    EXPECT_EQ(pc.Open<HeavyPanel>(), nullptr);
    Step(0.2);
    // At 0.2 s the sequence is in its first wait and is left with a dead handle: it skips Inited
    // at 0.5 s and gives up at 1 s.
    Object::Destroy(scene.Find("CanvasRoot")->GetComponent<HeavyPanel>());
    Step(1.0);
    EXPECT_EQ(pc.Get<LoadingPanel>(), nullptr);
    EXPECT_EQ(pc.Get<HeavyPanel>(), nullptr);
}

TEST_F(PanelTest, AButtonPressPlaysTheClickAnimationThenCallsBack) {
    auto* p = pc.Open<RealTimePanel>();
    GameObject* go = p->panelObject()->CreateChild("btn");
    go->transform().localScale = {2, 2};
    auto* button = go->AddComponent<Button>();
    int called = 0;
    p->OnClickEventForButton(button, [&] { ++called; });
    button->onClick.Invoke();
    Step(0.1);
    // One tween of 0.1 s takes 2 to 0.9 * 2 = 1.8; the callback waits for the way back.
    EXPECT_NEAR(go->transform().localScale.x, 1.8f, 0.05f);
    EXPECT_EQ(called, 0);
    Step(0.2);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 2.0f);
    EXPECT_EQ(called, 1);
}

TEST_F(PanelTest, ReplacingAPanelClosesItOnlyOnceTheNextOneIsUp) {
    std::vector<std::string> failures;
    auto failed = [&](const std::string& why) { failures.push_back(why); };
    ASSERT_NE(pc.Open<A>(), nullptr);

    // The next panel cannot open: the current one stays, untouched, and the caller hears why.
    g_calls.clear();
    // Named defers the lookup, so the failure comes out of Open and failed is called before
    // Replace returns.
    pc.Replace(TypeNameOf<A>(), PanelType::Named("DressPanel"), {}, failed);
    Step(0.5);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("DressPanel"), std::string::npos) << failures[0];
    EXPECT_NE(pc.Get<A>(), nullptr);
    EXPECT_TRUE(pc.Get<A>()->panelObject()->activeInHierarchy());
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnClosing"), 0);

    // A heavy panel that fails while it builds: the current one stays through the loading and after it.
    pc.Replace(TypeNameOf<A>(), PanelType::Of<BrokenHeavyPanel>(), {}, failed);
    EXPECT_NE(pc.Get<A>(), nullptr) << "kept while the next one builds";
    Step(1.2);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find("no close button"), std::string::npos) << failures[1];
    EXPECT_NE(pc.Get<A>(), nullptr);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "OnClosing"), 0);

    // A heavy panel that builds: the current one closes once it is up.
    pc.Replace(TypeNameOf<A>(), PanelType::Of<HeavyPanel>(), {}, failed);
    // 0.6 s lies between the two waits, so the swap is still pending and A has to be there.
    Step(0.6);
    EXPECT_NE(pc.Get<A>(), nullptr);
    // 1.2 s in total: the sequence has ended and FinishReplace has closed A.
    Step(0.6);
    EXPECT_NE(pc.Get<HeavyPanel>(), nullptr);
    Step(1.0);
    EXPECT_EQ(pc.Get<A>(), nullptr);

    // A plain panel: the current one closes at once.
    pc.Replace(TypeNameOf<HeavyPanel>(), PanelType::Of<B>(), {}, failed);
    EXPECT_NE(pc.Get<B>(), nullptr);
    Step(1.0);
    EXPECT_EQ(pc.Get<HeavyPanel>(), nullptr);
    // Still the two from before: neither successful swap called failed.
    EXPECT_EQ(failures.size(), 2u);
}
