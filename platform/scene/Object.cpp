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

Object::Object() : id_(g_nextId++) {}
Object::Object(const Object&) : id_(g_nextId++) {}

Object::~Object() {
    if (life_) life_->alive = false;
}

const std::shared_ptr<ObjectLifeline>& Object::Lifeline() const {
    if (!life_) life_ = std::make_shared<ObjectLifeline>();
    return life_;
}

void Object::Destroy(Object* object) {
    if (!object || object->destroyPending_) return;
    if (!object->AllowDestroy()) {
        Log::Error("Destroy: this object cannot be destroyed on its own (destroy its GameObject instead)");
        return;
    }
    object->destroyPending_ = true;
    Lifecycle::DestroyQueue().push_back(Handle<Object>(object));
}
