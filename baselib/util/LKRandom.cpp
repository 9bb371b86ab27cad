#include "baselib/util/LKRandom.h"

namespace baselib {

void LKRandom::Init() {
    mIndex = 0;
    mMT[0] = mSeed;
    for (uint32_t i = 1; i < MAX_SEED_NUM; ++i)
        mMT[i] = 1812433253u * (mMT[i - 1] ^ (mMT[i - 1] >> 30)) + i;
}

void LKRandom::Regenerate() {
    // In place and in order: words from index 227 on read partners that this pass already replaced.
    constexpr uint32_t n = MAX_SEED_NUM, m = 397;
    auto step = [this](uint32_t i, uint32_t next, uint32_t far) {
        const uint32_t y = (mMT[i] & 0x80000000u) | (mMT[next] & 0x7FFFFFFEu);
        mMT[i] = mMT[far] ^ (y >> 1) ^ ((mMT[next] & 1u) ? 0x9908B0DFu : 0u);
    };
    uint32_t i = 0;
    for (; i < n - m; ++i)
        step(i, i + 1, i + m);
    for (; i < n - 1; ++i)
        step(i, i + 1, i + m - n);
    step(n - 1, 0, m - 1);
}

uint32_t LKRandom::Next(int maxValue) {
    const uint32_t r = Random();
    if (maxValue <= 0) return r;
    return r % static_cast<uint32_t>(maxValue);
}

uint32_t LKRandom::Next(uint32_t minValue, uint32_t maxValue) {
    // Equal bounds draw nothing from the sequence.
    if (minValue == maxValue) return minValue;
    const uint32_t r = Random();
    const uint32_t lo = minValue < maxValue ? minValue : maxValue;
    const uint32_t hi = minValue < maxValue ? maxValue : minValue;
    const uint32_t span = hi - lo + 1;
    return lo + (span == 0 ? r : r % span);
}

} // namespace baselib
