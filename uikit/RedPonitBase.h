#pragma once
// One node of the red-dot (notification badge) tree. A node counts the inserted paths that pass
// through it and that end at it; only a node some path ends at can be addressed. Its badge count is
// what was added at it and below it. Children keep their insertion order, and so do the callbacks,
// each stored under a caller-chosen key; an empty callback keeps its key and stays silent.
// Children are shared so that a walk over a path keeps its nodes alive while callbacks run, even if a
// callback deletes them from the tree.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RedPonitBase {
public:
    using CallBack = std::function<void(int)>;

    std::string name;
    int passCount = 0;
    int endCount = 0;
    int redPointCount = 0;
    std::vector<std::pair<std::string, std::shared_ptr<RedPonitBase>>> children;
    std::vector<std::pair<std::string, CallBack>> updateCallBack;

    // The child under `segment`, or nullptr.
    const std::shared_ptr<RedPonitBase>* Child(const std::string& segment) const {
        for (auto& c : children)
            if (c.first == segment) return &c.second;
        return nullptr;
    }
    // Takes the child under `segment` out of the children (nothing when there is none).
    void RemoveChild(const std::string& segment) {
        for (auto it = children.begin(); it != children.end(); ++it)
            if (it->first == segment) {
                children.erase(it);
                return;
            }
    }
    // Stores `callBack` under `key`, in place of an earlier one under the same key.
    void SetCallBack(const std::string& key, CallBack callBack) {
        for (auto& c : updateCallBack)
            if (c.first == key) {
                c.second = std::move(callBack);
                return;
            }
        updateCallBack.emplace_back(key, std::move(callBack));
    }
    // The sum of the children's badge counts.
    int ChildrenCount() const {
        int sum = 0;
        for (auto& c : children)
            sum += c.second->redPointCount;
        return sum;
    }
};
