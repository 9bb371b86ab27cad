#pragma once
// A pool of recycled views: handed-out items live under m_trans, idle ones wait, hidden, under poolTf in a
// first-in first-out queue of at most m_maxCount + 1 items (a view given back beyond that is destroyed).
// T is the behaviour on each view; the pool holds handles, so a view destroyed elsewhere (a scene torn
// down) is simply skipped. The concrete pool decides how items are made and re-initialised.
// Main thread only.
#include "platform/scene/GameObject.h"

#include <deque>
#include <memory>
#include <string>

class Template;

template <class T> class BaseObjectPool {
public:
    static constexpr int m_defaultMaxCount = 100;

    explicit BaseObjectPool(std::string poolName) {
        m_maxCount = m_defaultMaxCount;
        Init(std::move(poolName));
    }
    virtual ~BaseObjectPool() = default;

    virtual void Init(std::string poolName) { m_poolName = std::move(poolName); }

    // Only the first parent given sticks (the first grid built), unless that one is gone.
    void setMtrans(GameObject* tf) {
        if (!m_trans.Get()) m_trans = Handle<GameObject>(tf);
    }
    GameObject* mTrans() const { return m_trans.Get(); }
    void setPoolTf(GameObject* tf) { poolTf = Handle<GameObject>(tf); }
    GameObject* PoolTf() const { return poolTf.Get(); }
    const std::shared_ptr<const Template>& prefab() const { return prefab_; }
    void setPrefab(std::shared_ptr<const Template> t) { prefab_ = std::move(t); }
    void maxCount(int value) { m_maxCount = value; }
    int MaxCount() const { return m_maxCount; }
    const std::string& PoolName() const { return m_poolName; }

    // The oldest idle item still alive, taken out of the queue; nullptr when none is left.
    T* TakeIdle() {
        while (!m_queue.empty()) {
            Handle<T> h = m_queue.front();
            m_queue.pop_front();
            if (T* t = h.Get()) return t;
        }
        return nullptr;
    }
    bool IsIdle(const T* item) const {
        for (const Handle<T>& h : m_queue)
            if (h.Get() == item) return true;
        return false;
    }
    void PushIdle(T* item) { m_queue.emplace_back(item); }
    std::size_t IdleCount() const { return m_queue.size(); }

    void Destroy() { m_queue.clear(); }

protected:
    std::deque<Handle<T>> m_queue;
    int m_maxCount = m_defaultMaxCount;
    std::shared_ptr<const Template> prefab_;
    Handle<GameObject> m_trans;
    std::string m_poolName;
    Handle<GameObject> poolTf;
};
