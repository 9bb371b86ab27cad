// The JSON side of SaveWriter, SaveReader and the built-in codecs that need it.
#include "platform/storage/SaveCodec.h"
#include "platform/storage/SaveValueJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <unordered_map>

using Json = nlohmann::ordered_json;

// ---- SaveWriter

SaveWriter::SaveWriter() : impl_(std::make_unique<Impl>()) {}
SaveWriter::~SaveWriter() = default;
SaveWriter::SaveWriter(SaveWriter&&) noexcept = default;
SaveWriter& SaveWriter::operator=(SaveWriter&&) noexcept = default;

// Picks where the next value lands. With no container open that is the root, which takes a single
// value. An array grows by a null placeholder that the caller overwrites. An object uses up the
// name left by WriteName, so a second value without a new name throws.
Json& SaveWriter::Impl::Slot() {
    if (stack.empty()) {
        if (rootSet) throw std::logic_error("SaveWriter: a second value was written at the top level");
        rootSet = true;
        return root;
    }
    Json& top = *stack.back();
    if (top.is_array()) {
        top.push_back(nullptr);
        return top.back();
    }
    if (!hasName) throw std::logic_error("SaveWriter: a property value was written without WriteName");
    hasName = false;
    // A name already in the object finds its existing entry, so writing "x" twice keeps the first
    // position and the last value.
    return top[pendingName];
}

void SaveWriter::WriteInt(std::int64_t v) {
    impl_->Slot() = v;
}
void SaveWriter::WriteUInt(std::uint64_t v) {
    impl_->Slot() = v;
}
void SaveWriter::WriteFloat(double v) {
    // Slot changes the writer's state, so it is called once and its reference reused. A second
    // call would append another array element, or throw in an object because the name is already
    // spent.
    Json& slot = impl_->Slot();
    if (std::isnan(v))
        slot = "NaN";
    else if (std::isinf(v))
        slot = v > 0 ? "Infinity" : "-Infinity";
    else
        slot = v;
}
void SaveWriter::WriteBool(bool v) {
    impl_->Slot() = v;
}
void SaveWriter::WriteString(std::string_view v) {
    impl_->Slot() = std::string(v);
}
void SaveWriter::WriteNull() {
    impl_->Slot() = nullptr;
}
void SaveWriter::BeginObject() {
    Json& slot = impl_->Slot();
    slot = Json::object();
    // Pointers on the stack stay valid although a container may move its children when it grows:
    // only the innermost open container grows, and none of its children are on the stack.
    impl_->stack.push_back(&slot);
}
void SaveWriter::BeginArray() {
    Json& slot = impl_->Slot();
    slot = Json::array();
    impl_->stack.push_back(&slot);
}
void SaveWriter::EndObject() {
    if (impl_->stack.empty() || !impl_->stack.back()->is_object())
        throw std::logic_error("SaveWriter: EndObject without BeginObject");
    impl_->stack.pop_back();
    // Drops a name that never got a value. WriteName("a") followed by EndObject leaves no "a"
    // behind, and the name cannot leak into the enclosing object.
    impl_->hasName = false;
}
void SaveWriter::EndArray() {
    if (impl_->stack.empty() || !impl_->stack.back()->is_array())
        throw std::logic_error("SaveWriter: EndArray without BeginArray");
    impl_->stack.pop_back();
}
void SaveWriter::WriteName(std::string_view name) {
    if (impl_->stack.empty() || !impl_->stack.back()->is_object())
        throw std::logic_error("SaveWriter: WriteName outside an object");
    impl_->pendingName = std::string(name);
    impl_->hasName = true;
}

// ---- SaveReader

struct SaveReader::Impl {
    // One level of the walk through the document. The bottom frame holds the value being read and
    // has no container; each Begin call adds a frame, and the matching End call removes it.
    struct Frame {
        const Json* container = nullptr; // nullptr for the root frame
        Json::const_iterator it{}, end{};
        const Json* current = nullptr;
        std::string name; // property name or element index of current, for messages
        std::size_t index = 0;
    };
    std::vector<Frame> frames;
    std::string context;

    // Reading does not advance, so the same value can be tested with IsNull and then read. It
    // fails right after a Begin call and once the members have run out, as current is null in both
    // cases.
    const Json& Current(const SaveReader& r) const {
        const Frame& f = frames.back();
        if (!f.current) r.Fail("no value selected (call NextProperty or NextElement first)");
        return *f.current;
    }
    // Steps into an object or a list; its members are then visited one at a time.
    void Enter(const Json& container) {
        // The new frame starts with no current value, so a NextProperty or NextElement call must
        // come before the first read.
        Frame f;
        f.container = &container;
        f.it = container.cbegin();
        f.end = container.cend();
        frames.push_back(f);
    }
    // Joins the names of the selected members from the outside in. Property "items", its third
    // element and that element's "x" give "items.[2].x". The root frame and frames with nothing
    // selected add nothing.
    std::string Where() const {
        std::string path;
        for (const Frame& f : frames)
            if (f.container && f.current) path += (path.empty() ? "" : ".") + f.name;
        return path;
    }
};

