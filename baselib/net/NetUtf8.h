#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace baselib::netdetail {

// Sets `out` to the UTF-8 text of `n` received bytes; each ill-formed sequence (its maximal
// subpart) becomes U+FFFD, as a standard UTF-8 decoder would read it.
void AssignUtf8(std::string& out, const std::uint8_t* p, std::size_t n);

} // namespace baselib::netdetail
