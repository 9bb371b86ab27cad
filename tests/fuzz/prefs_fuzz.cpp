// Preferences: the preferences file as found at start, read with every getter, then changed.
#include "platform/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto& folder = fuzz::FreshFolder();
    fuzz::WriteFile(folder / "prefs.json", data, size);
    Prefs prefs(folder / "prefs.json");
    prefs.SetAutoSave(false);
    // Each key is asked for through all three typed getters, so a value stored as one type is also
    // requested as the others. The empty key goes through the same calls.
    for (const char* key : {"IntsertAdsNum", "Language", "Volume", "a", ""}) {
        static_cast<void>(prefs.HasKey(key));
        static_cast<void>(prefs.GetInt(key, 7));
        static_cast<void>(prefs.GetFloat(key, 0.5f));
        static_cast<void>(prefs.GetString(key, "x"));
    }
    // Comes after the reads so that they see the input's own value.
    prefs.SetInt("IntsertAdsNum", 1);
    prefs.Save();
    return 0;
}
