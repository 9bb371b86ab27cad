#pragma once
// Every screen and window of the app is a panel: a PanelBase subclass that owns one instantiated UI
// template. The panel manager drives the lifecycle, always in this order for a new panel:
//   OnInit (set PanelPath, panelOrder, cacheType, isLoading; no template yet)
//   Init (template instantiated) -> attached to its layer -> Inited (find controls) -> OnShow(para)
//   -> OpenAnimation (OnShowing, drawn above its siblings, shown, OnShowed)
// and when closing: CloseAnimation (OnClosing, hidden, OnClosed, DestroyThisPanelObj), after which the
// cache policy decides whether the panel is destroyed now, in 5 seconds, or kept.
#include "frame/EnumName.h"
#include "platform/time/MonoBehaviour.h"

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class Button;
class CanvasGroup;

ZD_ENUM(PanelOrder, int, Canvas = 0, CanvasEffect = 1, CanvasWindows = 2, CanvasTips = 3, CanvasAD = 4)
ZD_ENUM(CacheType, int, Always = 0, Cache = 1, RealTime = 2)
ZD_ENUM(PanelEventType, int, PanelClose = 0)

// The arguments given to Open; panels take them out with std::any_cast.
using PanelParams = std::vector<std::any>;

// An open request that cannot be carried out (no such panel class, no template, no layer).
class PanelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PanelBase : public MonoBehaviour {
public:
    static constexpr float CacheSeconds = 5;

    std::string PanelPath;
    Handle<GameObject> panelTransform;
    Handle<CanvasGroup> canvasGroup;
    CacheType cacheType = CacheType::RealTime;
    PanelOrder panelOrder = PanelOrder::Canvas;
    bool isCaching = false;
    bool isLoading = false;
    bool isWindow = false;

    PanelBase() = default;
    PanelBase(const PanelBase& o);
    ~PanelBase() override;

    virtual void OpenAnimation();
    virtual void CloseAnimation();
    virtual void OnInit() {}
    virtual void Inited();
    virtual void OnShow(const PanelParams& para) { (void)para; }
    virtual void OnShowing() {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    // Removes the panel from the manager, destroys its template and itself, and releases cached groups.
    virtual void Destroy(PanelBase* panel, const std::string& name);
    // Plays a press animation on the button (0.9 of its scale and back, 0.1 s each), then calls back.
    virtual void OnClickEventForButton(Button* button, std::function<void()> tweenCallback);

    // Asks the manager to close this panel by its class name.
    void Close();
    // Instantiates the template at PanelPath under the manager's root. Throws PanelError when the
    // template cannot be loaded or built.
    void Init();
    void DestroyThisPanelObj();
    void WaitCaching();

    // The panel's key (its class name), set by the manager when it creates the panel.
    const std::string& PanelName() const { return panelName_; }
    void SetPanelName(std::string name) { panelName_ = std::move(name); }

    // The object of the instantiated template (nullptr before Init or once destroyed).
    GameObject* panelObject() const { return panelTransform.Get(); }
    // A component of the template's object at `path` ("" is the template root), or nullptr.
    template <class T> T* Find(std::string_view path) const {
        GameObject* root = panelTransform.Get();
        if (!root) return nullptr;
        GameObject* go = path.empty() ? root : root->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    std::string panelName_;
};
