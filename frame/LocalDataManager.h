#pragma once
// The app's local data: the global data file (app-wide settings and progress, read once at launch,
// changed in memory and written only by SyncGlobleData and DelGlobleKey) and one record file per saved
// record, written at once when saved. Paths are relative to the private data folder; a path without a
// dot after its first character gets the save files' extension (fomatUrl). Main thread only.
#include "frame/SingleTon.h"
#include "frame/TypeName.h"
#include "platform/storage/SaveStore.h"

#include <optional>
#include <string>
#include <vector>

// Base of the saved records.
class LocalData {
public:
    virtual ~LocalData() = default;
    int SaveNameID = 0;
};

class LocalDataManager : public SingleTon<LocalDataManager> {
public:
    static constexpr int GlobleDataMarker = 111;

    bool isInit = false;
    std::string globleDataPath = "GlobleData/GlobleData";

    // Opens the global data file (writing the marker when it is missing), then reads it and each listed
    // file into memory. Called once by the language data's init at launch.
    void init(const std::vector<std::string>& paths = {});

    template <class T> T ReadGlobleData(const std::string& key, T defaultV) {
        return Store().Load<T>(key, fomatUrl(globleDataPath), std::move(defaultV));
    }
    // In memory only: lost if the process ends before the next SyncGlobleData.
    template <class T> void SaveGlobleData(const std::string& key, const T& v) {
        Store().Save<T>(key, v, fomatUrl(globleDataPath));
    }
    bool HasGlobleKey(const std::string& key) { return Store().KeyExists(key, fomatUrl(globleDataPath)); }
    // Writes the in-memory global data to its file; false (logged by the store) when the write failed.
    bool SyncGlobleData();
    // Removes a key and writes the file at once.
    void DelGlobleKey(const std::string& key);

    // Puts `data` under its record name (by default its class name, "AvatarDressData") into the cached
    // record file; saveDataToFile also writes it, false (logged by the store) when the write failed.
    template <class T>
    void SaveData(const T& data, const std::string& pathName, const std::string& recordName) {
        Store().Save<T>(recordName, data, fomatUrl(pathName));
    }
    template <class T> void SaveData(const T& data, const std::string& pathName) {
        SaveData(data, pathName, TypeNameOf<T>());
    }
    template <class T>
    bool saveDataToFile(const T& data, const std::string& pathName, const std::string& recordName) {
        SaveData(data, pathName, recordName);
        return Store().Store(fomatUrl(pathName));
    }
    template <class T> bool saveDataToFile(const T& data, const std::string& pathName) {
        return saveDataToFile(data, pathName, TypeNameOf<T>());
    }
    // The value under `key` in the record file (read from storage into memory on first use), or
    // `defaultV` (a default T when none is given) when the file or the key is absent.
    template <class T>
    T ReadData(const std::string& key, const std::string& pathName, std::optional<T> defaultV = {}) {
        LogRead(fomatUrl(pathName));
        return Store().Load<T>(key, fomatUrl(pathName), defaultV ? std::move(*defaultV) : T{});
    }
    void DelData(const std::string& path);
    void DelKey(const std::string& key, const std::string& filePath);
    bool FileExists(const std::string& path);

    // The older one-record-per-file pair: SaveData111 writes `data` to "<pathName><SaveNameID>.data" in
    // the private data folder (true, or false after logging "Write:" and the reason); ReadData11 reads
    // the record back from the file `pathName`, or gives nothing on any failure. Nothing in the app
    // uses them; a name that leaves the data folder is refused like any other bad name.
    template <class T> bool SaveData111(const T& data, const std::string& pathName) {
        const std::string file = pathName + std::to_string(data.SaveNameID) + ".data";
        try {
            SaveStore files(Store().BaseFolder());
            files.Save<T>(TypeNameOf<T>(), data, file);
            if (files.Store(file)) return true;
            LogWriteError("cannot write " + file);
        } catch (const std::exception& e) {
            LogWriteError(e.what());
        }
        return false;
    }
    template <class T> std::optional<T> ReadData11(const std::string& pathName) {
        try {
            SaveStore files(Store().BaseFolder());
            T value{};
            if (files.LoadInto<T>(TypeNameOf<T>(), pathName, value)) return value;
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }

    // `url` unchanged when it has a "." after its first character, else with the save files' extension.
    static std::string fomatUrl(const std::string& url);

    // The store the manager works on (the process-wide one unless a test sets another).
    SaveStore& Store();
    void SetStore(SaveStore* store) { store_ = store; }

private:
    static void LogRead(const std::string& path);
    static void LogWriteError(const std::string& why);
    SaveStore* store_ = nullptr;
};
