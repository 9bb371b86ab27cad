#pragma once
// A component with a lifecycle. While its object is in a scene:
//   Awake       once, when the object is first active in the hierarchy (or when added to an active one);
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after Awake the first time);
//   Start       once, before its first Update (Scene::Update runs pending Starts first);
//   Update / LateUpdate   every frame while active and enabled;
//   OnDisable   each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy   once, when it is deleted (Scene::FlushDestroyed, or with its scene), if Awake ran.
// Objects outside a scene (templates) get no callbacks. Callbacks may change the tree: structural
// changes made during a walk are safe (destruction is deferred to the end of the frame).
// Frame time is not kept here: behaviours read the frame clock of the time module (Time::deltaTime()).
#include "platform/scene/Component.h"

class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy keeps the enabled flag and starts a fresh lifecycle.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy of a scene (never true in a template).
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend struct Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
};
