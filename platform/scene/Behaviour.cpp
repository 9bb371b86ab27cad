/*
 * Turns changes of the enabled flag, the active state and the scene into lifecycle callbacks.
 * SyncBehaviour compares the wanted state with awoken_ and enableCalled_ and calls what closes the
 * gap, so repeating it without a change does nothing.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Lifecycle.h"

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject()) Lifecycle::SyncBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && gameObject()->scene();
}

void Lifecycle::SyncBehaviour(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (!go) return;
    auto live = [&] { return go->scene() && go->activeInHierarchy() && !b->IsDestroyPending(); };
    if (live() && !b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    // live() is asked again because Awake may have deactivated or removed the object.
    bool want = live() && b->enabled_ && b->awoken_;
    if (want && !b->enableCalled_) {
        // Set before the call: if OnEnable disables the behaviour, the nested sync must see true
        // to run OnDisable.
        b->enableCalled_ = true;
        b->OnEnable();
    } else if (!want && b->enableCalled_) {
        b->enableCalled_ = false;
        b->OnDisable();
    }
}

void Lifecycle::SyncSubtree(GameObject* root) {
    std::vector<Handle<Behaviour>> list;
    root->CollectBehaviours(list, false);
    for (auto& h : list)
        if (Behaviour* b = h.Get()) SyncBehaviour(b);
}

void Lifecycle::RunDestroyCallbacks(Behaviour* b) {
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        b->OnDisable();
    }
    if (b->awoken_) {
        b->awoken_ = false;
        b->OnDestroy();
    }
}

// Two passes, so the collected behaviours get OnDisable before the first OnDestroy runs.
void Lifecycle::RunDestroyCallbacks(GameObject* root) {
    std::vector<Handle<Behaviour>> list;
    root->CollectBehaviours(list, false);
    for (auto& h : list)
        if (Behaviour* b = h.Get(); b && b->enableCalled_) {
            b->enableCalled_ = false;
            b->OnDisable();
        }
    for (auto& h : list)
        if (Behaviour* b = h.Get(); b && b->awoken_) {
            b->awoken_ = false;
            b->OnDestroy();
        }
}
