/*
 * Chooses at compile time how a value becomes save-file calls, with a run-time registry that is
 * asked first for class types. SaveWriter::Write and SaveReader::ReadInto, defined at the end, use
 * the registered functions or else the SaveCodec specialisation of the type. Containers hand their
 * elements back to the writer and reader, so nested types pass through the same choice. Code that
 * calls these templates needs this header for their bodies. Writing and reading must agree on the
 * shape, since the reader follows the same begin and end calls as the writer.
 */
#pragma once
// How each C++ type is written to and read from a save file, and the registry where the app adds its
// own record types:
//     SaveTypes::Register<AvatarVec2>("AvatarVec2",
//         [](SaveWriter& w, const AvatarVec2& v) { w.WriteProperty("x", v.x); w.WriteProperty("y", v.y); },
//         [](SaveReader& r, AvatarVec2& v) { ... NextProperty / Read ... });
// A registered writer and reader take precedence over the built-in handling of the type. Built in:
// bool, integers, floating point, std::string, enumerations (as their number), Color ("RRGGBBAA"),
// Vector2/3/4, std::vector, std::list and std::map (integer, enumeration or string keys) of any of these.
#include "platform/core/Math.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"
#include "platform/storage/StorageError.h"

#include <charconv>
#include <concepts>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

class SaveTypes {
public:
    // The functions take untyped pointers so that entries of all types share one table. The
    // pointer must refer to an object of the type the entry was registered under.
    struct Entry {
        std::string name;
        std::function<void(SaveWriter&, const void*)> write;
        std::function<void(SaveReader&, void*)> readInto;
    };

    // Registers (or replaces) the writer and reader of T; both see the inside of T's object.
    template <class T>
    static void Register(std::string name, std::function<void(SaveWriter&, const T&)> write,
                         std::function<void(SaveReader&, T&)> readInto) {
        // The wrappers cast back to the same T whose typeid is the key, and the callers below look
        // up by the typeid of the object they pass, so the casts match.
        Add(typeid(T), Entry{std::move(name),
                             [write = std::move(write)](SaveWriter& w, const void* v) {
                                 write(w, *static_cast<const T*>(v));
                             },
                             [readInto = std::move(readInto)](SaveReader& r, void* v) {
                                 readInto(r, *static_cast<T*>(v));
                             }});
    }
    template <class T> static void Unregister() { Remove(typeid(T)); }
    static const Entry* Lookup(std::type_index type);

private:
    static void Add(std::type_index type, Entry entry);
    static void Remove(std::type_index type);
};

namespace save_detail {
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsList : std::false_type {};
template <class E, class A> struct IsList<std::list<E, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// bool counts as integral in C++ and is taken out here, which also keeps it from being a map key.
// Character types remain and are saved as numbers.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
// std::underlying_type is valid for enumerations alone, so the choice is made by specialisation:
// ParseKey can name the number type of any non-string key.
template <class T> struct NumberOf { using type = T; };
template <class T>
requires std::is_enum_v<T>
struct NumberOf<T> {
    using type = std::underlying_type_t<T>;
};
template <class K>
concept MapKey = Integer<K> || std::is_enum_v<K> || std::same_as<K, std::string>;
} // namespace save_detail

// The primary template serves the types that only the app knows: they must be registered.
template <class T> struct SaveCodec {
    // A pointer or other non-class type without a codec stops the build. An unregistered class
    // compiles and throws StorageError when it is first saved or read.
    static_assert(std::is_class_v<T>,
                  "this type cannot be saved: register a class type or use a built-in one");
    static const SaveTypes::Entry& Entry() {
        const SaveTypes::Entry* e = SaveTypes::Lookup(typeid(T));
        if (!e)
            throw StorageError(std::string("no save writer or reader registered for type ") +
                               typeid(T).name());
        return *e;
    }
    static std::string TypeName() { return Entry().name; }
    static void Write(SaveWriter& w, const T& v) {
        // Looked up before BeginObject, so a missing registration throws before an object has been
        // opened in the output.
        const auto& e = Entry();
        w.BeginObject();
        e.write(w, &v);
        w.EndObject();
    }
    static void ReadInto(SaveReader& r, T& v) {
        const auto& e = Entry();
        r.BeginObject();
        e.readInto(r, &v);
        r.EndObject();
    }
};

template <> struct SaveCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static void Write(SaveWriter& w, bool v) { w.WriteBool(v); }
    static void ReadInto(SaveReader& r, bool& v) { v = r.ReadBool(); }
};

