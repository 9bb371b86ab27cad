/*
 * Runs the burst against a small template written to a sandbox, with time advanced by hand. The
 * fixture builds the effect through InsClickPtc, without Init or an event system, and each test
 * starts ClickTween on a plain host component. One test follows a burst to its end, the other
 * releases the singleton in the middle of one.
 */
#include "frame/FrameTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/time/MonoBehaviour.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Image.h"
#include "uikit/ClickEffect.h"

#include <gtest/gtest.h>

namespace {
// Exists only to give the tests something that can run coroutines.
struct Host : MonoBehaviour {
    ZD_COMPONENT_CLONE(Host)
};

class ClickEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be written before InsClickPtc loads it. The rings come first, so star_a and star_b
        // are the children counted as stars.
        box.WriteResource("Effect/clickPtc.json", R"({"name":"clickPtc","children":[
            {"name":"img_1","components":[{"type":"Image"}]},
            {"name":"img_2","components":[{"type":"Image"}]},
            {"name":"star_a","components":[{"type":"Image"}]},
            {"name":"star_b","components":[{"type":"Image"}]}]})");
        host = scene.CreateRoot("GameLanuch")->AddComponent<Host>();
        // Drops any instance left by another test, so that Instance() below starts with empty
        // handles.
        ClickEffect::SetInstance(nullptr);
        ClickEffect::Instance().InsClickPtc(scene.CreateRoot("CanvasEffect"));
    }
    // Runs before the fixture's members are destroyed, so the effect goes while its scene still
    // exists.
    void TearDown() override { ClickEffect::SetInstance(nullptr); }
    FrameSandbox box;
    ManualTime time;
    Scene scene;
    MonoBehaviour* host = nullptr;
};
} // namespace

TEST_F(ClickEffectTest, TheBurstGrowsTheRingsFromTheTapAndFadesEverything) {
    auto& fx = ClickEffect::Instance();
    ASSERT_TRUE(fx.clickEff_1 && fx.clickEff_2);
    ASSERT_EQ(fx.clickStars.size(), 2u);
    fx.clickEff_1->transform().SetLocalPosition({40, -30}); // left off-centre by an earlier layout
    host->StartCoroutine(fx.ClickTween({300, 500}));
    // No time has passed yet: these checks rely on the routine running up to its first wait inside
    // StartCoroutine.
    EXPECT_EQ(fx.clickPtc->transform().position(), (Vector2{300, 500}));
    EXPECT_EQ(fx.clickEff_1->transform().position(), (Vector2{300, 500}));
    EXPECT_EQ(fx.clickEff_1->transform().localScale, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(fx.clickEff_2->transform().localScale, Vector2::Zero());
    // 100 steps of 0.02 s, well past the 1.2 s star flight, the longest tween.
    time.StepN(100, 0.02); // 2 s
    EXPECT_EQ(fx.clickEff_1->transform().localScale, Vector2::One());
    EXPECT_EQ(fx.clickEff_1->color.a, 0);
    for (auto& star : fx.clickStars) {
        const float d = star->transform().anchoredPosition.Length();
        // Distances are whole numbers from 150 to 249; the half unit leaves room for float
        // rounding.
        EXPECT_GE(d, 149.5f);
        EXPECT_LT(d, 249.5f);
        EXPECT_EQ(star->color.a, 0);
    }
}

TEST_F(ClickEffectTest, ReleasingTheEffectDuringABurstEndsItSafely) {
    host->StartCoroutine(ClickEffect::Instance().ClickTween({300, 500}));
    // 0.2 s in, so the routine is still in its first wait of 0.7 s.
    time.StepN(10, 0.02);
    ClickEffect::Instance().OnRelease(); // the singleton goes away while the burst waits
    time.StepN(100, 0.02);
    EXPECT_FALSE(ClickEffect::HasInstance());
}
