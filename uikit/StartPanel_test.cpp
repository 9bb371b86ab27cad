/*
 * Opens the start panel from a minimal template with no dress panel beside it, calls StartGame()
 * directly and checks that the panel survives, that the log names the panel that failed and that a
 * toast carries text. Time is stepped by hand.
 */
#include "frame/FrameTestSupport.h"
#include "frame/GameLanuch.h"
#include "frame/GardenTools.h"
#include "frame/PanelController.h"
#include "frame/ToastTip.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Text.h"
#include "uikit/StartPanel.h"

#include <gtest/gtest.h>

TEST(StartPanelTest, ATapWhoseNextPanelCannotOpenKeepsTheStartScreenAndSaysSo) {
    FrameSandbox box;
    // This template has neither StartBtn nor bg/Image, so Inited() also runs its branches for
    // missing elements.
    box.WriteResource("Prefabs/StartPanel.json",
                      R"({"name":"StartPanel","components":[{"type":"CanvasGroup"}],
        "children":[{"name":"bg","components":[{"type":"Image"}]}]})");
    box.WriteResource("Prefabs/Common/ToastTip.json",
                      R"({"name":"ToastTip","children":[{"name":"Text","components":[{"type":"Text"}]}]})");
    ManualTime time;
    Scene scene;
    BuildPanelStage(scene);
    auto& pc = PanelController::Instance();
    auto* start = pc.Open<StartPanel>();
    ASSERT_NE(start, nullptr);
    auto step = [&](double seconds) {
        // The 1e-9 absorbs the rounding of repeated additions, which could otherwise cause an
        // extra step: step(1.0) makes 20 steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            time.Step(0.05);
            scene.Update();
            Scene::FlushDestroyed();
        }
    };
    step(1.0);

    start->StartGame(); // no dress panel in this build
    step(2.0);
    ASSERT_NE(pc.Get<StartPanel>(), nullptr) << "the start screen stays instead of a blank window";
    EXPECT_TRUE(pc.Get<StartPanel>()->panelObject()->activeInHierarchy());
    EXPECT_TRUE(box.Logged("DressPanel"));
    bool toast = false;
    for (auto& tip : GardenTools::Instance().toastTipList)
        toast = toast || !tip->text->text.empty();
    EXPECT_TRUE(toast) << "the user is told";
}
