/*
 * Caches save files in memory and moves whole files between that cache and the disk. Names are
 * resolved against the base folder and looked up by their relative path; Cached loads a file on
 * first use and settles whether it is usable, absent, corrupt or blocked. Changes are made in
 * memory and mark the entry dirty. Store clears the mark only after a successful write, so a
 * failed one stays pending for the next Sync.
 */
#include "platform/storage/SaveStore.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveValueJson.h"

#include <map>
#include <set>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kTypeKey = "__type";
constexpr const char* kValueKey = "value";
} // namespace

struct SaveStore::CachedFile {
    fs::path path;
    Json data = Json::object();
    bool dirty = false;
    // On the disk or saved into: reading an absent file caches it empty without making it exist.
    bool present = false;
    // The file on the disk could not be read or moved aside: never write over it.
    std::string blocked;
};

struct SaveStore::Impl {
    fs::path base;
    // A std::map keeps its nodes in place, so a CachedFile reference stays valid while other files
    // are added.
    std::map<std::string, CachedFile> files; // keyed by the normalised relative name
};

SaveStore::SaveStore(fs::path baseFolder) : impl_(std::make_unique<Impl>()) {
    impl_->base = std::move(baseFolder);
}
SaveStore::~SaveStore() = default;

SaveStore& SaveStore::Default() {
    static SaveStore store(AppFolders::DataFolder());
    return store;
}

const fs::path& SaveStore::BaseFolder() const {
    return impl_->base;
}

void SaveStore::SetBaseFolder(fs::path folder) {
    for (auto& [name, f] : impl_->files)
        if (f.dirty)
            Log::Warning("save file " + f.path.string() + " had unstored changes when the folder moved");
    impl_->files.clear();
    impl_->base = std::move(folder);
}

SaveStore::CachedFile& SaveStore::Cached(std::string_view file) {
    fs::path path = AtomicFile::Resolve(impl_->base, file);
    // The key is the path relative to the base, with forward slashes on every platform. The other
    // methods that look in the cache build it the same way and must keep matching this.
    std::string key = path.lexically_relative(impl_->base).generic_string();
    auto it = impl_->files.find(key);
    if (it != impl_->files.end()) return it->second;

    CachedFile cached;
    cached.path = path;
    std::optional<std::string> text;
    try {
        text = AtomicFile::Read(path);
    } catch (const StorageError& e) {
        // An unreadable file may still hold good data, so the entry is cached empty but blocked,
        // and Store refuses to replace it.
        cached.blocked = e.what();
        Log::Error(std::string("save file unreadable, using an empty file and leaving it untouched: ") +
                   e.what());
    }
    if (text) {
        std::string problem;
        Json doc;
        // Values are copied and written level by level on the call stack: the guard refuses deep nesting.
        if (JsonGuard::Parse(*text, doc, &problem)) problem = SaveFileShapeProblem(doc);
        if (problem.empty()) {
            cached.data = std::move(doc);
            cached.present = true;
        } else {
            // Moving the bad file frees its name for a new one. If that fails the bad file is
            // still in place, so the entry is blocked just as an unreadable one is.
            fs::path aside = AtomicFile::MoveAside(path);
            if (aside.empty()) {
                cached.blocked = "corrupt file could not be moved aside";
                Log::Error("save file " + path.string() + " is corrupt (" + problem +
                           ") and could not be moved aside; reading it as empty and not writing over it");
            } else {
                Log::Error("save file " + path.string() + " is corrupt (" + problem + "); kept as " +
                           aside.string() + ", reading it as empty");
            }
        }
    }
    return impl_->files.emplace(std::move(key), std::move(cached)).first->second;
}

void SaveStore::Put(std::string_view key, std::string_view file, std::string typeName, SaveWriter value) {
    CachedFile& f = Cached(file);
    Json entry = Json::object();
    entry[kTypeKey] = std::move(typeName);
    entry[kValueKey] = std::move(value.impl().root);
    // Replaces an entry with the same key in place and adds a new key at the end, which is the
    // order GetKeys returns.
    f.data[std::string(key)] = std::move(entry);
    f.dirty = true;
    f.present = true;
}

std::optional<SaveReader> SaveStore::Open(std::string_view key, std::string_view file) {
    CachedFile& f = Cached(file);
    auto it = f.data.find(std::string(key));
    if (it == f.data.end()) return std::nullopt;
    // The reader holds a pointer into the cached JSON. It has to be used up before this file gets
    // another Put or DeleteKey, or the cache is cleared, since ordered_json keeps its members in a
    // vector that may move them.
    return SaveReader(&(*it)[kValueKey], f.path.string() + ": key \"" + std::string(key) + "\"");
}