template <save_detail::Integer T> struct SaveCodec<T> {
    // A 16-bit signed type is "int", but unsigned 32-bit is "long", as 4294967295 does not fit a
    // signed 32-bit int.
    static std::string TypeName() { return std::is_signed_v<T> && sizeof(T) <= 4 ? "int" : "long"; }
    static void Write(SaveWriter& w, T v) {
        if constexpr (std::is_signed_v<T>)
            w.WriteInt(v);
        else
            w.WriteUInt(v);
    }
    static void ReadInto(SaveReader& r, T& v) {
        if constexpr (std::is_signed_v<T>) {
            std::int64_t x = r.ReadInt();
            // For a signed 8-bit T a stored 200 is above 127 and is reported; the cast alone would
            // turn it into -56.
            if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max())
                r.Fail("number " + std::to_string(x) + " is out of range");
            v = static_cast<T>(x);
        } else {
            std::uint64_t x = r.ReadUInt();
            if (x > std::numeric_limits<T>::max()) r.Fail("number " + std::to_string(x) + " is out of range");
            v = static_cast<T>(x);
        }
    }
};

template <std::floating_point T> struct SaveCodec<T> {
    static std::string TypeName() { return sizeof(T) <= 4 ? "float" : "double"; }
    // Widening a float to double is exact, so one writer call serves both types.
    static void Write(SaveWriter& w, T v) { w.WriteFloat(static_cast<double>(v)); }
    static void ReadInto(SaveReader& r, T& v) { v = static_cast<T>(r.ReadFloat()); }
};

template <> struct SaveCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static void Write(SaveWriter& w, const std::string& v) { w.WriteString(v); }
    static void ReadInto(SaveReader& r, std::string& v) { v = r.ReadString(); }
};

template <class T>
requires std::is_enum_v<T>
struct SaveCodec<T> {
    using U = std::underlying_type_t<T>;
    static std::string TypeName() { return "enum"; }
    static void Write(SaveWriter& w, T v) { SaveCodec<U>::Write(w, static_cast<U>(v)); }
    static void ReadInto(SaveReader& r, T& v) {
        U u{};
        // The underlying type's codec checks the range of the number, not whether an enumerator
        // has it, so callers may receive a value without a name. Renumbering enumerators changes
        // what existing saves mean.
        SaveCodec<U>::ReadInto(r, u);
        v = static_cast<T>(u);
    }
};

template <> struct SaveCodec<Color> {
    static std::string TypeName() { return "Color"; }
    static void Write(SaveWriter& w, const Color& c);
    static void ReadInto(SaveReader& r, Color& c);
};

template <> struct SaveCodec<Vector2> {
    static std::string TypeName() { return "Vector2"; }
    static void Write(SaveWriter& w, const Vector2& v);
    static void ReadInto(SaveReader& r, Vector2& v);
};
template <> struct SaveCodec<Vector3> {
    static std::string TypeName() { return "Vector3"; }
    static void Write(SaveWriter& w, const Vector3& v);
    static void ReadInto(SaveReader& r, Vector3& v);
};
template <> struct SaveCodec<Vector4> {
    static std::string TypeName() { return "Vector4"; }
    static void Write(SaveWriter& w, const Vector4& v);
    static void ReadInto(SaveReader& r, Vector4& v);
};

template <class C>
requires(save_detail::IsVector<C>::value || save_detail::IsList<C>::value) struct SaveCodec<C> {
    using E = typename C::value_type;
    // Vectors and lists share this name and the array form: a vector or a list of int is
    // "List<int>".
    static std::string TypeName() { return "List<" + SaveCodec<E>::TypeName() + ">"; }
    static void Write(SaveWriter& w, const C& v) {
        w.BeginArray();
        // Going through Write and not the element's codec lets a registered writer for E take
        // precedence.
        for (const E& e : v)
            w.Write<E>(e);
        w.EndArray();
    }
    static void ReadInto(SaveReader& r, C& v) {
        // Elements are collected aside and moved in at the end: the old content is replaced, not
        // added to, and an exception part-way leaves v as it was.
        C out;
        r.BeginArray();
        while (r.NextElement())
            out.push_back(r.Read<E>());
        r.EndArray();
        v = std::move(out);
    }
};

