#pragma once

#include <array>
#include <cstdint>

namespace baselib {

// A deterministic 32-bit Mersenne Twister. It differs from the reference MT19937 only in when the first
// regeneration happens: the first 624 outputs after seeding are the tempered seeding words themselves.
// Peers that replay a sequence from a seed rely on this exact order. Not thread-safe.
class LKRandom {
public:
    static constexpr uint32_t MAX_SEED_NUM = 624;
    static constexpr uint32_t BATTLE_RANDOM_MAX = 10000;

    explicit LKRandom(uint32_t randSeed) : mSeed(randSeed) { Init(); }

    uint32_t seed() const { return mSeed; }
    // Reseeds: the sequence starts over.
    void seed(uint32_t value) {
        mSeed = value;
        Init();
    }

    uint32_t Random() {
        if (mIndex >= MAX_SEED_NUM) {
            Regenerate();
            mIndex = 0;
        }
        uint32_t y = mMT[mIndex++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }
    uint32_t Next() { return Random(); }
    // r mod maxValue; 0 or a negative maxValue gives r itself.
    uint32_t Next(int maxValue);
    // A value between the two bounds, both included, given in either order.
    uint32_t Next(uint32_t minValue, uint32_t maxValue);
    // 0 ... 10000 inclusive.
    uint32_t NextPercent() { return Random() % (BATTLE_RANDOM_MAX + 1); }

private:
    void Init();
    void Regenerate();

    std::array<uint32_t, MAX_SEED_NUM> mMT{};
    uint32_t mIndex = 0;
    uint32_t mSeed = 0;
};

} // namespace baselib
