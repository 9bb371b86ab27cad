#pragma once
// The readable (demangled) name of a C++ type: "LanguageJsonObject", "std::vector<int>". Used in log
// lines and error messages that name a class.
#include <string>
#include <typeinfo>

std::string DemangledName(const std::type_info& type);

template <class T> std::string TypeNameOf() {
    return DemangledName(typeid(T));
}
