// Saved works: a record file read as the save store reads a work for the gallery, then written back
// (what was read must be writable and read again the same way).
#include "dress/AvatarDressData.h"
#include "dress/AvatarDressDataSerializer.h"
#include "platform/storage/SaveStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    AvatarDressDataSerializer::Register();
    const auto& folder = fuzz::FreshFolder();
    fuzz::WriteFile(folder / "AvatarData_1.json", data, size);
    SaveStore store(folder);
    const AvatarDressData record = store.Load<AvatarDressData>("AvatarDressData", "AvatarData_1.json", {});
    store.Save<AvatarDressData>("AvatarDressData", record, "AvatarData_2.json");
    store.Store("AvatarData_2.json");
    SaveStore again(folder);
    static_cast<void>(again.Load<AvatarDressData>("AvatarDressData", "AvatarData_2.json", {}));
    return 0;
}
