/*
 * Builds the tap burst from a template and plays it as a coroutine on the launcher. A press goes
 * from the event system's listener through lastPress_ and PlayEffect to ClickTween, which resets
 * the rings and stars and then starts their tweens. Scene objects are held through handles and
 * looked up again at each use, because they can disappear before this object does. StopListening
 * must run before the object goes, since the listener captures `this`.
 */
#include "uikit/ClickEffect.h"

#include "frame/EventCenter.h"
#include "frame/FrameEventType.h"
#include "frame/GameLanuch.h"
#include "frame/PanelController.h"
#include "frame/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TweenShortcuts.h"

#include <cmath>
#include <random>

// Returns before touching any member when the template or the parent is missing. Rings are found
// by name but stars by position, every child from index 2 on, so the template must keep the two
// rings as its first children.
void ClickEffect::InsClickPtc(GameObject* parent) {
    auto tmpl = Resources::LoadTemplate("Effect/clickPtc");
    GameObject* root = tmpl && parent ? ::Instantiate(*tmpl, parent) : nullptr;
    if (!root) return;
    clickPtc = Handle<GameObject>(root);
    if (auto* a = root->Find("img_1")) clickEff_1 = Handle<Image>(a->GetComponent<Image>());
    if (auto* b = root->Find("img_2")) clickEff_2 = Handle<Image>(b->GetComponent<Image>());
    clickStars.clear();
    for (int i = 2; i < root->ChildCount(); ++i)
        if (auto* img = root->GetChild(i)->GetComponent<Image>()) clickStars.emplace_back(img);
    const float h = Screen::height();
    // Parks the burst at x = y = screen height until the first tap; on a portrait screen that x
    // lies beyond the right edge.
    root->transform().SetPosition({h, h});
}

ClickEffect::~ClickEffect() {
    StopListening();
}

void ClickEffect::Init() {
    if (clickPtc) return;
    InsClickPtc(PanelController::Instance().Layer(PanelOrder::CanvasEffect));
    EventSystem* events = EventSystem::current();
    if (!clickPtc || !events) return;
    events_ = Handle<EventSystem>(events);
    pressListener_ = events->onPointerDown.AddListener([this](const PointerEventData& e) {
        // Stored before PlayEffect, which takes no argument and reads the position from here.
        lastPress_ = e.position;
        PlayEffect();
    });
}

void ClickEffect::PlayEffect() {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    if (!launcher || !clickEff_1) return;
    launcher->StartCoroutine(ClickTween(lastPress_));
}

void ClickEffect::StopListening() {
    // The handle is empty once the event system is gone, and 0 means no listener. Both are cleared
    // below, so the destructor can call this again after OnRelease.
    if (EventSystem* events = events_.Get(); events && pressListener_)
        events->onPointerDown.RemoveListener(pressListener_);
    events_.Reset();
    pressListener_ = 0;
}

void ClickEffect::SetActive(bool isShow) {
    if (auto* go = clickPtc.Get()) go->SetActive(isShow);
}

void ClickEffect::OnRelease() {
    EventCenter::RemoveListener(FrameEventType::OnMouseClickDown, this, &ClickEffect::PlayEffect);
    StopListening();
    // Kept last: no member is used after the singleton lets go of this object.
    SetInstance(nullptr);
}

namespace {
// The effect's tweens run on unscaled time and are killed through their image (the target of a
// scale tween is the image, not its RectTransform, so one DOKill(image) stops both kinds).
void ScaleTo(const Handle<Image>& img, float to, float seconds) {
    if (Image* i = img.Get()) DOScale(i->transform(), to, seconds).SetTarget(i).SetUpdate(true);
}
void FadeTo(const Handle<Image>& img, float alpha, float seconds) {
    if (Image* i = img.Get()) DOFade(i, alpha, seconds).SetUpdate(true);
}
} // namespace

// Timeline in real seconds: at 0 the rings grow for 1 s and the stars fly for 1.2 s; at 0.7 the
// rings fade over 0.3 s; at 0.85 the stars fade over 0.15 s. Everything is invisible at about 1.0,
// before the flight ends. Members are read only ahead of the first co_await; later steps use the
// local handles.
Routine ClickEffect::ClickTween(Vector2 position) {
    if (!clickEff_1) co_return;
    // The routine keeps its own handles: the effect may be released while it waits.
    Handle<Image> ring1 = clickEff_1, ring2 = clickEff_2;
    const std::vector<Handle<Image>> stars = clickStars;
    // Ends tweens left from an earlier burst, which would otherwise go on changing the scale and
    // alpha reset below.
    DOKill(ring1.Get());
    DOKill(ring2.Get());
    GameObject* root = clickPtc.Get();
    if (root) root->transform().SetPosition(position);
    static std::mt19937 rng{std::random_device{}()};
    for (auto& star : stars) {
        Image* s = star.Get();
        if (!s) continue;
        DOKill(s);
        s->transform().anchoredPosition = Vector2::Zero();
        s->color = Color::White();
        const float k = std::uniform_real_distribution<float>(0.3f, 1.0f)(rng);
        s->transform().localScale = {k, k};
        const float angle =
            static_cast<float>(std::uniform_int_distribution<int>(0, 359)(rng)) * 3.14159265f / 180;
        const float distance = static_cast<float>(std::uniform_int_distribution<int>(150, 249)(rng));
        // Angle 0 points along +y and 90 degrees along -x: a distance of 200 gives (0, 200) and
        // (-200, 0).
        const Vector2 to{-std::sin(angle) * distance, std::cos(angle) * distance};
        // Retargeted to the image so that DOKill(s) above finds this flight on the next tap.
        DOAnchorPos(s->transform(), to, 1.2f).SetTarget(s).SetUpdate(true);
    }
    if (auto* r1 = ring1.Get()) {
        // Puts the first ring back on the tap point even if it had a local offset.
        if (root) r1->transform().SetPosition(root->transform().position());
        r1->transform().localScale = {0.5f, 0.5f};
        r1->color = Color::White().WithAlpha(0.5f);
    }
    if (auto* r2 = ring2.Get()) {
        r2->transform().localScale = Vector2::Zero();
        r2->color = Color::White();
    }
    ScaleTo(ring1, 1, 1);
    ScaleTo(ring2, 1, 1);
    co_await WaitForRealSeconds{0.7f};
    FadeTo(ring1, 0, 0.3f);
    FadeTo(ring2, 0, 0.3f);
    co_await WaitForRealSeconds{0.15f};
    for (auto& star : stars)
        FadeTo(star, 0, 0.15f);
}
