/*
 * Formats numbers as short texts by dividing them down step by step and appending the sign of the
 * last step taken. BytesString uses fixed units of 1024, while BriefNumber takes its powers of ten
 * and signs from the caller. Pow is a separate helper that neither of them uses.
 */
#include "baselib/util/NumberFormatter.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace baselib {

const char* const NumberFormatter::unitArray[6] = {"B", "KB", "MB", "GB", "TB", "PB"};

namespace {

// Three significant digits, as the general format with precision 3 writes them (1.46, 977, 0.999).
std::string General3(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3G", v);
    return buf;
}

} // namespace

std::string NumberFormatter::BytesString(double num) {
    int u = 0;
    // The factor is 1/1024. 1000000 becomes 976.5625 after one step, which is below 1000, so the
    // text is "977KB".
    while (num >= 1000 && u < 5) {
        num *= 0.0009765625;
        ++u;
    }
    std::string text;
    // Reached only in the last unit, where the loop stops dividing. The clamp keeps the cast
    // within int range, since a larger double would make it undefined.
    if (num > 1000) {
        const double clamped = num >= 2147483647.0 ? 2147483647.0 : num;
        text = std::to_string(static_cast<int>(clamped));
    } else {
        text = General3(num);
    }
    return text + unitArray[u];
}

std::string NumberFormatter::BriefNumber(double num, const std::vector<int>& divitionPosition,
                                         const std::vector<std::string>& divitionSign, int integerCount,
                                         int decimalPointCount) {
    if (decimalPointCount < 0 || integerCount < 1 || divitionPosition.size() != divitionSign.size() ||
        divitionPosition.empty())
        return {};
    double value = num;
    int step = divitionPosition[0];
    size_t units = 0;
    for (size_t i = 0;; ++i) {
        const double divisor = std::pow(10.0, step);
        if (value < divisor) break;
        // With positions 3 and 6, two decimals and integerCount 1, 1234567 goes to 1234.567 and
        // then 1.234567, giving "1.23" and the second sign. With integerCount 2 the second
        // quotient has one digit, so the result stays "1234.57" with the first sign.
        const double quotient = value / divisor;
        const double rounded = std::nearbyint(quotient); // the default rounding mode: halves to even
        char digits[64];
        std::snprintf(digits, sizeof digits, "%.0f", rounded);
        if (static_cast<int>(std::char_traits<char>::length(digits)) < integerCount) break;
        value = quotient;
        units = i + 1;
        if (i + 1 == divitionPosition.size()) break;
        // Positions are cumulative but value is already divided, so only the difference to the
        // next position remains.
        step = divitionPosition[i + 1] - divitionPosition[i];
    }
    const int decimals = decimalPointCount > 30 ? 30 : decimalPointCount;
    // Large enough for the longest double: 309 integer digits, a point, 30 decimals and a minus
    // sign.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    // Zeros are stripped only behind a decimal point; otherwise 100 would shrink to 1.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (units >= 1) text += divitionSign[units - 1];
    return text;
}

double NumberFormatter::Pow(double baseNum, int exponent) {
    if (baseNum < 0 || exponent < 0) return 0;
    double result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= baseNum;
        // Further multiplications cannot change infinity or zero here, so a huge exponent ends
        // early.
        if (std::isinf(result) || result == 0) break;
    }
    return result;
}

} // namespace baselib
