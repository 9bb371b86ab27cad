/*
 * Owns the root objects and runs their behaviours' frame callbacks and the deferred destruction.
 * The frame walks go over a snapshot of handles and resolve each handle again just before use, so
 * an object deleted by an earlier callback is skipped. Update() and LateUpdate() also pass over
 * whatever is queued for destruction, and FlushDestroyed() later works through that queue, which
 * is shared by all scenes.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

#include <algorithm>

namespace {
Scene* g_active = nullptr;
}

Scene::Scene() {
    if (!g_active) g_active = this;
}

Scene::~Scene() {
    // Unloading the scene ends every behaviour's life as a destruction would. The callbacks may still
    // change the roots, so they run over a snapshot.
    std::vector<Handle<GameObject>> roots;
    for (auto& r : roots_)
        roots.emplace_back(r.get());
    for (auto& h : roots)
        if (GameObject* r = h.Get()) Lifecycle::RunDestroyCallbacks(r);
    // The objects are deleted only after the callbacks have run, and the active pointer is cleared
    // last, so those callbacks can still reach the scene through Active().
    roots_.clear();
    if (g_active == this) g_active = nullptr;
}

Scene* Scene::Active() {
    return g_active;
}
void Scene::SetActive(Scene* scene) {
    g_active = scene;
}

GameObject* Scene::CreateRoot(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
    if (!root) return nullptr;
    GameObject* raw = root.get();
    // InsertRoot() clears the parent and sets the scene on the subtree, so the two steps after it
    // find the object already in its place.
    InsertRoot(std::move(root), RootCount());
    raw->RefreshActive(true);
    Lifecycle::SyncSubtree(raw);
    return raw;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> root, int index) {
    GameObject* raw = root.get();
    raw->parent_ = nullptr;
    // Clamping makes a negative index mean the front and a too large one the end.
    roots_.insert(roots_.begin() + std::clamp(index, 0, RootCount()), std::move(root));
    raw->SetSceneRecursive(this);
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(index)].get();
}

GameObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    // The first root with a matching name decides: if the rest of the path is absent below it,
    // later roots of the same name are not tried.
    for (auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r.get();
        return r->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::vector<Handle<Behaviour>> Scene::Snapshot() const {
    std::vector<Handle<Behaviour>> list;
    for (auto& r : roots_)
        r->CollectBehaviours(list, true);
    return list;
}

namespace {
bool Live(const Behaviour* b) {
    if (!b->isActiveAndEnabled() || b->IsDestroyPending()) return false;
    // The pending mark may sit on an ancestor alone, so the chain is searched up to the root.
    for (const GameObject* g = b->gameObject(); g; g = g->parent())
        if (g->IsDestroyPending()) return false;
    return true;
}
} // namespace

void Scene::Update() {
    auto list = Snapshot();
    for (auto& h : list)
        if (Behaviour* b = h.Get(); b && !b->started_ && Live(b)) {
            // Set before the call, so a nested Update() from inside Start() cannot start it a
            // second time.
            b->started_ = true;
            b->Start();
        }
    // A separate pass, so the Start calls come before the first Update. A behaviour that goes live
    // after its turn above is not started yet and waits for the next frame.
    for (auto& h : list)
        if (Behaviour* b = h.Get(); b && b->started_ && Live(b)) b->Update();
}

void Scene::LateUpdate() {
    auto list = Snapshot();
    for (auto& h : list)
        if (Behaviour* b = h.Get(); b && b->started_ && Live(b)) b->LateUpdate();
}

void Scene::FlushDestroyed() {
    auto& queue = Lifecycle::DestroyQueue();
    // OnDestroy callbacks may destroy more; a bounded number of rounds guards against a cycle that
    // keeps queuing new objects forever.
    for (int round = 0; round < 64 && !queue.empty(); ++round) {
        std::vector<Handle<Object>> batch;
        // Swapping empties the shared queue, so a Destroy made by a callback joins the next round
        // and does not disturb this loop.
        batch.swap(queue);
        for (auto& h : batch) {
            Object* o = h.Get();
            if (!o) continue; // already gone with an ancestor
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                Lifecycle::RunDestroyCallbacks(go);
                // The callbacks may have deleted the object, so go is used again only if the
                // handle still resolves.
                if (!h.Get()) continue;
                std::unique_ptr<GameObject> owned = go->Detach();
                if (!owned) {
                    Log::Warning("Destroy: '" + go->name +
                                 "' is a detached object owned by its creator; kept");
                    go->destroyPending_ = false;
                }
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (auto* b = dynamic_cast<Behaviour*>(c)) Lifecycle::RunDestroyCallbacks(b);
                if (!h.Get()) continue;
                if (GameObject* owner = c->gameObject()) owner->RemoveComponent(c);
            }
        }
    }
    if (!queue.empty()) Log::Error("FlushDestroyed: objects keep destroying others; the rest waits a frame");
}

std::size_t Scene::PendingDestroyCount() {
    return Lifecycle::DestroyQueue().size();
}

void Scene::BroadcastApplicationFocus(bool hasFocus) {
    // Neither started_ nor the destruction mark is checked here, so a behaviour can get this call
    // before its Start.
    for (auto& h : Snapshot())
        if (Behaviour* b = h.Get(); b && b->isActiveAndEnabled()) b->OnApplicationFocus(hasFocus);
}

void Scene::BroadcastApplicationPause(bool paused) {
    for (auto& h : Snapshot())
        if (Behaviour* b = h.Get(); b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    for (auto& h : Snapshot())
        if (Behaviour* b = h.Get(); b && b->isActiveAndEnabled()) b->OnApplicationQuit();
}