namespace {
const char* KindName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "text";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number with a fraction";
    default:
        return "an unknown value";
    }
}
} // namespace

// The value must point to an ordered_json, since the cast cannot check it. Only the pointer is
// kept, so the document has to outlive the reader and stay unchanged while it is read.
SaveReader::SaveReader(const void* value, std::string context) : impl_(std::make_unique<Impl>()) {
    impl_->context = std::move(context);
    Impl::Frame root;
    root.current = static_cast<const Json*>(value);
    impl_->frames.push_back(root);
}
SaveReader::~SaveReader() = default;
SaveReader::SaveReader(SaveReader&&) noexcept = default;
SaveReader& SaveReader::operator=(SaveReader&&) noexcept = default;

// Always throws, which is why the Read methods have no return after calling it. The message reads
// "context, at items.[2]: ...", without the "at" part when no member is selected.
void SaveReader::Fail(const std::string& message) const {
    std::string where = impl_->Where();
    throw SaveFormatError(impl_->context + (where.empty() ? "" : ", at " + where) + ": " + message);
}

std::int64_t SaveReader::ReadInt() {
    const Json& j = impl_->Current(*this);
    // is_number_integer is also true for unsigned numbers, so those are excluded here and
    // range-checked below: 9223372036854775807 passes and 9223372036854775808 fails. A number
    // stored as a float, such as 3.0, is refused.
    if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<std::int64_t>();
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail("number " + std::to_string(u) + " is out of range");
        return static_cast<std::int64_t>(u);
    }
    Fail(std::string("expected an integer, found ") + KindName(j));
}
std::uint64_t SaveReader::ReadUInt() {
    const Json& j = impl_->Current(*this);
    if (j.is_number_unsigned()) return j.get<std::uint64_t>();
    if (j.is_number_integer()) Fail("negative number " + j.dump() + " where a positive one was expected");
    Fail(std::string("expected an integer, found ") + KindName(j));
}
double SaveReader::ReadFloat() {
    const Json& j = impl_->Current(*this);
    // Integers are accepted too, so a hand-written 1 works where 1.0 is meant. The three strings
    // below are the spellings WriteFloat produces, and they are matched exactly, including case.
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Fail(std::string("expected a number, found ") + KindName(j));
}
bool SaveReader::ReadBool() {
    const Json& j = impl_->Current(*this);
    if (j.is_boolean()) return j.get<bool>();
    Fail(std::string("expected a bool, found ") + KindName(j));
}
std::string SaveReader::ReadString() {
    const Json& j = impl_->Current(*this);
    if (j.is_string()) return j.get<std::string>();
    Fail(std::string("expected text, found ") + KindName(j));
}
bool SaveReader::IsNull() const {
    return impl_->Current(*this).is_null();
}

void SaveReader::BeginObject() {
    const Json& j = impl_->Current(*this);
    if (!j.is_object()) Fail(std::string("expected an object, found ") + KindName(j));
    impl_->Enter(j);
}
bool SaveReader::NextProperty(std::string& name) {
    Impl::Frame& f = impl_->frames.back();
    if (!f.container || !f.container->is_object()) Fail("NextProperty outside an object");
    if (f.it == f.end) {
        // Clearing current makes a read after the last property fail instead of returning the last
        // value again. Another call just returns false once more.
        f.current = nullptr;
        return false;
    }
    name = f.it.key();
    f.name = name;
    // Points at the element itself and not at the iterator, so stepping the iterator on the next
    // line leaves the selected value in place.
    f.current = &f.it.value();
    ++f.it;
    return true;
}
void SaveReader::EndObject() {
    // The size test comes first because the root frame has no container to look at, and it also
    // keeps that frame from being popped. Leaving before the last property is allowed; the rest is
    // skipped.
    if (impl_->frames.size() < 2 || !impl_->frames.back().container->is_object())
        Fail("EndObject without BeginObject");
    impl_->frames.pop_back();
}
void SaveReader::BeginArray() {
    const Json& j = impl_->Current(*this);
    if (!j.is_array()) Fail(std::string("expected a list, found ") + KindName(j));
    impl_->Enter(j);
}
bool SaveReader::NextElement() {
    Impl::Frame& f = impl_->frames.back();
    if (!f.container || !f.container->is_array()) Fail("NextElement outside a list");
    if (f.it == f.end) {
        f.current = nullptr;
        return false;
    }
    // The index counts from 0, so the first element appears as "[0]" in messages.
    f.name = std::to_string(f.index++);
    f.name.insert(f.name.begin(), '[');
    f.name += ']';
    f.current = &*f.it;
    ++f.it;
    return true;
}
void SaveReader::EndArray() {
    if (impl_->frames.size() < 2 || !impl_->frames.back().container->is_array())
        Fail("EndArray without BeginArray");
    impl_->frames.pop_back();
}