void SaveStore::ReportUnreadable(const SaveFormatError& e) {
    Log::Error(std::string("cannot read saved value, using the default: ") + e.what());
}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
    return Cached(file).data.contains(std::string(key));
}

std::string SaveStore::TypeOf(std::string_view key, std::string_view file) {
    CachedFile& f = Cached(file);
    auto it = f.data.find(std::string(key));
    return it == f.data.end() ? std::string() : (*it)[kTypeKey].get<std::string>();
}

std::vector<std::string> SaveStore::GetKeys(std::string_view file) {
    const Json& data = Cached(file).data;
    std::vector<std::string> keys;
    for (auto it = data.begin(); it != data.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file) {
    CachedFile& f = Cached(file);
    // Removing an absent key does not mark the entry, so Sync does not rewrite the file for
    // nothing.
    if (f.data.erase(std::string(key)) > 0) f.dirty = true;
}

bool SaveStore::FileExists(std::string_view file) {
    fs::path path = AtomicFile::Resolve(impl_->base, file);
    auto it = impl_->files.find(path.lexically_relative(impl_->base).generic_string());
    // A cached entry answers before the disk: one saved into but not yet stored exists, one cached
    // as absent does not.
    if (it != impl_->files.end()) return it->second.present;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool SaveStore::DeleteFile(std::string_view file) {
    fs::path path = AtomicFile::Resolve(impl_->base, file);
    // The cache entry goes first, so pending changes are dropped even when the disk part below
    // returns false.
    impl_->files.erase(path.lexically_relative(impl_->base).generic_string());
    std::error_code ec;
    // std::filesystem::remove would also delete an empty folder, hence this test.
    if (fs::is_directory(path, ec)) {
        Log::Error("not deleting " + path.string() + ": it is a folder, not a save file");
        return false;
    }
    fs::remove(path, ec);
    if (ec) {
        Log::Error("cannot delete save file " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> SaveStore::GetFiles(std::string_view folder) {
    fs::path dir = folder.empty() ? impl_->base : AtomicFile::Resolve(impl_->base, folder);
    // The set sorts the names and merges a file that is both on the disk and in the cache.
    std::set<std::string> names;
    std::error_code ec;
    // A folder that does not exist sets ec at construction, so the loop is skipped and only cached
    // files are listed.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(".") || AtomicFile::IsHousekeepingName(name)) continue;
        std::error_code typeEc;
        if (it->is_regular_file(typeEc)) names.insert(name);
    }
    for (const auto& [key, f] : impl_->files)
        if (f.present && f.path.parent_path() == dir.lexically_normal())
            names.insert(f.path.filename().string());
    return {names.begin(), names.end()};
}

std::optional<fs::file_time_type> SaveStore::LastWriteTime(std::string_view file) {
    std::error_code ec;
    auto t = fs::last_write_time(AtomicFile::Resolve(impl_->base, file), ec);
    if (ec) return std::nullopt;
    return t;
}

void SaveStore::CacheFile(std::string_view file) {
    Cached(file);
}

bool SaveStore::IsCached(std::string_view file) const {
    fs::path path = AtomicFile::Resolve(impl_->base, file);
    return impl_->files.contains(path.lexically_relative(impl_->base).generic_string());
}

bool SaveStore::Store(std::string_view file) {
    fs::path path = AtomicFile::Resolve(impl_->base, file);
    auto it = impl_->files.find(path.lexically_relative(impl_->base).generic_string());
    // Nothing usable was loaded and nothing was saved under this name, so there is no content to
    // write and no empty file is created.
    if (it == impl_->files.end() || !it->second.present) return true;
    CachedFile& f = it->second;
    if (!f.blocked.empty()) {
        Log::Error("not writing save file " + f.path.string() + " over a file that could not be read (" +
                   f.blocked + ")");
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(f.path, SaveFileText(f.data), &error)) {
        Log::Error(error);
        return false;
    }
    f.dirty = false;
    return true;
}

bool SaveStore::Sync() {
    bool ok = true;
    // Store stands left of && so that one failing file does not keep the rest from being written.
    // It only looks entries up, which keeps this iteration valid.
    for (auto& [key, f] : impl_->files)
        if (f.dirty) ok = Store(key) && ok;
    return ok;
}

void SaveStore::ClearCache() {
    impl_->files.clear();
}
