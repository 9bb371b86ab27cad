// Save files: one file of the save store, read key by key as every stored type, then changed and
// written back (the keys not touched must survive the rewrite).
#include "platform/core/Math.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/StorageError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <map>
#include <vector>

namespace {
template <class T> void LoadEvery(SaveStore& store, const std::vector<std::string>& keys) {
    for (const auto& key : keys)
        static_cast<void>(store.Load<T>(key, "f.json", T{}));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto& folder = fuzz::FreshFolder();
    fuzz::WriteFile(folder / "f.json", data, size);
    SaveStore store(folder);
    const std::vector<std::string> keys = store.GetKeys("f.json");
    for (const auto& key : keys)
        static_cast<void>(store.TypeOf(key, "f.json"));
    LoadEvery<bool>(store, keys);
    LoadEvery<int>(store, keys);
    LoadEvery<std::int64_t>(store, keys);
    LoadEvery<std::uint64_t>(store, keys);
    LoadEvery<float>(store, keys);
    LoadEvery<double>(store, keys);
    LoadEvery<std::string>(store, keys);
    LoadEvery<Color>(store, keys);
    LoadEvery<Vector2>(store, keys);
    LoadEvery<Vector3>(store, keys);
    LoadEvery<std::vector<int>>(store, keys);
    LoadEvery<std::vector<bool>>(store, keys);
    LoadEvery<std::vector<std::string>>(store, keys);
    LoadEvery<std::map<std::string, int>>(store, keys);
    LoadEvery<std::map<int, std::vector<float>>>(store, keys);
    store.Save<int>("fuzzAdded", 1, "f.json");
    store.Store("f.json");
    return 0;
}
