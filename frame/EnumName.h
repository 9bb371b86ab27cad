#pragma once
// Member names of the system's enumerations, from one mechanism: declare an enumeration with
// ZD_ENUM(Name, Underlying, A = 0, B = 1, ...) and EnumName(Name::A) gives "A". The names come from the
// declaration text itself, so they cannot drift from the values. An enumeration declared without the
// macro still works with EnumName: it gives the number as text.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace enumnames {
struct Entry {
    std::int64_t value;
    std::string name;
};
// Parses "A = 0, B, C = 7" (explicit values are integer literals; a member without one follows the
// previous member) into entries. Throws std::invalid_argument on an initializer it cannot read, so a
// bad declaration fails loudly on first use.
std::vector<Entry> Parse(std::string_view declaration);

template <class E, class = void> struct HasTable : std::false_type {};
template <class E>
struct HasTable<E, std::void_t<decltype(ZdEnumTable(std::declval<E>()))>> : std::true_type {};
} // namespace enumnames

// The member name of `value`, or its number as text when the enumeration has no name table or no
// member has that value.
template <class E> std::string EnumName(E value) {
    static_assert(std::is_enum_v<E>);
    const auto number = static_cast<std::int64_t>(value);
    if constexpr (enumnames::HasTable<E>::value) {
        for (const auto& e : ZdEnumTable(value))
            if (e.value == number) return e.name;
    }
    return std::to_string(number);
}

// The name of the enumeration type itself ("FrameEventType"), or "enum" when declared without ZD_ENUM.
template <class E> std::string_view EnumTypeName() {
    if constexpr (requires { ZdEnumTypeName(E{}); })
        return ZdEnumTypeName(E{});
    else
        return "enum";
}

#define ZD_ENUM(Name, Underlying, ...)                                                                       \
    enum class Name : Underlying { __VA_ARGS__ };                                                            \
    inline const std::vector<::enumnames::Entry>& ZdEnumTable(Name) {                                        \
        static const std::vector<::enumnames::Entry> table = ::enumnames::Parse(#__VA_ARGS__);               \
        return table;                                                                                        \
    }                                                                                                        \
    constexpr std::string_view ZdEnumTypeName(Name) {                                                        \
        return #Name;                                                                                        \
    }