// std::vector<bool> hands out proxies; it gets its own loop.
template <> struct SaveCodec<std::vector<bool>> {
    static std::string TypeName() { return "List<bool>"; }
    static void Write(SaveWriter& w, const std::vector<bool>& v) {
        w.BeginArray();
        for (bool e : v)
            w.WriteBool(e);
        w.EndArray();
    }
    static void ReadInto(SaveReader& r, std::vector<bool>& v) {
        std::vector<bool> out;
        r.BeginArray();
        while (r.NextElement())
            out.push_back(r.ReadBool());
        r.EndArray();
        v = std::move(out);
    }
};

// Maps are objects whose property names are the keys: decimal text for integer and enumeration keys.
template <class M>
requires save_detail::IsMap<M>::value && save_detail::MapKey<typename M::key_type>
struct SaveCodec<M> {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static std::string TypeName() {
        return "Dictionary<" + SaveCodec<K>::TypeName() + "," + SaveCodec<V>::TypeName() + ">";
    }
    static std::string KeyText(const K& k) {
        if constexpr (std::same_as<K, std::string>)
            return k;
        else if constexpr (std::is_enum_v<K>)
            return std::to_string(static_cast<std::underlying_type_t<K>>(k));
        else
            return std::to_string(k);
    }
    static K ParseKey(SaveReader& r, const std::string& text) {
        if constexpr (std::same_as<K, std::string>) {
            return text;
        } else {
            using N = typename save_detail::NumberOf<K>::type;
            N n{};
            // from_chars stops at the first character that does not belong to the number, so the
            // end has to be checked: "12x" would otherwise load as 12. It also reports overflow,
            // such as "300" for an unsigned 8-bit key.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc() || end != text.data() + text.size() || text.empty())
                r.Fail("map key \"" + text + "\" is not a number");
            return static_cast<K>(n);
        }
    }
    static void Write(SaveWriter& w, const M& m) {
        // Properties follow the map's own order; with the default comparison, integer key 2 comes
        // before 10, although as text "10" sorts first.
        w.BeginObject();
        for (const auto& [k, v] : m)
            w.WriteProperty(KeyText(k), v);
        w.EndObject();
    }
    static void ReadInto(SaveReader& r, M& m) {
        M out;
        r.BeginObject();
        for (std::string name; r.NextProperty(name);) {
            K key = ParseKey(r, name);
            // When two names give the same key, as "1" and "01" do for integers, the later value
            // wins.
            out.insert_or_assign(std::move(key), r.Read<V>());
        }
        r.EndObject();
        m = std::move(out);
    }
};

namespace save_detail {
// String literals and C strings are saved as text.
template <class T>
inline constexpr bool IsCString = std::is_pointer_v<std::decay_t<T>>&&
    std::is_same_v<std::remove_cv_t<std::remove_pointer_t<std::decay_t<T>>>, char>;
} // namespace save_detail

// Asks the registry before the codec, in the same order as Write, so the name belongs to the form
// that is written.
template <class T> std::string SaveTypeName() {
    if constexpr (save_detail::IsCString<T>) {
        return "string";
    } else {
        if constexpr (std::is_class_v<T>)
            if (const SaveTypes::Entry* e = SaveTypes::Lookup(typeid(T))) return e->name;
        return SaveCodec<T>::TypeName();
    }
}

template <class T> void SaveWriter::Write(const T& value) {
    // A literal such as "hello" arrives as char[6], which has no codec, so text is recognised
    // first. Numbers and enumerations skip the registry and go straight to their codec.
    if constexpr (save_detail::IsCString<T>) {
        WriteString(value);
        return;
    } else if constexpr (std::is_class_v<T>) {
        if (const SaveTypes::Entry* e = SaveTypes::Lookup(typeid(T))) {
            BeginObject();
            e->write(*this, &value);
            EndObject();
            return;
        }
    }
    // The condition is repeated because the return above does not stop the compiler from
    // instantiating this call; for a char array SaveCodec would then fail its static_assert.
    if constexpr (!save_detail::IsCString<T>) SaveCodec<T>::Write(*this, value);
}

template <class T> void SaveReader::ReadInto(T& value) {
    if constexpr (std::is_class_v<T>) {
        if (const SaveTypes::Entry* e = SaveTypes::Lookup(typeid(T))) {
            BeginObject();
            // The reader works on the object as passed in, so members it does not set keep their
            // earlier values. Callers of ReadInto can thus supply defaults beforehand.
            e->readInto(*this, &value);
            EndObject();
            return;
        }
    }
    SaveCodec<T>::ReadInto(*this, value);
}

template <class T> T SaveReader::Read() {
    // T must be default-constructible; the braces make plain numbers start at zero instead of
    // undefined.
    T value{};
    ReadInto(value);
    return value;
}
