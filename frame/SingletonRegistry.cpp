#include "frame/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace {
// A function-local static: singletons enrol from other files' static initialisers and first uses.
std::vector<SingletonRegistry::Reset>& Resets() {
    static std::vector<SingletonRegistry::Reset> resets;
    return resets;
}
} // namespace

bool SingletonRegistry::Enrol(Reset reset) {
    auto& resets = Resets();
    if (reset && std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
    return true;
}

void SingletonRegistry::ResetAll() {
    constexpr int kMaxPasses = 4;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool released = false;
        // By index: a destructor may enrol a singleton used for the first time.
        for (std::size_t i = Resets().size(); i-- > 0;)
            released = Resets()[i]() || released;
        if (!released) return;
    }
}
