/*
 * Opens the test panel from the shipped template and checks the whole loop: a button press changes
 * the tree, and the tree's callbacks update the texts and dots. It then closes the panel and
 * verifies that its keys remain in the tree without a function.
 */
#include "frame/FrameTestSupport.h"
#include "frame/GameLanuch.h"
#include "frame/PanelController.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uikit/RedPointManager.h"
#include "uikit/RedRootTestPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// An unset or empty ZD_ASSETS_DIR falls back to the built-in directory. A file that can't be
// opened yields an empty string, not an error here.
std::string ShippedTemplate() {
    const char* env = std::getenv("ZD_ASSETS_DIR");
    std::ifstream in(std::filesystem::path(env && *env ? env : ZD_DEFAULT_ASSETS_DIR) / "Resources" /
                     (std::string(RedRootTestPanel::kPanelPath) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(RedRootTestPanelTest, ButtonsChangeTheTreeAndTheBadgesFollowUntilThePanelGoes) {
    FrameSandbox box;
    box.WriteResource(std::string(RedRootTestPanel::kPanelPath) + ".json", ShippedTemplate());
    ManualTime time;
    Scene scene;
    BuildPanelStage(scene);
    auto& pc = PanelController::Instance();
    auto* panel = pc.Open<RedRootTestPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->panelObject()->parent()->name, "CanvasWindows");
    auto shown = [&](const char* node) { return panel->Find<Text>(std::string(node) + "/numText")->text; };
    auto lit = [&](const char* node) {
        return panel->panelObject()->Find(std::string(node) + "/dot")->activeSelf();
    };
    // Invokes the click listeners directly, so no pointer input is simulated.
    auto press = [&](const char* node) { panel->Find<Button>(node)->onClick.Invoke(); };
    EXPECT_EQ(shown("Root"), "7");
    EXPECT_EQ(shown("ModelA"), "3");
    EXPECT_EQ(shown("ModelB_Sub_2"), "3");

    press("ModelA_Sub_2");
    EXPECT_EQ(shown("ModelA_Sub_2"), "1");
    EXPECT_EQ(shown("ModelA"), "2");
    EXPECT_EQ(shown("Root"), "6");
    EXPECT_EQ(shown("ModelB"), "4");
    EXPECT_EQ(shown("ModelB_Sub_1"), "1");

    press("ModelA_Sub_1");
    // The leaf is at 0 after the first press, so this one is cut to nothing and Root stays at 5.
    press("ModelA_Sub_1");
    EXPECT_EQ(shown("ModelA_Sub_1"), "0");
    EXPECT_FALSE(lit("ModelA_Sub_1")) << "an empty badge is hidden";
    EXPECT_TRUE(lit("ModelA"));
    EXPECT_EQ(shown("ModelA"), "1");
    EXPECT_EQ(shown("Root"), "5");
    press("Root"); // only looks the node up
    EXPECT_EQ(shown("Root"), "5");

    // Gone, the panel leaves its keys silenced behind.
    RedPonitBase* sub = RedPointManager::Instance().SearchNode(RedPointManager::Instance().ModelB_Sub_1);
    // The raw pointer stays valid across the close, because the panel only silences callbacks and
    // deletes no nodes.
    ASSERT_EQ(sub->updateCallBack.size(), 1u);
    EXPECT_EQ(sub->updateCallBack[0].first, "RedRootTestPanel_ModelB_Sub_1");
    press("Close");
    // Flushed before the checks, so that the panel's OnDestroy has run when its keys are
    // inspected.
    Scene::FlushDestroyed();
    EXPECT_EQ(pc.Get<RedRootTestPanel>(), nullptr);
    ASSERT_EQ(sub->updateCallBack.size(), 1u);
    EXPECT_FALSE(sub->updateCallBack[0].second);
    // The silenced key is skipped, while the count still climbs and takes Root from 5 to 6.
    RedPointManager::Instance().ChangeRedPointCount(RedPointManager::Instance().ModelB_Sub_1, 1);
    EXPECT_EQ(RedPointManager::Instance().GetRedpointCount("Root"), 6);
}