// ---- SaveTypes

namespace {
std::mutex g_typesMutex;
// Built on first use, so a registration made while other files' globals are being constructed
// still finds a ready map. Callers hold g_typesMutex while they use the returned reference.
std::unordered_map<std::type_index, std::unique_ptr<SaveTypes::Entry>>& Types() {
    static std::unordered_map<std::type_index, std::unique_ptr<SaveTypes::Entry>> types;
    return types;
}
} // namespace

// Returns null for an unregistered type. The entry is used after the lock is released: being held
// by unique_ptr, it keeps its address when the map grows, but the pointer ends with a Remove or a
// new Add for the same type.
const SaveTypes::Entry* SaveTypes::Lookup(std::type_index type) {
    std::lock_guard lock(g_typesMutex);
    auto& types = Types();
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second.get();
}
void SaveTypes::Add(std::type_index type, Entry entry) {
    std::lock_guard lock(g_typesMutex);
    Types()[type] = std::make_unique<Entry>(std::move(entry));
}
void SaveTypes::Remove(std::type_index type) {
    std::lock_guard lock(g_typesMutex);
    Types().erase(type);
}

// ---- Built-in codecs of the platform's value types

void SaveCodec<Color>::Write(SaveWriter& w, const Color& c) {
    // Eight digits and the terminating zero. Red 255, green 128, blue 0, alpha 255 gives
    // "FF8000FF".
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    w.WriteString(text);
}
void SaveCodec<Color>::ReadInto(SaveReader& r, Color& c) {
    std::string text = r.ReadString();
    unsigned v[4];
    // isxdigit is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    auto hex = [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; };
    // Checked before the conversion because stoul itself accepts signs and leading blanks and
    // throws its own exception types. Lower-case digits pass as well.
    bool ok = text.size() == 8 && std::all_of(text.begin(), text.end(), hex);
    for (int i = 0; ok && i < 4; ++i)
        v[i] = static_cast<unsigned>(std::stoul(text.substr(i * 2, 2), nullptr, 16));
    if (!ok) r.Fail("colour \"" + text + "\" is not eight hexadecimal digits RRGGBBAA");
    // Assigned only after the checks, so a malformed text leaves the caller's colour untouched.
    c = Color{static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
              static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3])};
}

namespace {
// Matches properties by name, so their order in the file does not matter. Unknown names are
// skipped, and a missing one leaves that field of v as it was. names[i] belongs to fields[i], and
// the shared N makes arrays of different lengths a compile error.
template <class V, std::size_t N>
void ReadFloats(SaveReader& r, V& v, const char* const (&names)[N], float V::*const (&fields)[N]) {
    r.BeginObject();
    for (std::string name; r.NextProperty(name);)
        for (std::size_t i = 0; i < N; ++i)
            if (name == names[i]) v.*fields[i] = r.Read<float>();
    r.EndObject();
}
} // namespace

void SaveCodec<Vector2>::Write(SaveWriter& w, const Vector2& v) {
    w.BeginObject();
    w.WriteProperty("x", v.x);
    w.WriteProperty("y", v.y);
    w.EndObject();
}
void SaveCodec<Vector2>::ReadInto(SaveReader& r, Vector2& v) {
    // These names must match the ones Write uses. A mismatch raises no error, because ReadFloats
    // ignores names it does not know and the field would keep its old value.
    static const char* const names[] = {"x", "y"};
    static float Vector2::*const fields[] = {&Vector2::x, &Vector2::y};
    ReadFloats(r, v, names, fields);
}
void SaveCodec<Vector3>::Write(SaveWriter& w, const Vector3& v) {
    w.BeginObject();
    w.WriteProperty("x", v.x);
    w.WriteProperty("y", v.y);
    w.WriteProperty("z", v.z);
    w.EndObject();
}
void SaveCodec<Vector3>::ReadInto(SaveReader& r, Vector3& v) {
    static const char* const names[] = {"x", "y", "z"};
    static float Vector3::*const fields[] = {&Vector3::x, &Vector3::y, &Vector3::z};
    ReadFloats(r, v, names, fields);
}
void SaveCodec<Vector4>::Write(SaveWriter& w, const Vector4& v) {
    w.BeginObject();
    w.WriteProperty("x", v.x);
    w.WriteProperty("y", v.y);
    w.WriteProperty("z", v.z);
    w.WriteProperty("w", v.w);
    w.EndObject();
}
void SaveCodec<Vector4>::ReadInto(SaveReader& r, Vector4& v) {
    static const char* const names[] = {"x", "y", "z", "w"};
    static float Vector4::*const fields[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
    ReadFloats(r, v, names, fields);
}
