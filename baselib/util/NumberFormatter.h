#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baselib {

// Short texts for numbers: unit-sign abbreviation and byte sizes.
class NumberFormatter {
public:
    static const char* const unitArray[6]; // "B", "KB", "MB", "GB", "TB", "PB"

    // Divides num by the powers of ten of divitionPosition (cumulative, for example 3, 6, 9) while the
    // quotient keeps at least integerCount digits, and appends the matching sign of divitionSign.
    // Returns empty text for a negative decimalPointCount, an integerCount below 1, arrays of different
    // lengths or no positions at all.
    static std::string BriefNumber(double num, const std::vector<int>& divitionPosition,
                                   const std::vector<std::string>& divitionSign, int integerCount,
                                   int decimalPointCount);
    // 999 -> "999B", 1500 -> "1.46KB", 1023 -> "0.999KB" (the unit steps up from 1000, divides by 1024).
    static std::string ToBytesString(int num) { return BytesString(static_cast<double>(num)); }
    static std::string ToBytesString(int64_t num) { return BytesString(static_cast<double>(num)); }
    static std::string ToBytesString(unsigned int num) { return BytesString(static_cast<double>(num)); }
    static std::string ToBytesString(uint64_t num) { return BytesString(static_cast<double>(num)); }
    // baseNum multiplied by itself exponent times; 0 for a negative base or exponent.
    static double Pow(double baseNum, int exponent);

private:
    static std::string BytesString(double num);
};

} // namespace baselib
