/*
 * Runs the toast queue and the UI animations frame by frame on a manual clock. The fixture writes
 * a small toast template and builds the canvas layers and one language row; the toast tests then
 * call the shared GardenTools instance, move time with RunTo and compare the texts that Shown
 * finds in the pool. The last test stops animations through DOKill instead, to pin down which
 * object each one is registered under.
 */
#include "frame/FrameTestSupport.h"
#include "frame/GardenTools.h"
#include "frame/ToastTip.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenShortcuts.h"

#include <gtest/gtest.h>

namespace {
class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.WriteResource(
            "Prefabs/Common/ToastTip.json",
            R"({"name":"ToastTip","children":[{"name":"Text","components":[{"type":"Text"}]}]})");
        GameObject* root = scene.CreateRoot("CanvasRoot");
        // The layers exist before Init runs; the pool test later counts its tips under CanvasTips.
        for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips", "CanvasAD"})
            root->CreateChild(layer);
        PanelController::Instance().Init();
        CommonData::Instance().LanguageData.Add(10027, [] {
            LanguageJsonObject row;
            row.text = "not ready";
            return row;
        }());
    }
    // Advances to `seconds` after the start of the test, frame by frame.
    void RunTo(double seconds) {
        // Repeated sums of 0.05 can land just under the target, and the small margin then prevents
        // an extra frame. A target already reached runs no frame.
        while (now + 1e-9 < seconds) {
            time.Step(0.05);
            now += 0.05;
            scene.Update();
        }
    }
    // The texts on screen, in pool order.
    std::vector<std::string> Shown() {
        // Pool order matches the order of appearance only until a hidden tip is used again.
        std::vector<std::string> out;
        for (auto& tip : GardenTools::Instance().toastTipList)
            if (tip->isShow) out.push_back(tip->text->text);
        return out;
    }
    // Members are destroyed in reverse order, so the scene goes before the clock and the sandbox.
    FrameSandbox box;
    ManualTime time;
    Scene scene;
    double now = 0;
};
} // namespace

TEST_F(ToastTest, ToastsStartAtLeastFourTenthsOfASecondApartInOrder) {
    auto& g = GardenTools::Instance();
    g.ShowToastTip(ToastType::Text, std::string("one"));
    g.ShowToastTip(ToastType::LangID, 10027);
    g.ShowToastTip(ToastType::Text, std::string("three"));
    // With starts near 0, 0.4 and 0.8 s, the checks at 0.35, 0.5 and 0.9 s fall just before or
    // after a start, with room for the 0.05 s frame.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one"}));
    RunTo(0.35);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one"}));
    RunTo(0.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "not ready"}));
    RunTo(0.9);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one", "not ready", "three"}));
    RunTo(1.7); // the first has floated up and hidden
    EXPECT_EQ(Shown(), (std::vector<std::string>{"not ready", "three"}));
    EXPECT_EQ(g.toastTipList[0]->transform->transform().localScale, Vector2::Zero());

    // Nothing waiting: a later toast shows at once.
    RunTo(3);
    g.ShowToastTip(ToastType::Text, std::string("later"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"later"}));
}

TEST_F(ToastTest, TenToastsGrowThePoolToSevenAndReuseIt) {
    auto& g = GardenTools::Instance();
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i)
        g.ShowToastTip(ToastType::Text, "t" + std::to_string(i));
    // Checked before any time passes: the calls alone grow the pool, to one more than the initial
    // maxTipCount of 6.
    EXPECT_EQ(g.toastTipList.size(), 7u);
    // 100 frames of 0.05 s cover 5 s, while ten toasts 0.4 s apart have all started after about
    // 3.6 s. Sampling every frame catches texts that hide again before the end.
    for (int step = 0; step < 100; ++step) {
        RunTo(now + 0.05);
        for (auto& s : Shown())
            if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}));
    EXPECT_EQ(g.toastTipList.size(), 7u);
    EXPECT_EQ(scene.Find("CanvasRoot/CanvasTips")->ChildCount(), 7);
}

TEST_F(ToastTest, AMissingTextNumberShowsNothing) {
    GardenTools::Instance().ShowToastTip(ToastType::LangID, 99999);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(box.Logged("no text 99999"));
}

TEST_F(ToastTest, EveryAnimationIsKilledThroughTheObjectItIsKnownBy) {
    auto& g = GardenTools::Instance();
    g.ShowToastTip(ToastType::Text, std::string("one"));
    GameObject* view = g.toastTipList[0]->transform.Get();
    ASSERT_NE(view, nullptr);
    RunTo(0.5);
    EXPECT_EQ(DOKill(view), 2) << "the float-up and the fade";
    const Vector2 stopped = view->transform().anchoredPosition;
    RunTo(1);
    EXPECT_EQ(view->transform().anchoredPosition, stopped);

    GameObject* panel = scene.CreateRoot("panel");
    auto* image = panel->AddComponent<Image>();
    auto* text = panel->CreateChild("label")->AddComponent<Text>();
    RectTransform& rt = panel->transform();
    // Each animation is killed before the next starts, so a count of 1 belongs to that call alone,
    // even where two share `rt`.
    g.DoDrawerAnim(rt, true, 100, 1, {});
    EXPECT_EQ(DOKill(&rt), 1);
    g.OpenPanelAnimation(rt);
    EXPECT_EQ(DOKill(&rt), 1) << "the sequence, with both of its steps";
    g.DoMBAnim(*panel, {});
    EXPECT_EQ(DOKill(image), 1);
    g.FullScreenCloseAnimation(*text, *panel, {});
    EXPECT_EQ(DOKill(text), 1);
    // No frame ran between a call and its kill, so these values show that nothing keeps animating
    // afterwards.
    RunTo(3);
    EXPECT_EQ(rt.anchoredPosition, Vector2::Zero());
    EXPECT_EQ(rt.localScale, Vector2::One());
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(text->color.a, 0);
}
