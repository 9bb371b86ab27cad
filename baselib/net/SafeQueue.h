#pragma once

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace baselib {

// Lock-free ring queue for exactly one producer thread and one consumer thread. A queue of `size`
// slots holds at most `size` - 1 items. Push writes only the tail and Pop/PopAll only the head;
// each publishes its slot with a release store that the other side reads with acquire, so an item
// is fully written before the consumer can see it and fully taken before the producer reuses it.
// Callers that have more than one thread on a side must serialise that side themselves.
template <typename T> class SafeQueue {
public:
    explicit SafeQueue(int size)
        : _Size(size < 2 ? 2 : size), _ObjectArray(static_cast<std::size_t>(_Size)) {}

    SafeQueue(const SafeQueue&) = delete;
    SafeQueue& operator=(const SafeQueue&) = delete;

    // Producer side. Moves from `obj` only when it returns true; false when the queue is full.
    bool Push(T&& obj) {
        const int tail = _Tail.load(std::memory_order_relaxed);
        const int next = Next(tail);
        if (next == _Head.load(std::memory_order_acquire)) return false;
        _ObjectArray[static_cast<std::size_t>(tail)] = std::move(obj);
        _Tail.store(next, std::memory_order_release);
        return true;
    }

    // Consumer side. False (and `obj` untouched) when the queue is empty.
    bool Pop(T& obj) {
        const int head = _Head.load(std::memory_order_relaxed);
        if (head == _Tail.load(std::memory_order_acquire)) return false;
        obj = std::move(_ObjectArray[static_cast<std::size_t>(head)]);
        _Head.store(Next(head), std::memory_order_release);
        return true;
    }

    // Consumer side: every item in queue order; false and an empty `objs` when there is none.
    bool PopAll(std::vector<T>& objs) {
        objs.clear();
        T item{};
        while (Pop(item))
            objs.push_back(std::move(item));
        return !objs.empty();
    }

    // A snapshot; exact only when neither side is running.
    int Count() const {
        const int n = _Tail.load(std::memory_order_acquire) - _Head.load(std::memory_order_acquire);
        return n < 0 ? n + _Size : n;
    }

    int Size() const { return _Size; }

private:
    int Next(int index) const { return index + 1 == _Size ? 0 : index + 1; }

    // Apart, so the producer's and the consumer's stores do not contend for one cache line.
    alignas(64) std::atomic<int> _Head{0};
    alignas(64) std::atomic<int> _Tail{0};
    const int _Size;
    std::vector<T> _ObjectArray;
};

} // namespace baselib
