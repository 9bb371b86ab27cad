#pragma once
// The one publish/subscribe table of the app. Keys are enumeration values of any enumeration; two keys
// are equal only when both the enumeration type and the number are equal. Each key holds callbacks of
// exactly one signature, called in the order they were added. Mixing signatures on one key is a
// programming error and throws EventCenterError with a fixed message. Main thread only.
//
// A callback bound to a scene object (a panel's member function, or a lambda whose owner is the panel)
// lives as long as that object: once the object is deleted the callback is skipped, and it is dropped
// from the table the next time its key is used, as if it had been removed then (an entry left empty goes
// too). A panel destroyed without removing its listeners is therefore never called again.
#include "frame/CallBack.h"
#include "frame/EnumName.h"
#include "frame/TypeName.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace eventcenter {
// A readable name of an argument type, for the signature names in the error messages.
template <class T> std::string TypeName() {
    if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_enum_v<T> && requires { ZdEnumTypeName(T{}); })
        return std::string(ZdEnumTypeName(T{}));
    else
        return TypeNameOf<T>();
}
template <class... A> std::string SignatureName() {
    if constexpr (sizeof...(A) == 0)
        return "CallBack";
    else {
        std::string s = "CallBack<";
        bool first = true;
        ((s += (first ? "" : ", ") + TypeName<A>(), first = false), ...);
        return s + ">";
    }
}

struct Key {
    std::type_index type;
    long long value;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : value < o.value; }
};

class ListBase {
public:
    virtual ~ListBase() = default;
    virtual std::type_index Signature() const = 0;
    virtual std::string SignatureName() const = 0;
    // Callbacks whose object is still there.
    virtual std::size_t Count() const = 0;
    // Drops the callbacks whose object is gone; returns how many are left.
    virtual std::size_t Prune() = 0;
};

template <class... A> class List final : public ListBase {
public:
    std::type_index Signature() const override { return typeid(List); }
    std::string SignatureName() const override { return eventcenter::SignatureName<A...>(); }
    std::size_t Count() const override {
        return std::count_if(callbacks.begin(), callbacks.end(), [](const auto& c) { return !c.Gone(); });
    }
    std::size_t Prune() override {
        std::erase_if(callbacks, [](const auto& c) { return c.Gone(); });
        return callbacks.size();
    }
    std::vector<CallBack<A...>> callbacks;
};

// What Broadcast passes: string literals become std::string, everything else its decayed type.
template <class T>
using Arg = std::conditional_t<std::is_convertible_v<T, const char*>, std::string, std::decay_t<T>>;
} // namespace eventcenter

class EventCenter {
public:
    template <class E, class... A> static void AddListener(E eventType, CallBack<A...> callBack) {
        static_assert(std::is_enum_v<E>, "event keys are enumeration values");
        auto& table = Table();
        const auto key = KeyOf(eventType);
        auto it = Find(key);
        if (it == table.end()) it = table.emplace(key, std::make_unique<eventcenter::List<A...>>()).first;
        if (it->second->Count() > 0 && it->second->Signature() != typeid(eventcenter::List<A...>))
            throw EventCenterError("尝试为事件" + EnumName(eventType) +
                                   "添加不同类型的委托，当前事件所对应委托是" + it->second->SignatureName() +
                                   "，要添加的委托类型为" + eventcenter::SignatureName<A...>());
        if (it->second->Signature() != typeid(eventcenter::List<A...>))
            it->second = std::make_unique<eventcenter::List<A...>>(); // an empty list of another kind
        static_cast<eventcenter::List<A...>&>(*it->second).callbacks.push_back(std::move(callBack));
    }
    // Member-function shorthand: EventCenter::AddListener(FrameEventType::Update, this, &X::Tick).
    template <class E, class C, class... A>
    static void AddListener(E eventType, C* object, void (C::*method)(A...)) {
        AddListener(eventType, CallBack<A...>(object, method));
    }
    template <class E, class... A> static void AddListener(E eventType, void (*function)(A...)) {
        AddListener(eventType, CallBack<A...>(function));
    }

    template <class E, class... A> static void RemoveListener(E eventType, const CallBack<A...>& callBack) {
        auto& table = Table();
        auto it = Find(KeyOf(eventType));
        if (it == table.end()) {
            LogInfo("移除监听错误：没有事件码" + EnumName(eventType));
            return;
        }
        if (it->second->Count() == 0) {
            LogInfo("移除监听错误：事件" + EnumName(eventType) + "没有对应的委托");
            table.erase(it);
            return;
        }
        if (it->second->Signature() != typeid(eventcenter::List<A...>))
            throw EventCenterError("移除监听错误：尝试为事件" + EnumName(eventType) +
                                   "移除不同类型的委托，当前委托类型为" + it->second->SignatureName() +
                                   "，要移除的委托类型为" + eventcenter::SignatureName<A...>());
        auto& list = static_cast<eventcenter::List<A...>&>(*it->second).callbacks;
        for (auto r = list.rbegin(); r != list.rend(); ++r)
            if (*r == callBack) {
                list.erase(std::next(r).base());
                break;
            }
        if (list.empty()) table.erase(it);
    }
    template <class E, class C, class... A>
    static void RemoveListener(E eventType, C* object, void (C::*method)(A...)) {
        RemoveListener(eventType, CallBack<A...>(object, method));
    }
    template <class E, class... A> static void RemoveListener(E eventType, void (*function)(A...)) {
        RemoveListener(eventType, CallBack<A...>(function));
    }

    // Calls the callbacks registered when the broadcast begins; changes made by a callback apply to
    // later broadcasts. An exception from a callback ends the broadcast and reaches the caller.
    // Arguments must match the registered signature exactly: Broadcast<float>(key, 1.0) forces a type.
    template <class... A, class E, class... P> static void Broadcast(E eventType, P&&... args) {
        using List = std::conditional_t<sizeof...(A) == 0 && sizeof...(P) != 0,
                                        eventcenter::List<eventcenter::Arg<P>...>, eventcenter::List<A...>>;
        auto& table = Table();
        auto it = Find(KeyOf(eventType));
        if (it == table.end()) return;
        if (it->second->Signature() != typeid(List))
            throw EventCenterError("广播事件错误：事件" + EnumName(eventType) + "对应的委托有不同类型");
        auto snapshot = static_cast<List&>(*it->second).callbacks;
        // A callback may delete the object of a later one; that one is skipped (calling it does nothing).
        for (auto& cb : snapshot)
            cb(args...);
    }

    // Whether `eventType` has an entry, and how many callbacks it holds (0 when it has none).
    template <class E> static bool HasEntry(E eventType) { return Find(KeyOf(eventType)) != Table().end(); }
    template <class E> static std::size_t ListenerCount(E eventType) {
        auto it = Find(KeyOf(eventType));
        return it == Table().end() ? 0 : it->second->Count();
    }
    // Empties the whole table (tests, and a process restart of the launch).
    static void Clear() { Table().clear(); }

private:
    using TableType = std::map<eventcenter::Key, std::unique_ptr<eventcenter::ListBase>>;
    static TableType& Table();
    // The entry of `key` after dropping the callbacks whose object is gone; end() when there is none or
    // nothing was left in it.
    static TableType::iterator Find(const eventcenter::Key& key);
    static void LogInfo(const std::string& text);
    template <class E> static eventcenter::Key KeyOf(E e) {
        static_assert(std::is_enum_v<E>, "event keys are enumeration values");
        return {typeid(E), static_cast<long long>(e)};
    }
};
