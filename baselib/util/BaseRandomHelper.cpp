/*
 * Seeds each new Mersenne Twister from four random_device values mixed by a seed_seq.
 */
#include "baselib/util/BaseRandomHelper.h"

namespace baselib {

std::mt19937 BaseRandomHelper::CreateRandom() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    return std::mt19937(seq);
}

} // namespace baselib
