// The lunar tool's input: lines of dates, converted both ways.
#include "baselib/util/LunarJson.h"

#include <string_view>

// Splits the input at newlines and converts each line with the flag off and on, dropping the
// results.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The <= gives empty input one pass with an empty line; "a\n" yields "a" and then "".
    for (std::size_t at = 0; at <= input.size();) {
        const std::size_t end = std::min(input.find('\n', at), input.size());
        const std::string_view line = input.substr(at, end - at);
        static_cast<void>(baselib::LunarLineToJson(line, false));
        static_cast<void>(baselib::LunarLineToJson(line, true));
        at = end + 1;
    }
    return 0;
}
