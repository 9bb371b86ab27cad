#pragma once
// The save files of the app: each file maps keys to typed values and is self-describing JSON
//     { "roleID": { "__type": "int", "value": 3 }, ... }
// Files are named relative to a base folder (the private data folder by default) and kept in memory
// once read or written; changes reach the disk only on Store(file) or Sync(), which write atomically.
// A file that cannot be understood is moved aside ("<name>.corrupt-<time>"), logged, and read as empty.
// Main thread only.
#include "platform/storage/SaveCodec.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveStore {
public:
    explicit SaveStore(std::filesystem::path baseFolder);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The process-wide store over AppFolders::DataFolder() (read when first used).
    static SaveStore& Default();
    // The extension callers append to names without one (the store itself adds nothing).
    static constexpr std::string_view Extension() { return ".json"; }

    const std::filesystem::path& BaseFolder() const;
    // Moves the store to another folder; cached content is dropped (unstored changes are logged).
    void SetBaseFolder(std::filesystem::path folder);

    // Every file name below is relative to the base folder; an absolute name or one with a ".."
    // component throws StorageError. I/O failures are logged and reported through the results.

    // Puts value under key in the cached file (read from the disk first, so its other keys are kept).
    template <class T> void Save(std::string_view key, const T& value, std::string_view file) {
        SaveWriter w;
        w.Write(value);
        Put(key, file, SaveTypeName<T>(), std::move(w));
    }
    // The value under key, or defaultValue when the file or the key is absent. A stored value of another
    // shape is logged with the file and the key and gives defaultValue; the file is left as it is.
    template <class T> T Load(std::string_view key, std::string_view file, T defaultValue) {
        if (auto r = Open(key, file)) {
            try {
                return r->template Read<T>();
            } catch (const SaveFormatError& e) {
                ReportUnreadable(e);
            }
        }
        return defaultValue;
    }
    // Reads the stored value into an existing object (fields absent from the file keep their values).
    // False when absent or unreadable (logged).
    template <class T> bool LoadInto(std::string_view key, std::string_view file, T& value) {
        if (auto r = Open(key, file)) {
            T copy = value;
            try {
                r->ReadInto(copy);
                value = std::move(copy);
                return true;
            } catch (const SaveFormatError& e) {
                ReportUnreadable(e);
            }
        }
        return false;
    }

    bool KeyExists(std::string_view key, std::string_view file);
    // The stored type name of key ("int", "List<int>", "AvatarDressData"...), empty when absent.
    std::string TypeOf(std::string_view key, std::string_view file);
    // Keys in stored order.
    std::vector<std::string> GetKeys(std::string_view file);
    // Removes the key from the cached file; Store writes the change.
    void DeleteKey(std::string_view key, std::string_view file);

    // True when the file is cached or on the disk.
    bool FileExists(std::string_view file);
    // Removes the file from the cache and the disk; false if it could not be removed.
    bool DeleteFile(std::string_view file);
    // Names of the save files directly in folder (relative to the base; "" is the base itself), sorted,
    // with files only cached and not yet stored included. Temporaries and moved-aside files are skipped.
    std::vector<std::string> GetFiles(std::string_view folder);
    // Last write time of the stored file, if it is on the disk.
    std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view file);

    // Reads the file into the cache (a no-op when cached).
    void CacheFile(std::string_view file);
    bool IsCached(std::string_view file) const;
    // Writes the cached file to the disk atomically. True when written or when there is nothing to write.
    bool Store(std::string_view file);
    // Stores every cached file with unstored changes; true when all were written.
    bool Sync();
    // Forgets cached content without writing it.
    void ClearCache();

private:
    struct Impl;
    struct CachedFile;
    CachedFile& Cached(std::string_view file);
    void Put(std::string_view key, std::string_view file, std::string typeName, SaveWriter value);
    std::optional<SaveReader> Open(std::string_view key, std::string_view file);
    static void ReportUnreadable(const SaveFormatError& e);
    std::unique_ptr<Impl> impl_;
};
