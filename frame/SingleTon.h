#pragma once
// Base of the app's and the framework's singletons: one slot per type, filled on first read with a
// default-constructed T. SetInstance replaces the slot; SetInstance(nullptr) makes the next read build a
// fresh object. Each slot enrols with SingletonRegistry on first use, so SingletonRegistry::ResetAll
// empties every one of them (tests start from a clean state this way). No lock: only the main thread
// uses these.
#include "frame/SingletonRegistry.h"

#include <memory>

template <class T> class SingleTon {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static void SetInstance(std::unique_ptr<T> instance) { Slot() = std::move(instance); }
    static bool HasInstance() { return Slot() != nullptr; }

protected:
    SingleTon() = default;
    ~SingleTon() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        static const bool enrolled = SingletonRegistry::Enrol(&Release);
        (void)enrolled;
        return instance;
    }
    // Moves the instance out first, so that its destructor sees an empty slot (and may build a new one).
    static bool Release() {
        std::unique_ptr<T> old = std::move(Slot());
        return old != nullptr;
    }
};
