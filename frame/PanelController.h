#pragma once
// Opens and closes the app's panels by class name on five canvas layers under "CanvasRoot", keeps
// closed panels according to their cache policy, opens queued panels one after another and shows a
// loading panel while a heavy panel builds. A class has at most one live panel. Main thread only.
#include "frame/OrderedMap.h"
#include "frame/PanelBase.h"
#include "frame/SingleTon.h"
#include "frame/TypeName.h"
#include "frame/TypeRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A panel class: its name (the key) and how to create one.
struct PanelType {
    std::string name;
    std::function<std::unique_ptr<PanelBase>()> create;

    template <class T> static PanelType Of() {
        return {TypeNameOf<T>(), [] { return std::unique_ptr<PanelBase>(std::make_unique<T>()); }};
    }
    // A class registered in the TypeRegistry under `name` as a PanelBase.
    static PanelType Named(const std::string& name);
};

struct PanelItem {
    PanelType panel;
    PanelParams para;
};

// Tracked: routines and listeners that may outlive the manager (its slot is emptied by LoadSene) hold a
// handle to it.
class PanelController : public SingleTon<PanelController>, public Tracked {
public:
    OrderedMap<std::string, Handle<PanelBase>> panels;
    std::map<PanelOrder, Handle<GameObject>> panelOrders;
    Handle<GameObject> root;
    std::vector<PanelItem> panelItems;
    std::string defaultName;

    ~PanelController();

    // Finds "CanvasRoot" and its layers and listens for closing panels (to open queued ones).
    void Init();

    // Opens (or shows again) the panel. Throws PanelError when it cannot be created; it is then not
    // kept. A panel with isLoading returns nullptr here: it is added once its loading sequence ends.
    PanelBase* Open(const PanelType& type, const PanelParams& para = {});
    template <class T> T* Open(const PanelParams& para = {}) {
        return dynamic_cast<T*>(Open(PanelType::Of<T>(), para));
    }
    // By registered class name (panels of parts the caller does not link against).
    PanelBase* Open(const std::string& name, const PanelParams& para = {}) {
        return Open(PanelType::Named(name), para);
    }
    // Open that also sends the analytics event "OpenPanel" with "PanelName".
    template <class T> T* Open1(const PanelParams& para = {}) {
        TrackOpen(TypeNameOf<T>());
        return Open<T>(para);
    }

    void Close(const std::string& name);
    template <class T> void Close() { Close(TypeNameOf<T>()); }

    // Opens `next` in place of the live panel `current`: `current` is closed only once `next` is up (at
    // once for a plain panel, at the end of the loading sequence for a heavy one). When `next` cannot
    // open, now or while it builds, `current` stays as it is and `failed` gets the reason (logged too),
    // so a failed open never leaves the screen empty.
    using ReplaceFailed = std::function<void(const std::string& why)>;
    void Replace(const std::string& current, const PanelType& next, const PanelParams& para,
                 ReplaceFailed failed);

    void AddPanelStack(const PanelType& type, const PanelParams& para = {});
    template <class T> void AddPanelStack(const PanelParams& para = {}) {
        AddPanelStack(PanelType::Of<T>(), para);
    }
    // Opens the most recently queued request, if any.
    void OrderOpenPanels();

    // The loading sequence for a new panel whose OnInit asked for it.
    void OpenLoading(const PanelType& type, PanelBase* panel, const PanelParams& para);

    // The live panel of that class, or nullptr.
    PanelBase* Get(const std::string& name) const;
    template <class T> T* Get() const { return dynamic_cast<T*>(Get(TypeNameOf<T>())); }
    GameObject* Layer(PanelOrder order) const;
    // Moves the panel's template onto its layer, keeping its local layout. Throws PanelError when the
    // layer is missing.
    void AttachToLayer(PanelBase& panel);
    // Drops the entry of `name` when its panel is already gone.
    void ForgetDestroyed(const std::string& name);

    // Classes whose panel is in its loading sequence; opening one of them again is ignored until it
    // ends, so a class never gets a second, unregistered panel.
    std::set<std::string> building;

    // Called by the loading sequence when the heavy panel `name` is up (`why` empty) or failed (`why`).
    void FinishReplace(const std::string& name, const std::string& why);

private:
    struct PendingReplace {
        std::string current;
        ReplaceFailed failed;
    };
    std::map<std::string, PendingReplace> replacing_; // by the class being built
    void openNextPanel(std::string name);
    void OpenTop();
    static void TrackOpen(const std::string& name);
};
