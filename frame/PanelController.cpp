/*
 * Opens, registers, swaps and closes panels through one table of handles keyed by class name. Open
 * reuses a live panel or creates one on the CanvasRoot object; a plain panel is built and shown at
 * once, while a heavy one goes to a coroutine on the launcher that builds it over about a second
 * and registers it at the end. Replace uses the building set to tell a pending open from a failed
 * one, and leaves the closing of the old panel to FinishReplace when the open is pending. Init has
 * to run before the first Open, which throws without a root.
 */
#include "frame/PanelController.h"

#include "frame/EventCenter.h"
#include "frame/GameLanuch.h"
#include "frame/LoadingPanel.h"
#include "frame/TrackingSDK.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

// The registry is searched when Open calls create, not here, so an unknown name shows up as a
// PanelError from Open.
PanelType PanelType::Named(const std::string& name) {
    return {name, [name] { return TypeRegistry::Create<PanelBase>(name); }};
}

PanelController::~PanelController() = default;

namespace {
// The first object named `name` anywhere in the active scene, roots first, then depth-first.
GameObject* FindByName(GameObject* node, const std::string& name) {
    if (node->name == name) return node;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (GameObject* found = FindByName(node->GetChild(i), name)) return found;
    return nullptr;
}
GameObject* FindAnywhere(const std::string& name) {
    if (GameObject* root = GameObject::FindInScene(name)) return root;
    if (Scene* scene = Scene::Active())
        for (auto& r : scene->Roots())
            if (GameObject* found = FindByName(r.get(), name)) return found;
    return nullptr;
}
} // namespace

void PanelController::Init() {
    root = Handle<GameObject>(FindAnywhere("CanvasRoot"));
    panelOrders.clear();
    if (GameObject* r = root.Get()) {
        const std::pair<PanelOrder, const char*> layers[] = {{PanelOrder::Canvas, "Canvas"},
                                                             {PanelOrder::CanvasEffect, "CanvasEffect"},
                                                             {PanelOrder::CanvasTips, "CanvasTips"},
                                                             {PanelOrder::CanvasWindows, "CanvasWindows"},
                                                             {PanelOrder::CanvasAD, "CanvasAD"}};
        // A missing layer is left out without an error here; AttachToLayer throws once a panel
        // asks for it.
        for (auto& [order, name] : layers)
            if (GameObject* layer = r->Find(name)) panelOrders[order] = Handle<GameObject>(layer);
    } else {
        Log::Error("PanelController: the scene has no \"CanvasRoot\"; panels cannot open");
    }
    // The listener may outlive a manager whose slot is emptied (LoadSene); it is tied to this manager and
    // dropped once it is gone.
    EventCenter::AddListener(PanelEventType::PanelClose,
                             CallBack<std::string>(this, "openNextPanel", [this](std::string name) {
                                 openNextPanel(std::move(name));
                             }));
}

GameObject* PanelController::Layer(PanelOrder order) const {
    auto it = panelOrders.find(order);
    return it == panelOrders.end() ? nullptr : it->second.Get();
}

// An entry whose panel was destroyed elsewhere counts as not open: its handle gives nullptr.
PanelBase* PanelController::Get(const std::string& name) const {
    const Handle<PanelBase>* h = panels.Find(name);
    return h ? h->Get() : nullptr;
}

void PanelController::AttachToLayer(PanelBase& panel) {
    GameObject* layer = Layer(panel.panelOrder);
    if (!layer) throw PanelError("panel " + panel.PanelName() + ": no layer " + EnumName(panel.panelOrder));
    if (auto* go = panel.panelTransform.Get()) go->SetParent(layer, false);
}

