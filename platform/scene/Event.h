#pragma once
// A list of callbacks (a delegate / UnityEvent-like signal). Listeners run in the order they were added.
// A listener may add or remove listeners, itself included, while Invoke runs: a removed listener is not
// called again, an added one is first called by the next Invoke.
// Copying an Event gives one without listeners, so a cloned object never shares the original's callbacks;
// moving one keeps them.
// A listener added with an owner (AddListener(owner, fn), the owner an Object or anything Tracked) lives
// only as long as its owner: once the owner is deleted the listener is skipped and dropped, so a panel
// that goes away without removing its listeners is never called again.
#include "platform/scene/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // Moving keeps the listeners (a container of events may move them around).
    Event(Event&& o) noexcept : slots_(std::move(o.slots_)), nextId_(o.nextId_) {}
    Event& operator=(Event&& o) noexcept {
        slots_ = std::move(o.slots_);
        nextId_ = o.nextId_;
        return *this;
    }

    ListenerId AddListener(Listener fn) {
        Compact(); // listeners of deleted owners go here too, so an event that is never invoked stays small
        int id = nextId_++;
        slots_.push_back({id, std::make_shared<Listener>(std::move(fn)), {}});
        return id;
    }
    // A null owner makes an ordinary listener.
    ListenerId AddListener(const Tracked* owner, Listener fn) {
        int id = AddListener(std::move(fn));
        slots_.back().owner = Handle<const Tracked>(owner);
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto& s : slots_)
            if (s.id == id) s.fn.reset();
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& s : slots_)
            s.fn.reset();
        Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& s : slots_)
            n += s.Live();
        return n;
    }

    template <class... A> void Invoke(A&&... args) {
        const std::size_t n = slots_.size();
        ++depth_;
        struct Guard {
            Event* e;
            ~Guard() {
                --e->depth_;
                e->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < n && i < slots_.size(); ++i) {
            // Keep the callable alive on our own reference: the listener may remove itself.
            Slot& slot = slots_[i];
            if (slot.owner.Expired()) {
                slot.fn.reset();
                continue;
            }
            std::shared_ptr<Listener> fn = slot.fn;
            if (fn && *fn) (*fn)(args...);
        }
    }

private:
    struct Slot {
        ListenerId id;
        std::shared_ptr<Listener> fn;
        Handle<const Tracked> owner; // empty for a listener without an owner
        bool Live() const { return fn && !owner.Expired(); }
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(slots_, [](const Slot& s) { return !s.Live(); });
    }
    std::vector<Slot> slots_;
    int nextId_ = 1;
    int depth_ = 0;
};
