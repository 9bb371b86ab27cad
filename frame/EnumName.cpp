/*
 * Turns the text of an enumeration declaration into value and name pairs. Parse cuts the text at
 * commas, trims each piece and keeps a running value for members without an initializer.
 */
#include "frame/EnumName.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace enumnames {
namespace {
std::string_view Trim(std::string_view s) {
    // The cast is needed because isspace is undefined for negative char values, such as UTF-8
    // bytes.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}
} // namespace

std::vector<Entry> Parse(std::string_view declaration) {
    std::vector<Entry> out;
    std::int64_t next = 0;
    while (!Trim(declaration).empty()) {
        const auto comma = declaration.find(',');
        std::string_view item = Trim(declaration.substr(0, comma));
        // The npos case needs its own branch: npos + 1 wraps to 0, which would keep the whole text
        // and loop forever.
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        if (item.empty()) continue; // a trailing comma
        std::string_view name = item;
        if (const auto eq = item.find('='); eq != std::string_view::npos) {
            name = Trim(item.substr(0, eq));
            std::string_view literal = Trim(item.substr(eq + 1));
            std::int64_t v = 0;
            const bool negative = !literal.empty() && literal.front() == '-';
            if (negative) literal.remove_prefix(1);
            auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), v);
            // from_chars stops at the first non-digit, so "0x10" ends after "0" and is refused, as
            // is an empty literal.
            if (ec != std::errc{} || end != literal.data() + literal.size())
                throw std::invalid_argument("enumeration member " + std::string(name) +
                                            " has an initializer that is not an integer literal");
            next = negative ? -v : v;
        }
        out.push_back({next, std::string(name)});
        ++next;
    }
    return out;
}
} // namespace enumnames
