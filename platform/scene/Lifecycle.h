#pragma once
// Internal to the scene module: the lifecycle steps shared by GameObject, Behaviour and Scene.
#include "platform/scene/Object.h"

#include <memory>
#include <vector>

class Behaviour;
class GameObject;

struct Lifecycle {
    // Brings a behaviour's callbacks in line with its state: Awake once it is live (active in a
    // scene), then OnEnable or OnDisable as its enabled-and-active state says.
    static void SyncBehaviour(Behaviour* b);
    // The same for every behaviour of a subtree, from a snapshot (callbacks may change the tree).
    static void SyncSubtree(GameObject* root);
    // OnDisable then OnDestroy for every behaviour of the subtree that needs them.
    static void RunDestroyCallbacks(GameObject* root);
    static void RunDestroyCallbacks(Behaviour* b);
    static std::vector<Handle<Object>>& DestroyQueue();
    // Objects taken out of the tree by DetachAndDestroy, owned here until FlushDestroyed deletes them.
    static std::vector<std::unique_ptr<GameObject>>& Removed();
};