PanelBase* PanelController::Open(const PanelType& type, const PanelParams& para) {
    const std::string& name = type.name;
    if (PanelBase* p = Get(name)) {
        if (p->isCaching) {
            p->OnShow(para);
            p->OpenAnimation();
            p->isCaching = false;
        } else {
            p->OnShow(para);
            p->OpenAnimation();
        }
        return p;
    }
    // The arguments of the ignored call are dropped; the panel is shown with those of the first.
    if (building.count(name)) {
        Log::Info("panel " + name + " is still loading; the second open is ignored");
        return nullptr;
    }
    // A panel destroyed by something other than the manager leaves a dead entry; the new one replaces it.
    ForgetDestroyed(name);
    GameObject* host = root.Get();
    if (!host) throw PanelError("panel " + name + ": the panel manager has no \"CanvasRoot\"");
    std::unique_ptr<PanelBase> created;
    try {
        created = type.create ? type.create() : nullptr;
    } catch (const std::invalid_argument&) {
        created = nullptr;
    }
    if (!created) throw PanelError("panel " + name + ": no such panel class");
    // Set before OnInit, since Close and the error messages go by this name.
    created->SetPanelName(name);
    auto* panel = static_cast<PanelBase*>(host->AttachComponent(std::move(created)));
    Handle<PanelBase> handle(panel);
    try {
        panel->OnInit();
        // OnInit has just set the flag. A heavy panel leaves here unregistered, so Get does not
        // find it until the sequence ends; if OpenLoading throws, the handler below destroys the
        // panel.
        if (panel->isLoading) {
            OpenLoading(type, panel, para);
            return nullptr;
        }
        panel->Init();
        AttachToLayer(*panel);
        panel->Inited();
    } catch (...) {
        // A panel that failed to build is not kept: its half-built objects go with it.
        if (auto* p = handle.Get()) {
            if (auto* go = p->panelTransform.Get()) Object::Destroy(go);
            Object::Destroy(p);
        }
        throw;
    }
    // Registered before OnShow, so the panel can already close itself by name there. These calls
    // are outside the try: an exception from OnShow reaches the caller and the panel stays
    // registered.
    panels.Add(name, handle);
    panel->OnShow(para);
    panel->OpenAnimation();
    return panel;
}

namespace {
// Every way out of the sequence takes the loading panel down, so a panel that fails to build (or is
// destroyed while it builds) never leaves the screen covered.
// Marks a class as building for as long as its loading routine lives, however the routine ends.
struct BuildingMark {
    Handle<PanelController> pc;
    std::string name;
    BuildingMark(PanelController& c, std::string n) : pc(&c), name(std::move(n)) { c.building.insert(name); }
    BuildingMark(const BuildingMark&) = delete;
    BuildingMark& operator=(const BuildingMark&) = delete;
    ~BuildingMark() {
        if (PanelController* c = pc.Get()) c->building.erase(name);
    }
};

// Takes its arguments by value because it resumes after the caller's references are gone. It runs
// up to the first wait inside StartCoroutine, so the class is marked as building and the loading
// panel is up when Open returns.
Routine LoadingSequence(Handle<PanelBase> panel, std::string name, PanelParams para) {
    auto& pc = PanelController::Instance();
    BuildingMark mark(pc, name);
    const std::string loadingName = TypeNameOf<LoadingPanel>();
    auto fail = [&](const std::exception& e) {
        Log::Error(std::string("loading ") + name + " failed: " + e.what());
        if (auto* p = panel.Get()) {
            if (auto* go = p->panelTransform.Get()) Object::Destroy(go);
            Object::Destroy(p);
        }
        pc.Close(loadingName);
        pc.FinishReplace(name, std::string("loading ") + name + " failed: " + e.what());
    };
    try {
        pc.Open<LoadingPanel>({1.0f});
        if (auto* p = panel.Get()) {
            p->Init();
            pc.AttachToLayer(*p);
        }
    } catch (const std::exception& e) {
        fail(e);
        co_return;
    }
    co_await WaitForSeconds{0.5f};
    try {
        // A panel destroyed during the wait is passed over here and reported after the next wait.
        if (auto* p = panel.Get()) p->Inited();
    } catch (const std::exception& e) {
        fail(e);
        co_return;
    }
    co_await WaitForSeconds{0.5f};
    PanelBase* p = panel.Get();
    if (!p) {
        Log::Error("loading " + name + " failed: the panel was destroyed while it was building");
        pc.Close(loadingName);
        pc.FinishReplace(name, "loading " + name + " failed: the panel was destroyed while it was building");
        co_return;
    }
    // Add refuses a key that exists, so a dead entry has to go first.
    pc.ForgetDestroyed(name);
    pc.panels.Add(name, panel);
    try {
        p->OnShow(para);
        p->OpenAnimation();
    } catch (const std::exception& e) {
        // Built and registered, as a panel whose OnShow fails after a plain Open.
        Log::Error("showing " + name + " failed: " + e.what());
    }
    // The loading panel goes down once the new panel is shown, and the panel being replaced closes
    // last, so there is no gap between them.
    pc.Close(loadingName);
    pc.FinishReplace(name, {});
}
} // namespace

