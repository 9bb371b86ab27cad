/*
 * Runs the tween shortcuts on real scene components, stepping time by hand and reading the
 * animated fields between steps. Each test creates its ManualTime first, so tweens advance only
 * through Step or StepN. Linear easing is set wherever a halfway value is checked, which keeps the
 * expected numbers plain arithmetic. The other concern is lifetime: which object a tween is filed
 * under, and what happens to it when that object or the component it animates goes away.
 */
#include "platform/scene/Scene.h"
#include "platform/time/DOTween.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenShortcuts.h"

#include <gtest/gtest.h>

TEST(TweenShortcuts, AnimateTheirFieldsAndAreKilledByTheirComponent) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("btn");
    RectTransform& rt = go->transform();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    image->color = Color{200, 100, 50, 255};

    DOScale(rt, 0.5f, 1).SetEase(Ease::Linear);
    DOAnchorPos(rt, {100, -50}, 1).SetEase(Ease::Linear);
    DOFade(group, 0, 1).SetEase(Ease::Linear);
    DOFade(image, 0, 1).SetEase(Ease::Linear);
    DOFillAmount(image, 0.25f, 1).SetEase(Ease::Linear);
    mt.Step(0.5);
    EXPECT_EQ(rt.localScale, (Vector2{0.75f, 0.75f}));
    EXPECT_EQ(rt.anchoredPosition, (Vector2{50, -25}));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    // Halfway from 255 to 0 is 127.5, which is stored rounded up as 128.
    EXPECT_EQ(image->color, (Color{200, 100, 50, 128})); // only the alpha moves
    EXPECT_FLOAT_EQ(image->fillAmount, 0.625f);

    // The scale and anchor tweens are both filed under the RectTransform, so one call finds two.
    EXPECT_EQ(DOKill(&rt), 2);
    // Passing true completes the tweens before removing them, so alpha and fill jump to their end
    // values without another step.
    EXPECT_EQ(DOKill(image, true), 2);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    mt.Step(0.25);
    EXPECT_EQ(rt.localScale, (Vector2{0.75f, 0.75f}));
    // Neither kill reached the group's tween: 0.75 s in, alpha is 1 - 0.75 = 0.25.
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);

    // The cast picks the CanvasGroup overload, and a null component gives back an inactive tween.
    EXPECT_FALSE(DOFade(static_cast<CanvasGroup*>(nullptr), 1, 1).IsActive());
}

TEST(TweenShortcuts, ClickBounceOnAButtonThatIsDestroyedMidway) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("btn");
    bool called = false;
    Sequence s = DOTween::Sequence();
    s.Append(DOScale(go->transform(), 0.9f, 0.1f))
        .Append(DOScale(go->transform(), 1, 0.1f))
        .AppendCallback([&] { called = true; });
    mt.Step(0.05);
    // The object goes halfway through the first scale. The 0.25 s stepped afterwards would be
    // enough to finish both scales and reach the callback, so its silence shows that the sequence
    // died too.
    Destroy(go);
    Scene::FlushDestroyed();
    mt.StepN(5, 0.05);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
}

TEST(TweenShortcuts, LocalMoveRotateSizeColourAndTextFade) {
    ManualTime mt;
    Scene scene;
    GameObject* parent = scene.CreateRoot("panel");
    parent->transform().sizeDelta = {200, 100};
    GameObject* go = parent->CreateChild("label");
    RectTransform& rt = go->transform();
    rt.anchorMin = rt.anchorMax = {1, 1}; // the anchor sits at (100, 50) from the panel's pivot
    rt.sizeDelta = {0, 0};
    auto* text = go->AddComponent<Text>();
    text->color = Color{10, 20, 30, 255};
    auto* image = parent->AddComponent<Image>();
    image->color = Color{0, 0, 0, 0};

    // Local position is measured from the parent's pivot, not from the anchor.
    DOLocalMove(rt, {0, 0}, 1).SetEase(Ease::Linear);
    DORotate(parent->transform(), -360, 1).SetEase(Ease::Linear); // a full turn, not the shortest way
    DOSizeDelta(rt, {40, 20}, 1).SetEase(Ease::Linear);
    DOFade(text, 0, 1).SetEase(Ease::Linear);
    DOColor(image, Color{200, 100, 50, 255}, 1).SetEase(Ease::Linear);
    mt.Step(0.5);
    // The local position starts at the anchor, (100, 50), and is halfway to zero. Subtracting the
    // anchor gives the anchored position: (50 - 100, 25 - 50) = (-50, -25).
    EXPECT_EQ(rt.localPosition(), (Vector2{50, 25}));
    EXPECT_EQ(rt.anchoredPosition, (Vector2{-50, -25}));
    EXPECT_FLOAT_EQ(parent->transform().rotation(), -180);
    EXPECT_EQ(rt.sizeDelta, (Vector2{20, 10}));
    EXPECT_EQ(text->color, (Color{10, 20, 30, 128}));
    EXPECT_EQ(image->color, (Color{100, 50, 25, 128}));
    mt.Step(0.5);
    EXPECT_EQ(rt.anchoredPosition, (Vector2{-100, -50}));
    EXPECT_FLOAT_EQ(parent->transform().rotation(), -360);
    EXPECT_EQ(text->color.a, 0);
    EXPECT_EQ(image->color, (Color{200, 100, 50, 255}));

    // The one-axis forms leave the other axis to whoever else moves it.
    rt.localScale = {1, 1};
    DOLocalMoveY(rt, 10, 1).SetEase(Ease::Linear);
    DOAnchorPosX(rt, 0, 1).SetEase(Ease::Linear);
    DOScaleX(rt, 3, 1).SetEase(Ease::Linear);
    mt.Step(1);
    // Local y 10 less the anchor's 50 gives -40, while x comes from the other tween.
    EXPECT_EQ(rt.anchoredPosition, (Vector2{0, -40}));
    EXPECT_EQ(rt.localScale, (Vector2{3, 1}));
}

TEST(TweenShortcuts, GivenAnotherTargetTheyOutliveTheirComponentWithoutTouchingIt) {
    ManualTime mt;
    Scene scene;
    GameObject* go = scene.CreateRoot("toast");
    auto* group = go->AddComponent<CanvasGroup>();
    Tween fade = DOFade(group, 0, 1).SetTarget(go); // killed through the object, as the toasts do
    mt.Step(0.5);
    Destroy(group); // the component alone goes; the object and the tween stay
    Scene::FlushDestroyed();
    mt.StepN(2, 0.2); // the sanitizer build would report a write to the deleted group
    // Only 0.9 s of the 1 s fade has passed, so the tween has not simply run out.
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(DOKill(go), 1);
}
