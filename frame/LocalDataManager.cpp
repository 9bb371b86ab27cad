/*
 * Maps the app's data calls onto a SaveStore, completing each path with fomatUrl first. Values
 * change in the store's memory, and a separate Store call writes the file.
 */
#include "frame/LocalDataManager.h"

#include "platform/core/Log.h"

SaveStore& LocalDataManager::Store() {
    return store_ ? *store_ : SaveStore::Default();
}

std::string LocalDataManager::fomatUrl(const std::string& url) {
    // The search starts at index 1, so ".hidden" still gets the extension. A dot in a folder name
    // counts too: "a.b/c" stays unchanged.
    if (url.find('.', 1) != std::string::npos) return url;
    return url + std::string(SaveStore::Extension());
}

void LocalDataManager::init(const std::vector<std::string>& paths) {
    const std::string global = fomatUrl(globleDataPath);
    auto& store = Store();
    // A missing file or key reads as 0, not 111, so the marker is written then; later launches
    // find it and skip the write.
    if (store.Load<int>("globleDataId", global, 0) != GlobleDataMarker) {
        store.Save<int>("globleDataId", GlobleDataMarker, global);
        store.Store(global);
    }
    store.CacheFile(global);
    for (const auto& p : paths)
        store.CacheFile(fomatUrl(p));
    isInit = true;
}

bool LocalDataManager::SyncGlobleData() {
    return Store().Store(fomatUrl(globleDataPath));
}

void LocalDataManager::DelGlobleKey(const std::string& key) {
    const std::string global = fomatUrl(globleDataPath);
    Store().DeleteKey(key, global);
    // Writes the whole file, so other global values not yet synced are saved as well.
    Store().Store(global);
}

void LocalDataManager::DelData(const std::string& path) {
    Store().DeleteFile(fomatUrl(path));
}

void LocalDataManager::DelKey(const std::string& key, const std::string& filePath) {
    const std::string file = fomatUrl(filePath);
    Store().DeleteKey(key, file);
    Store().Store(file);
}

bool LocalDataManager::FileExists(const std::string& path) {
    return Store().FileExists(fomatUrl(path));
}

void LocalDataManager::LogRead(const std::string& path) {
    Log::Info("read:" + path);
}

void LocalDataManager::LogWriteError(const std::string& why) {
    Log::Error("Write:" + why);
}
