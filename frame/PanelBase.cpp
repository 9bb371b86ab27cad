/*
 * Carries one panel from its template to its destruction, together with the panel manager. Init
 * builds the template and keeps handles to its object and its CanvasGroup; the open and close
 * steps then switch that group on and off around the subclass hooks. Closing ends in
 * DestroyThisPanelObj, which applies the cache policy to the panel registered under this name and
 * then broadcasts PanelClose, the event that lets the manager open a queued panel.
 */
#include "frame/PanelBase.h"

#include "frame/EventCenter.h"
#include "frame/Helper.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "platform/resources/Resources.h"
#include "platform/time/DOTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

// Copies the settings but not the template handles, isCaching or isWindow, so a copy starts
// without a template and needs Init.
PanelBase::PanelBase(const PanelBase& o)
    : MonoBehaviour(o), PanelPath(o.PanelPath), cacheType(o.cacheType), panelOrder(o.panelOrder),
      isLoading(o.isLoading), panelName_(o.panelName_) {}

PanelBase::~PanelBase() = default;

void PanelBase::OpenAnimation() {
    OnShowing();
    if (auto* go = panelTransform.Get()) go->SetAsLastSibling();
    Helper::SetActive(canvasGroup.Get(), true);
    OnShowed();
}

// An override has to end in DestroyThisPanelObj too, or the cache policy is not applied and
// PanelClose is not sent.
void PanelBase::CloseAnimation() {
    OnClosing();
    Helper::SetActive(canvasGroup.Get(), false);
    OnClosed();
    DestroyThisPanelObj();
}

void PanelBase::Inited() {
    isWindow = panelOrder == PanelOrder::CanvasWindows;
}

void PanelBase::Close() {
    PanelController::Instance().Close(panelName_);
}

void PanelBase::Init() {
    auto tmpl = Resources::LoadTemplate(PanelPath);
    if (!tmpl) throw PanelError("panel " + panelName_ + ": no template at \"" + PanelPath + "\"");
    GameObject* parent = PanelController::Instance().root.Get();
    if (!parent) parent = gameObject();
    GameObject* go = ::Instantiate(*tmpl, parent);
    if (!go)
        throw PanelError("panel " + panelName_ + ": the template \"" + PanelPath + "\" could not be built");
    panelTransform = Handle<GameObject>(go);
    auto* group = go->GetComponent<CanvasGroup>();
    if (!group) group = go->AddComponent<CanvasGroup>();
    canvasGroup = Handle<CanvasGroup>(group);
}

void PanelBase::DestroyThisPanelObj() {
    auto& pc = PanelController::Instance();
    // Copied because the broadcast below still needs the name after Destroy has given up the
    // panel.
    const std::string name = panelName_;
    PanelBase* registered = pc.Get(name);
    if (!registered) return;
    switch (registered->cacheType) {
    case CacheType::RealTime:
        registered->Destroy(registered, name);
        break;
    case CacheType::Cache: {
        registered->isCaching = true;
        Handle<PanelBase> self(registered);
        // Reopening does not cancel this call; WaitCaching looks at isCaching when the time is up.
        // The handle covers a panel destroyed in the meantime.
        registered->Invoke(
            [self] {
                if (auto* p = self.Get()) p->WaitCaching();
            },
            CacheSeconds);
        break;
    }
    case CacheType::Always:
        registered->isCaching = true;
        break;
    }
    // Sent after the table is updated, so a listener that opens the same RealTime class gets a new
    // panel.
    EventCenter::Broadcast(PanelEventType::PanelClose, name);
}

void PanelBase::WaitCaching() {
    if (!isCaching) return;
    auto& pc = PanelController::Instance();
    if (PanelBase* registered = pc.Get(panelName_)) registered->Destroy(registered, panelName_);
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
    auto& pc = PanelController::Instance();
    pc.panels.Remove(name);
    if (panel) {
        if (auto* go = panel->panelTransform.Get()) Object::Destroy(go);
        Object::Destroy(panel);
    }
    if (auto& loader = LoaderManager::Instance().loader) loader->UnloadUnUsedAtlas(false);
    Resources::UnloadGroups();
}

void PanelBase::OnClickEventForButton(Button* button, std::function<void()> tweenCallback) {
    if (!button) return;
    // Read once at registration, not per click, so a press during a running animation still
    // returns to the original scale. With x = 2 the button goes to 1.8, then back to 2, and the
    // callback follows after about 0.2 s.
    const float s = button->transform().localScale.x;
    Handle<Button> target(button);
    button->onClick.AddListener([target, s, tweenCallback] {
        Button* b = target.Get();
        if (!b) return;
        auto scaleTo = [target](float to) {
            return DOTween::To(
                       [target] {
                           auto* bt = target.Get();
                           return bt ? bt->transform().localScale : Vector2::One();
                       },
                       [target](Vector2 v) {
                           if (auto* bt = target.Get()) bt->transform().localScale = v;
                       },
                       Vector2{to, to}, 0.1f)
                .SetTarget(target.Get());
        };
        Sequence seq = DOTween::Sequence();
        seq.Append(scaleTo(0.9f * s)).Append(scaleTo(s)).AppendCallback([tweenCallback] {
            if (tweenCallback) tweenCallback();
        });
        seq.SetTarget(b);
    });
}
