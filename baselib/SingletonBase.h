#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace baselib {

// Base of the base library's process-wide singletons. The instance is created
// on first use, under a lock, so GetInstance() may be called from any thread
// (the network clients run their own threads). The instance lives until the
// process ends.
template <typename T> class SingletonBase {
public:
    static T& GetInstance() {
        T* instance = _instance.load(std::memory_order_acquire);
        if (instance == nullptr) {
            std::lock_guard<std::mutex> lock(syslock);
            instance = _instance.load(std::memory_order_relaxed);
            if (instance == nullptr) {
                Holder() = std::unique_ptr<T>(new T());
                instance = Holder().get();
                _instance.store(instance, std::memory_order_release);
            }
        }
        return *instance;
    }

    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;

private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> holder;
        return holder;
    }

    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex syslock;
};

} // namespace baselib
