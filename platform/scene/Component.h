#pragma once
// Component is the base of everything attached to a GameObject. A GameObject owns its components; a
// component knows its object. Components clone themselves for Instantiate: Clone() copies the settings,
// then RemapReferences() points references into the cloned subtree at the clone's objects.
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GameObject;
class RectTransform;

// Maps the objects of an original subtree to their clones while Instantiate runs.
class CloneMap {
public:
    void Add(const Object* original, Object* clone) { map_[original] = clone; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // A reference into the cloned subtree becomes a reference to the clone; any other stays as it is.
    template <class T> T* Map(T* original) const {
        if (!original) return nullptr;
        Object* c = Find(static_cast<const Object*>(original));
        return c ? static_cast<T*>(c) : original;
    }
    template <class T> Handle<T> Map(const Handle<T>& original) const {
        if (!original.Get()) return original;
        return Handle<T>(Map(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform& transform() const;
    const std::string& name() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // A copy of this component's settings, not yet attached to any object. Every concrete component
    // implements it (ZD_COMPONENT_CLONE does it with the copy constructor).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on the clone once the whole subtree is cloned: map every Handle/pointer field through `map`.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

#define ZD_COMPONENT_CLONE(Type)                                                                             \
    std::unique_ptr<Component> Clone() const override {                                                      \
        return std::make_unique<Type>(*this);                                                                \
    }

#include "platform/scene/GameObject.h"
