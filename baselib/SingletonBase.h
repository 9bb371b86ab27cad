#pragma once

#include <atomic>
#include <mutex>

namespace baselib {

// Base of the base library's process-wide singletons. The instance is created on first use, under a
// lock, so GetInstance() may be called from any thread (the network clients run their own threads).
// The instance is never destroyed: no destructor runs at exit while other threads may still use it or
// after the libraries it holds (OpenSSL) have shut down.
template <typename T> class SingletonBase {
public:
    static T& GetInstance() {
        T* instance = _instance.load(std::memory_order_acquire);
        if (instance == nullptr) {
            std::lock_guard<std::mutex> lock(syslock);
            instance = _instance.load(std::memory_order_relaxed);
            if (instance == nullptr) {
                instance = new T();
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
    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex syslock;
};

} // namespace baselib
