#pragma once

#include "baselib/CErrCode.h"

#include <concepts>
#include <cstdint>

namespace baselib {

// Bit tests on the integer kinds byte, short, int, long and their unsigned forms. nBit counts from 0, the
// least significant bit; a position outside the width of the kind is never a bit of the value.
class BitHelper {
public:
    template <std::integral T> static bool BitCheck(T data, int nBit) {
        if (!InRange<T>(nBit)) return false;
        return (static_cast<std::make_unsigned_t<T>>(data) >> nBit) & 1u;
    }

    // Sets the bit and returns 0; an out-of-range nBit returns ERR_BASE_BIT_PARAMETER_ERROR, data unchanged.
    template <std::integral T> static int BitSetN(T& data, int nBit) {
        if (!InRange<T>(nBit)) return CErrCode::ERR_BASE_BIT_PARAMETER_ERROR;
        using U = std::make_unsigned_t<T>;
        data = static_cast<T>(static_cast<U>(data) | static_cast<U>(U{1} << nBit));
        return CErrCode::ERR_CommonSuccess;
    }

    template <std::integral T> static int BitResetN(T& data, int nBit) {
        if (!InRange<T>(nBit)) return CErrCode::ERR_BASE_BIT_PARAMETER_ERROR;
        using U = std::make_unsigned_t<T>;
        data = static_cast<T>(static_cast<U>(data) & static_cast<U>(~static_cast<U>(U{1} << nBit)));
        return CErrCode::ERR_CommonSuccess;
    }

private:
    template <typename T> static constexpr bool InRange(int nBit) {
        return nBit >= 0 && nBit < static_cast<int>(sizeof(T) * 8);
    }
};

} // namespace baselib
