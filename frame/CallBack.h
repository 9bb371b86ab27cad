#pragma once
// The callbacks the event center holds. A callback is identified by the object it is bound to and the
// operation it calls, not by the callback object: code that unregisters builds a fresh CallBack for the
// same object and member function, and that one removes the registered one.
//   CallBack<>(this, &Panel::Refresh)           a member function; identity (this, &Panel::Refresh)
//   CallBack<std::string>(&OnClosed)            a free or static function; identity (nullptr, &OnClosed)
//   CallBack<>(owner, "tag", [..] { ... })      any callable, identified by (owner, tag), for lambdas
// When the bound object or the owner is a scene object or otherwise Tracked, the callback holds a handle
// to it: once it is deleted the callback is Gone(), calling it does nothing, and the event center drops
// it. Other owners (plain objects) must unregister before they go.
#include "platform/scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

template <class... A> class CallBack {
public:
    using Function = std::function<void(A...)>;

    CallBack() = default;

    template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, A...> CallBack(C* object,
                                                                                               M method)
        : target_(object), kind_(&typeid(M)) {
        static_assert(sizeof(M) <= sizeof(key_), "member function pointer too large for a callback key");
        Watch(object);
        std::memcpy(key_.data(), &method, sizeof(M));
        fn_ = [object, method](A... args) { (object->*method)(args...); };
    }

    CallBack(void (*function)(A...)) : kind_(&typeid(function)) {
        std::memcpy(key_.data(), &function, sizeof(function));
        fn_ = function;
    }

    CallBack(const void* owner, std::string_view tag, Function fn)
        : target_(owner), kind_(&typeid(std::string_view)), tag_(tag), fn_(std::move(fn)) {}
    template <class C>
    requires std::is_base_of_v<Tracked, C> CallBack(const C* owner, std::string_view tag, Function fn)
        : CallBack(static_cast<const void*>(owner), tag, std::move(fn)) {
        Watch(owner);
    }

    void operator()(A... args) const {
        if (fn_ && !Gone()) fn_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // True once the object the callback is bound to (or its owner) has been deleted.
    bool Gone() const { return owner_.Expired(); }

    // Same bound object and same operation.
    bool operator==(const CallBack& o) const {
        return target_ == o.target_ && kind_ == o.kind_ && key_ == o.key_ && tag_ == o.tag_;
    }

private:
    template <class C> void Watch(const C* object) {
        if constexpr (std::is_base_of_v<Tracked, C>) owner_ = Handle<const Tracked>(object);
    }

    const void* target_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::array<unsigned char, 16> key_{};
    std::string tag_;
    Function fn_;
    Handle<const Tracked> owner_;
};
