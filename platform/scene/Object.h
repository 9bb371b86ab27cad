#pragma once
// Object is the base of everything that lives in the scene tree (GameObject and Component). It gives
// each object an identity and a lifeline that Handle<T> watches, so that references held beyond a frame
// can tell when their object is gone.
//
// Tracked is that lifeline alone, for the few long-lived objects outside the tree that others refer to
// beyond a frame (a singleton subscribed to events, the event system): a Handle to one of them tells
// when it is gone just as it does for a scene object.
#include <cstdint>
#include <memory>
#include <type_traits>

struct ObjectLifeline {
    bool alive = true;
};

class Tracked {
public:
    // The lifeline is made on first use (most objects are never watched) and marked dead when the
    // object is deleted.
    const std::shared_ptr<ObjectLifeline>& Lifeline() const;

protected:
    Tracked() = default;
    // A copy is a new object with its own lifeline, never the original's.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

private:
    mutable std::shared_ptr<ObjectLifeline> life_;
};

class Object : public Tracked {
public:
    Object();
    // A copy is a new object: it gets its own identity and lifeline, never the original's.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t GetInstanceID() const { return id_; }
    // True between Destroy() and the end of the frame, when the object is actually deleted.
    bool IsDestroyPending() const { return destroyPending_; }

    // Queues the object (a GameObject with its whole subtree, or a single component) for destruction
    // at the end of the frame (Scene::FlushDestroyed). Until then it stays valid and in the tree, so a
    // callback may destroy its own panel while the tree is being walked. nullptr is ignored.
    static void Destroy(Object* object);

protected:
    friend class Scene;
    friend class GameObject;
    // Whether Destroy() may queue this object; objects that cannot go alone (a RectTransform) say no.
    virtual bool AllowDestroy() const { return true; }
    bool destroyPending_ = false;

private:
    std::uint64_t id_;
};

inline void Destroy(Object* object) {
    Object::Destroy(object);
}

// A non-owning reference that knows when its object (an Object, or anything Tracked) has been deleted:
// Get() returns nullptr from then on. Hold one of these, never a raw pointer, in anything that outlives
// the current frame.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Tracked*>(object)->Lifeline();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    // True for a handle made from an object that has been deleted since (not for an empty handle).
    bool Expired() const { return life_ && !life_->alive; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The pointer the handle was made from, whether or not it is still alive; only for identity checks
    // (e.g. remapping clones), never for dereferencing.
    T* Raw() const { return ptr_; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const ObjectLifeline> life_;
};
