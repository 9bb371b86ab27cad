#pragma once
// A map that enumerates in insertion order (a table enumerates in the order of its file's rows; the
// first row of a category, the order of tabs and swatches depend on it). Lookup is by hash.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V> class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    bool Contains(const K& key) const { return index_.count(key) > 0; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    V& at(const K& key) {
        if (V* v = Find(key)) return *v;
        throw std::out_of_range("key not found");
    }
    const V& at(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("key not found");
    }
    // Adds a new key at the end; false (nothing changes) when the key is already there.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, std::move(value));
        return true;
    }
    // Sets a key's value, adding it at the end when new.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        Add(key, V{});
        return items_.back().second;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t i = it->second;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        index_.erase(it);
        for (auto& [k, idx] : index_)
            if (idx > i) --idx;
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const value_type& front() const { return items_.front(); }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t> index_;
};
