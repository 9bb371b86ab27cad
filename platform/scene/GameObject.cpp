/*
 * Builds, rearranges and copies a tree in which an object is owned by its parent, its scene, the
 * removed list or its creator. A move takes the owning pointer out with Detach, stores it in the
 * new place, pushes the scene pointer and the cached active state down the subtree, and runs
 * lifecycle callbacks last, when the tree is consistent again. Cloning first copies the whole
 * subtree and then remaps references between the copies.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

#include <algorithm>

GameObject::GameObject(std::string name_) : name(std::move(name_)) {
    // Goes straight into components_, because AttachComponent refuses a RectTransform.
    auto rt = std::make_unique<RectTransform>();
    rect_ = rt.get();
    rt->gameObject_ = this;
    components_.push_back(std::move(rt));
}

GameObject::~GameObject() {
    // Children go first, so that no child outlives the object its handles point up to.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* cur = this;
    // One name is consumed per turn: "bg/closeBtn" finds "bg" among the children here, then
    // "closeBtn" among its children. An empty part fails the whole lookup, so "/a", "a//b" and
    // "a/" all give nullptr.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        if (path.empty()) return nullptr;
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindInScene(std::string_view path) {
    Scene* s = Scene::Active();
    return s ? s->Find(path) : nullptr;
}

GameObject* GameObject::CreateChild(std::string childName) {
    return AddChild(std::make_unique<GameObject>(std::move(childName)));
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (!child) return nullptr;
    GameObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Scene and active state must be in place before SyncSubtree, which decides from them whether
    // Awake and OnEnable are due.
    raw->SetSceneRecursive(scene_);
    raw->RefreshActive(activeInHierarchy_);
    Lifecycle::SyncSubtree(raw);
    return raw;
}

// Moves the owning pointer out of whichever list holds it and gives it to the caller; nullptr
// means a detached object that its creator owns. The parent branch leaves scene_ as it was, so
// callers set the scene afterwards.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        // The search relies on the rule that an object with a parent_ is in that parent's list.
        std::unique_ptr<GameObject> owned = std::move(*it);
        list.erase(it);
        parent_ = nullptr;
        return owned;
    }
    if (scene_) return scene_->DetachRoot(this);
    auto& removed = Lifecycle::Removed();
    auto it = std::find_if(removed.begin(), removed.end(), [&](auto& p) { return p.get() == this; });
    if (it == removed.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    removed.erase(it);
    return owned;
}

std::vector<std::unique_ptr<GameObject>>& Lifecycle::Removed() {
    static std::vector<std::unique_ptr<GameObject>> removed;
    return removed;
}

void GameObject::DetachAndDestroy() {
    // No parent and no scene means either already removed, where a repeated call silently does
    // nothing, or still owned by its creator, which is logged.
    if (!parent_ && !scene_) {
        auto& removed = Lifecycle::Removed();
        if (std::none_of(removed.begin(), removed.end(), [&](auto& p) { return p.get() == this; }))
            Log::Warning("DetachAndDestroy: '" + name + "' is a detached object owned by its creator; kept");
        return;
    }
    std::unique_ptr<GameObject> owned = Detach();
    // Leaving the scene is what makes the behaviours no longer live, so the SyncSubtree below
    // gives them OnDisable.
    SetSceneRecursive(nullptr);
    Lifecycle::Removed().push_back(std::move(owned));
    // Queued even when an ancestor already is: this object no longer goes with that ancestor.
    if (!destroyPending_) Object::Destroy(this);
    Lifecycle::SyncSubtree(this);
}

void GameObject::DetachAndDestroyChildren() {
    // An OnDisable callback may delete or move a sibling still waiting its turn. The handle then
    // gives nullptr, or the parent check fails, and that child is skipped.
    std::vector<Handle<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_)
        kids.emplace_back(c.get());
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* g = it->Get(); g && g->parent_ == this) g->DetachAndDestroy();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Walking up from the new parent finds this object if it is an ancestor; such a move would
    // make the subtree own itself.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: '" + name + "' cannot become a child of itself or of its own descendant");
            return;
        }
    if (newParent && newParent == parent_) return;
    Scene* targetScene = newParent ? nullptr : Scene::Active();
    // Already a root of the active scene: like the same-parent case above, this returns without
    // changing the sibling index.
    if (!newParent && !parent_ && scene_ == targetScene) return;
    if (!newParent && !targetScene) {
        Log::Error("SetParent: '" + name + "' cannot become a root, there is no active scene");
        return;
    }
    // Objects waiting in the removed list also have neither parent nor scene, so they cannot be
    // brought back this way.
    if (!parent_ && !scene_) {
        Log::Error("SetParent: '" + name + "' is a detached object owned by its creator; use AddChild");
        return;
    }
    // Taken before detaching, since the world placement depends on the parent chain that is about
    // to change.
    Affine2D world = transform().LocalToWorld();
    std::unique_ptr<GameObject> owned = Detach();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
        SetSceneRecursive(newParent->scene_);
    } else {
        targetScene->InsertRoot(std::move(owned), targetScene->RootCount());
    }
    if (worldPositionStays) transform().SetWorldTransform(world);
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    Lifecycle::SyncSubtree(this);
}

// A detached object gives 0, the same as a first sibling.
int GameObject::GetSiblingIndex() const {
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (scene_)
        list = &scene_->roots_;
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_)
        list = &parent_->children_;
    else if (scene_)
        list = &scene_->roots_;
    if (!list) return;
    int from = GetSiblingIndex();
    // With three siblings, the 1 << 30 of SetAsLastSibling becomes 2.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[static_cast<std::size_t>(from)]);
    // The target counts positions after the removal: moving A from 0 to 2 in A B C D leaves B C D,
    // then inserting at 2 gives B C A D.
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(owned));
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    bool before = activeInHierarchy_;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    // Under an inactive parent only activeSelf_ changes, so no callbacks are due.
    if (before != activeInHierarchy_) Lifecycle::SyncSubtree(this);
}

void GameObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_)
        c->RefreshActive(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_)
        c->SetSceneRecursive(s);
}

void GameObject::CollectBehaviours(std::vector<Handle<Behaviour>>& out, bool onlyActive) const {
    // An inactive or dying object hides its whole subtree, whereas a disabled behaviour below is
    // skipped alone.
    if (onlyActive && (!activeInHierarchy_ || IsDestroyPending())) return;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            if (onlyActive && (!b->enabled_ || b->IsDestroyPending())) continue;
            out.emplace_back(b);
        }
    for (auto& ch : children_)
        ch->CollectBehaviours(out, onlyActive);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<RectTransform*>(component.get())) {
        Log::Error("AddComponent: '" + name + "' already has its RectTransform");
        return rect_;
    }
    Component* raw = component.get();
    // Set before SyncBehaviour, as Awake may run there and use the owning object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) Lifecycle::SyncBehaviour(b);
    return raw;
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
}

std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& src, CloneMap& map,
                                                  std::vector<Component*>& clones) {
    auto go = std::make_unique<GameObject>(src.name);
    go->activeSelf_ = src.activeSelf_;
    go->activeInHierarchy_ = src.activeSelf_;
    // Drops the RectTransform made by the constructor, so that components keep the source's order
    // and count; the Instantiate template finds the matching component by index. rect_ is pointed
    // at the copied transform in the loop below.
    go->components_.clear();
    map.Add(&src, go.get());
    for (auto& c : src.components_) {
        std::unique_ptr<Component> copy = c->Clone();
        copy->gameObject_ = go.get();
        map.Add(c.get(), copy.get());
        clones.push_back(copy.get());
        if (c.get() == src.rect_) go->rect_ = static_cast<RectTransform*>(copy.get());
        go->components_.push_back(std::move(copy));
    }
    for (auto& ch : src.children_) {
        auto child = CloneTree(*ch, map, clones);
        child->parent_ = go.get();
        go->children_.push_back(std::move(child));
    }
    return go;
}

std::unique_ptr<GameObject> GameObject::CloneDetached(const GameObject* original) {
    if (!original) return nullptr;
    CloneMap map;
    std::vector<Component*> clones;
    auto root = CloneTree(*original, map, clones);
    // Needs the complete map: a component on the root may refer to one on a grandchild, which is
    // copied later.
    for (Component* c : clones)
        c->RemapReferences(map);
    // Replaces the provisional flags from CloneTree, treating the root as if its parent were
    // active.
    root->RefreshActive(true);
    return root;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the original object is null");
        return nullptr;
    }
    Scene* scene = parent ? nullptr : Scene::Active();
    if (!parent && !scene) {
        Log::Error("Instantiate: no parent and no active scene for a clone of '" + original->name + "'");
        return nullptr;
    }
    // The copy is finished before it joins the tree, so callbacks see remapped references, and an
    // original can be cloned under itself without the copy being copied again.
    auto clone = CloneDetached(original);
    GameObject* raw = parent ? parent->AddChild(std::move(clone)) : scene->AddRoot(std::move(clone));
    if (worldPositionStays) {
        raw->transform().SetWorldTransform(original->transform().LocalToWorld());
    }
    return raw;
}
