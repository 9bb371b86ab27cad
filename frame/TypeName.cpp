/*
 * Asks the C++ ABI library to demangle a type's name and falls back to the raw name on failure.
 */
#include "frame/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(type.name());
}