void PanelController::OpenLoading(const PanelType& type, PanelBase* panel, const PanelParams& para) {
    GameLanuch* launcher = GameLanuch::_instance.Get();
    if (!launcher) throw PanelError("panel " + type.name + ": no launcher to run the loading sequence on");
    launcher->StartCoroutine(LoadingSequence(Handle<PanelBase>(panel), type.name, para));
}

void PanelController::ForgetDestroyed(const std::string& name) {
    if (const Handle<PanelBase>* h = panels.Find(name); h && !h->Get()) panels.Remove(name);
}

void PanelController::Close(const std::string& name) {
    if (PanelBase* p = Get(name)) p->CloseAnimation();
}

void PanelController::Replace(const std::string& current, const PanelType& next, const PanelParams& para,
                              ReplaceFailed failed) {
    auto fail = [&](const std::string& why) {
        Log::Error("cannot open " + next.name + " in place of " + current + ": " + why);
        if (failed) failed(why);
    };
    PanelBase* opened = nullptr;
    try {
        opened = Open(next, para);
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    if (opened) {
        // When next is the current class, Open has just shown that same panel again, and closing
        // it would leave nothing.
        if (next.name != current) Close(current);
        return;
    }
    // Open also returns nullptr for a heavy panel. The request is parked under the class being
    // built, and FinishReplace settles it.
    if (building.count(next.name)) {
        replacing_[next.name] = {current, std::move(failed)};
        return;
    }
    // Reached when a heavy panel fails before its first wait, for example for lack of a template:
    // the sequence has ended and its mark is gone before the request could be parked.
    fail("the panel did not open");
}

void PanelController::FinishReplace(const std::string& name, const std::string& why) {
    auto it = replacing_.find(name);
    if (it == replacing_.end()) return;
    PendingReplace pending = std::move(it->second);
    // Erased before Close or failed runs, because both can call code that starts another Replace
    // of the same class.
    replacing_.erase(it);
    if (why.empty()) {
        Close(pending.current);
    } else {
        Log::Error("keeping " + pending.current + ": " + why);
        if (pending.failed) pending.failed(why);
    }
}

void PanelController::AddPanelStack(const PanelType& type, const PanelParams& para) {
    panelItems.push_back({type, para});
}

void PanelController::OpenTop() {
    // Taken off the queue before Open, since the panel's hooks may queue or close panels.
    // defaultName is set first for the same reason: a panel that closes itself in OnShow still
    // moves the queue on. The callers check that the queue is not empty.
    PanelItem item = std::move(panelItems.back());
    panelItems.pop_back();
    defaultName = item.panel.name;
    Open(item.panel, item.para);
}

void PanelController::OrderOpenPanels() {
    if (!panelItems.empty()) OpenTop();
}

void PanelController::openNextPanel(std::string name) {
    // Closing some other panel, such as the loading panel, does not advance the queue; only the
    // one last taken from it does.
    if (name == defaultName && !panelItems.empty()) OpenTop();
}

void PanelController::TrackOpen(const std::string& name) {
    TrackingSDK::Instance().EventTrack("OpenPanel", std::string("PanelName"), name);
}
