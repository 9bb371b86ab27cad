/*
 * Gives objects their ids and lifelines and queues them for deletion. Destroy only marks and
 * enqueues; handles learn of the actual deletion through the lifeline.
 */
#include "platform/scene/Object.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace {
std::uint64_t g_nextId = 1;
}

std::vector<Handle<Object>>& Lifecycle::DestroyQueue() {
    static std::vector<Handle<Object>> queue;
    return queue;
}

Tracked::~Tracked() {
    // Handles share the lifeline, so it outlasts the object; it is null if nobody asked for it.
    if (life_) life_->alive = false;
}

const std::shared_ptr<ObjectLifeline>& Tracked::Lifeline() const {
    if (!life_) life_ = std::make_shared<ObjectLifeline>();
    return life_;
}

Object::Object() : id_(g_nextId++) {}
Object::Object(const Object& other) : Tracked(other), id_(g_nextId++) {}

Object::~Object() = default;

void Object::Destroy(Object* object) {
    if (!object || object->destroyPending_) return;
    if (!object->AllowDestroy()) {
        Log::Error("Destroy: this object cannot be destroyed on its own (destroy its GameObject instead)");
        return;
    }
    // Stops a second Destroy from queueing the object twice.
    object->destroyPending_ = true;
    Lifecycle::DestroyQueue().push_back(Handle<Object>(object));
}
