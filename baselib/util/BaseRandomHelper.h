#pragma once

#include <optional>
#include <random>
#include <vector>

namespace baselib {

// Throw-away random numbers for choices that need no replay.
class BaseRandomHelper {
public:
    // A new generator seeded from fresh random bits.
    static std::mt19937 CreateRandom();

    // An element drawn uniformly, or nothing for an absent or empty list.
    template <typename T> static std::optional<T> Choice(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return std::nullopt;
        auto rng = CreateRandom();
        std::uniform_int_distribution<size_t> pick(0, list->size() - 1);
        return (*list)[pick(rng)];
    }
};

} // namespace baselib
