#pragma once
// The scene owns the root objects and drives the lifecycle of their behaviours. The first scene made
// becomes Scene::Active() (SetActive changes it). One frame, as the app host runs it:
//   Update(dt)  pending Start, then Update of every active and enabled behaviour (tree order);
//               behaviours in a subtree already queued for destruction get no more frame callbacks;
//   LateUpdate()
//   FlushDestroyed()  applies the Destroy calls of the frame (OnDisable, OnDestroy, delete) and deletes
//               what DetachAndDestroy took out of the tree during the frame.
// The walks take a snapshot of the behaviours first, so callbacks may add, move or destroy objects
// (GameObject.h says what may change the tree when).
// Frame time: the host passes the frame's delta to Update; DeltaTime()/UnscaledDeltaTime() give it to
// behaviours (scroll inertia, caret blink) until the time module's clock takes over.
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

    // unscaledDeltaTime < 0 means "same as deltaTime".
    void Update(float deltaTime, float unscaledDeltaTime = -1);
    void LateUpdate();
    // Deletes everything Destroy() queued (in any scene, and detached trees), repeating while the
    // OnDestroy callbacks queue more.
    static void FlushDestroyed();
    static std::size_t PendingDestroyCount();

    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // The delta of the frame being run (seconds), as the host gave it to Update.
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static std::uint64_t FrameCount() { return frameCount_; }

private:
    friend class GameObject;
    void RunStarts(const std::vector<Handle<Behaviour>>& list);
    std::vector<Handle<Behaviour>> Snapshot() const;
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    void InsertRoot(std::unique_ptr<GameObject> root, int index);

    std::vector<std::unique_ptr<GameObject>> roots_;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline std::uint64_t frameCount_ = 0;
};
