/*
 * Fills C++ fields from one JSON object, with strict checks of the value's kind. Each Read looks
 * its key up through Value, returns early when the key is absent, and otherwise checks the value
 * before assigning it. Wrong turns a mismatch into an exception, so a field that fails keeps its
 * previous value, though fields read earlier stay changed.
 */
#include "frame/JsonBase.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::json;

// The result points into the object and is valid only while that object lives unchanged. A key
// holding JSON null is still found, so the Read methods reject it instead of treating it as
// absent.
const json* Value(const void* object, const char* key) {
    const auto& o = *static_cast<const json*>(object);
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

[[noreturn]] void Wrong(const char* key, const char* want, const json& v) {
    // A number is shown as it stands (2.5, 4294967297), anything else by its kind.
    throw JsonFieldError(std::string("field \"") + key + "\" should be " + want + " but is " +
                         (v.is_number() ? v.dump() : std::string(v.type_name())));
}

// An integer that an int field can hold (the parser keeps every integer in 64 bits).
bool IsInt(const json& v) {
    // Unsigned values go first because is_number_integer also accepts them, and a huge one would
    // turn negative when read as int64. 4294967297 is refused here; a plain cast to int could make
    // it 1.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

template <class T, class Check>
void ReadList(const void* object, const char* key, std::vector<T>& out, const char* want, Check ok) {
    const json* v = Value(object, key);
    if (!v) return;
    if (!v->is_array()) Wrong(key, want, *v);
    // Collected aside so that [1, 2, "x"] throws without touching `out`. A valid list replaces the
    // old contents, and an empty one clears them.
    std::vector<T> values;
    for (const auto& e : *v) {
        if (!ok(e)) Wrong(key, want, *v);
        values.push_back(e.template get<T>());
    }
    out = std::move(values);
}
} // namespace

void JsonFields::Read(const char* key, int& out) const {
    const json* v = Value(object_, key);
    if (!v) return;
    if (!IsInt(*v)) Wrong(key, "an integer", *v);
    out = v->get<int>();
}

void JsonFields::Read(const char* key, float& out) const {
    const json* v = Value(object_, key);
    if (!v) return;
    // Integers pass too: 3 is read as 3.0.
    if (!v->is_number()) Wrong(key, "a number", *v);
    out = v->get<float>();
}

void JsonFields::Read(const char* key, bool& out) const {
    const json* v = Value(object_, key);
    if (!v) return;
    // Integers count as flags, 0 being false and any other true; 1.0 is a floating-point number
    // and fails.
    if (v->is_boolean())
        out = v->get<bool>();
    else if (v->is_number_integer())
        out = v->get<std::int64_t>() != 0;
    else
        Wrong(key, "a boolean", *v);
}

void JsonFields::Read(const char* key, std::string& out) const {
    const json* v = Value(object_, key);
    if (!v) return;
    if (!v->is_string()) Wrong(key, "a string", *v);
    out = v->get<std::string>();
}

void JsonFields::Read(const char* key, std::vector<int>& out) const {
    ReadList(object_, key, out, "a list of integers", IsInt);
}
void JsonFields::Read(const char* key, std::vector<float>& out) const {
    ReadList(object_, key, out, "a list of numbers", [](const json& e) { return e.is_number(); });
}
void JsonFields::Read(const char* key, std::vector<std::string>& out) const {
    ReadList(object_, key, out, "a list of strings", [](const json& e) { return e.is_string(); });
}

bool JsonFields::Has(const char* key) const {
    return Value(object_, key) != nullptr;
}
