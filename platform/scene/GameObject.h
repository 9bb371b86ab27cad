#pragma once
// A node of the scene tree: a name, an active flag, ordered children and components. It owns its
// children and components; everything else refers to it through Handle<GameObject>. Every object has a
// RectTransform (its first component). Create objects with Scene::CreateRoot, CreateChild or
// std::make_unique<GameObject>(name) for a detached tree (a template that is not in any scene).
//
// Changing the tree while it is walked. The scene's frame walks (Update, LateUpdate, the broadcasts),
// the lifecycle callbacks and the event system's handlers all run from snapshots, so any callback may
// create, move, Destroy or DetachAndDestroy objects, its own included. Layout, raycasts and drawing read
// the tree and run no callbacks. What is not allowed is changing a list while iterating it by
// reference: a loop over Children() (or Components()) must not add, move or remove children of that
// object; walk a copy of handles instead, or use DetachAndDestroyChildren.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Scene;
// Behaviour.h may be what is including this file (through Component.h), before Behaviour is defined, so
// nothing here may need more than its name.
class Behaviour;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    std::string name;

    void SetActive(bool value);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    GameObject* parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    GameObject* GetChild(int index) const;
    // A descendant by relative path, names joined by "/" ("bg/closeBtn"); inactive objects included.
    // The first child of each name wins. nullptr when not found or the path is empty.
    GameObject* Find(std::string_view path) const;
    // An object by path from the active scene's roots ("CanvasRoot/Canvas/DressPanel"); inactive
    // objects included. nullptr when there is no active scene or no such object.
    static GameObject* FindInScene(std::string_view path);

    GameObject* CreateChild(std::string childName);
    // Takes ownership of a detached object (one with no parent and not a scene root) as the last child.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    // Moves this object under `newParent` (nullptr: a root of the active scene) as its last child. With
    // worldPositionStays the world position, rotation and scale stay; otherwise the local values stay.
    // Refused (logged) when `newParent` is this object or one of its descendants.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    // Takes this object and its subtree out of the tree at once and deletes it at the end of the frame
    // (Scene::FlushDestroyed, like Destroy). From the call on it is no longer among its parent's
    // children or the scene's roots, so sibling indices, Find, layout, raycasts and drawing of this
    // very frame no longer see it, and its behaviours get OnDisable now (OnDestroy comes with the
    // deletion). Until then it stays alive, outside any scene, so a callback running on it (a button
    // removing its own row) returns safely and handles to it stay valid. Refused (logged) for a
    // detached object owned by its creator (no parent, not a scene root).
    void DetachAndDestroy();
    // DetachAndDestroy for every child, last first, so the object has no children afterwards (unless
    // an OnDisable callback adds new ones).
    void DetachAndDestroyChildren();

    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    RectTransform& transform() const { return *rect_; }
    // The scene this object is in (through its root), nullptr for a detached tree.
    Scene* scene() const { return scene_; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        // A refused component (a second RectTransform) gives back the one the object has.
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // Takes a component (e.g. a clone). Awake/OnEnable run now if the object is active in a scene.
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    // Deep copy of `original` (its subtree, components cloned, references inside the subtree remapped)
    // as the last child of `parent` (nullptr: a root of the active scene). The clone keeps the original's
    // name and local layout (worldPositionStays: its world placement). Listeners are not copied.
    // Returns nullptr, with an error logged, for a null original or when there is nowhere to put it.
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                                   bool worldPositionStays = false);
    // Same, but the clone is returned detached and owned by the caller (used for templates).
    static std::unique_ptr<GameObject> CloneDetached(const GameObject* original);

private:
    friend class Scene;
    friend class Behaviour;
    friend class Component;
    friend struct Lifecycle;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        for (auto& ch : children_)
            ch->CollectInChildren<T>(out, includeInactive);
    }

    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* s);
    void RefreshActive(bool parentActive);
    void CollectBehaviours(std::vector<Handle<Behaviour>>& out, bool onlyActive) const;
    void RemoveComponent(Component* c);
    static std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map,
                                                 std::vector<Component*>& clones);

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                               bool worldPositionStays = false) {
    return GameObject::Instantiate(original, parent, worldPositionStays);
}

// Clones the object a component is on (as above) and returns the clone's matching component:
// Instantiate(cellTemplate->GetComponent<ItemCell>(), content).
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, GameObject* parent = nullptr,
                                                        bool worldPositionStays = false) {
    if (!original || !original->gameObject()) {
        GameObject::Instantiate(nullptr, parent); // logs the error
        return nullptr;
    }
    const auto& comps = original->gameObject()->Components();
    std::size_t index = 0;
    while (index < comps.size() && comps[index].get() != original)
        ++index;
    GameObject* clone = GameObject::Instantiate(original->gameObject(), parent, worldPositionStays);
    if (!clone || index >= clone->Components().size()) return nullptr;
    return static_cast<T*>(clone->Components()[index].get());
}

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

#include "platform/scene/RectTransform.h"
