#pragma once
// The scene owns the root objects and drives the lifecycle of their behaviours. The first scene made
// becomes Scene::Active() (SetActive changes it). One frame, as the app host runs it:
//   Update()    pending Start, then Update of every active and enabled behaviour (tree order);
//               behaviours in a subtree already queued for destruction get no more frame callbacks;
//   LateUpdate()
//   FlushDestroyed()  applies the Destroy calls of the frame (OnDisable, OnDestroy, delete) and deletes
//               what DetachAndDestroy took out of the tree during the frame.
// The walks take a snapshot of the behaviours first, so callbacks may add, move or destroy objects
// (GameObject.h says what may change the tree when).
// The scene keeps no time of its own: the host advances the time module's clock before Update, and
// behaviours read their frame's delta from that clock.
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Active();
    static void SetActive(Scene* scene);

    GameObject* CreateRoot(std::string name);
    // Takes a detached object as the last root.
    GameObject* AddRoot(std::unique_ptr<GameObject> root);
    int RootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* GetRoot(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // By path from the roots: "CanvasRoot/Canvas/DressPanel".
    GameObject* Find(std::string_view path) const;

    void Update();
    void LateUpdate();
    // Deletes everything Destroy() queued (in any scene, and detached trees), repeating while the
    // OnDestroy callbacks queue more.
    static void FlushDestroyed();
    static std::size_t PendingDestroyCount();

    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

private:
    friend class GameObject;
    void RunStarts(const std::vector<Handle<Behaviour>>& list);
    std::vector<Handle<Behaviour>> Snapshot() const;
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    void InsertRoot(std::unique_ptr<GameObject> root, int index);

    std::vector<std::unique_ptr<GameObject>> roots_;
};
