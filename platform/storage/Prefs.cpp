/*
 * Loads the whole preferences file into memory, answers reads from that copy and writes the copy
 * back in full. The constructor checks each entry, so the getters can convert values without
 * testing them again. Setters and deletions change the copy, mark it dirty and end in Changed,
 * which calls Save unless saving is batched. When the file could neither be read nor moved aside,
 * a stored reason makes Save refuse, so the file on disk stays as it was.
 */
#include "platform/storage/Prefs.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageError.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
// Why a stored entry is not a typed int, float or string, or empty when it is one.
std::string EntryProblem(const Json& e) {
    // The order matters: indexing a const object by a key it does not hold is undefined, so each
    // key is tested first.
    if (!e.is_object() || !e.contains("type") || !e["type"].is_string() || !e.contains("value"))
        return "is not a {\"type\", \"value\"} entry";
    const std::string& type = e["type"].get_ref<const std::string&>();
    const Json& v = e["value"];
    // Read as a signed number, 18446744073709551615 would become -1 and pass the range test.
    if (type == "int") {
        // The parser keeps integers above the signed 64-bit range as unsigned: compare them as such.
        const bool fits =
            v.is_number_unsigned()
                ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                : v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        return fits ? std::string() : "holds no int in range (" + v.dump() + ")";
    }
    // JSON has no non-finite numbers, so the three names that SetFloat writes are accepted as
    // text. Whole numbers count as floats too.
    if (type == "float")
        return v.is_number() || (v.is_string() && (v == "NaN" || v == "Infinity" || v == "-Infinity"))
                   ? std::string()
                   : "holds no float (a " + std::string(v.type_name()) + ")";
    if (type == "string")
        return v.is_string() ? std::string() : "holds no string (a " + std::string(v.type_name()) + ")";
    return "has the unknown type \"" + type + "\"";
}
} // namespace

// Each member of data is an object whose value fits its type: loading filters with EntryProblem,
// and Put builds both parts together.
struct Prefs::Impl {
    fs::path path;
    Json data = Json::object();
    bool dirty = false;
    bool autoSave = true;
    // Why the file must not be written over; empty when it may be. Nothing clears it, so a refusal
    // lasts for the life of the object.
    std::string blocked;

    const Json* Find(std::string_view key, const char* type) const {
        auto it = data.find(std::string(key));
        if (it == data.end() || (*it)["type"] != type) return nullptr;
        return &(*it)["value"];
    }
    // Replaces the entry whole, so a key can change its type: SetInt on a float key leaves an int
    // entry.
    void Put(std::string_view key, const char* type, Json value) {
        Json e = Json::object();
        e["type"] = type;
        e["value"] = std::move(value);
        data[std::string(key)] = std::move(e);
        dirty = true;
    }
};

Prefs::Prefs(fs::path file) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(file);
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(impl_->path);
    } catch (const StorageError& e) {
        impl_->blocked = e.what();
        Log::Error(std::string("preferences unreadable, starting empty and leaving the file untouched: ") +
                   e.what());
    }
    if (!text) return;
    Json doc;
    std::string problem;
    if (JsonGuard::Parse(*text, doc, &problem) && !doc.is_object())
        problem = "the top level is not an object";
    if (!problem.empty()) {
        // dirty stays false here, so no new file appears until a change is saved.
        KeepAside(problem, "starting empty");
        return;
    }
    // Entries are checked one by one: a damaged one is dropped with its key named, the others are kept.
    bool dropped = false;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::string why = EntryProblem(it.value());
        if (why.empty()) {
            impl_->data[it.key()] = std::move(it.value());
        } else {
            Log::Error("preferences file " + impl_->path.string() + ": key \"" + it.key() + "\" " + why +
                       "; using the default");
            dropped = true;
        }
    }
    if (!dropped) return;
    // The original is kept whole beside the file, which then holds what could be understood.
    if (KeepAside("some keys were dropped", "keeping the other keys")) {
        // The entries were copied into data without Put, so dirty has to be set by hand or Save
        // would return at once. The rewrite comes after the move, as it would otherwise replace
        // the one complete copy of the original.
        impl_->dirty = true;
        Save();
    }
}

bool Prefs::KeepAside(const std::string& problem, const char* outcome) {
    fs::path aside = AtomicFile::MoveAside(impl_->path);
    if (aside.empty()) {
        impl_->blocked = "damaged file could not be moved aside";
        Log::Error("preferences file " + impl_->path.string() + " is corrupt (" + problem +
                   ") and could not be moved aside; " + outcome + " and not writing over it");
        return false;
    }
    Log::Error("preferences file " + impl_->path.string() + " is corrupt (" + problem + "); kept as " +
               aside.string() + ", " + outcome);
    return true;
}

// Defined where Impl is complete, as unique_ptr needs to delete it. It does not save: batched
// changes without a Save are lost.
Prefs::~Prefs() = default;

Prefs& Prefs::Shared() {
    static Prefs prefs(AppFolders::ConfigFolder() / "prefs.json");
    return prefs;
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    const Json* v = impl_->Find(key, "int");
    return v ? v->get<int>() : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const Json* v = impl_->Find(key, "float");
    if (!v) return defaultValue;
    // EntryProblem lets three texts through, so what is neither "NaN" nor "Infinity" here is
    // "-Infinity".
    if (v->is_string()) {
        if (*v == "NaN") return std::numeric_limits<float>::quiet_NaN();
        return *v == "Infinity" ? std::numeric_limits<float>::infinity()
                                : -std::numeric_limits<float>::infinity();
    }
    return v->get<float>();
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* v = impl_->Find(key, "string");
    return v ? v->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    impl_->Put(key, "int", value);
    Changed();
}

void Prefs::SetFloat(std::string_view key, float value) {
    Json v;
    // The JSON library writes a non-finite number as null, which the next load would drop as a
    // damaged entry.
    if (std::isnan(value))
        v = "NaN";
    else if (std::isinf(value))
        v = value > 0 ? "Infinity" : "-Infinity";
    else
        v = static_cast<double>(value);
    impl_->Put(key, "float", std::move(v));
    Changed();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    impl_->Put(key, "string", std::string(value));
    Changed();
}

// True whatever the entry's type, so a getter of another type can still return its default for
// this key.
bool Prefs::HasKey(std::string_view key) const {
    return impl_->data.contains(std::string(key));
}

void Prefs::DeleteKey(std::string_view key) {
    if (impl_->data.erase(std::string(key)) == 0) return;
    impl_->dirty = true;
    Changed();
}

void Prefs::DeleteAll() {
    impl_->data = Json::object();
    impl_->dirty = true;
    Changed();
}

bool Prefs::Save() {
    if (!impl_->dirty) return true;
    if (!impl_->blocked.empty()) {
        Log::Error("not writing preferences over " + impl_->path.string() + ", which could not be read (" +
                   impl_->blocked + ")");
        return false;
    }
    std::string error;
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw out of the setter.
    if (!AtomicFile::Write(impl_->path, impl_->data.dump(2, ' ', false, Json::error_handler_t::replace),
                           &error)) {
        Log::Error(error);
        // dirty stays set, so the next change or Save tries again with the full content.
        return false;
    }
    impl_->dirty = false;
    return true;
}

// Switching it back on writes nothing by itself; pending changes wait for the next change or Save.
void Prefs::SetAutoSave(bool autoSave) {
    impl_->autoSave = autoSave;
}
const fs::path& Prefs::FilePath() const {
    return impl_->path;
}

void Prefs::Changed() {
    if (impl_->autoSave) Save();
}
