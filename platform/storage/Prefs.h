#pragma once
// Key-value preferences of ints, floats and strings (the engine-style PlayerPrefs), kept in one JSON file
//     { "IntsertAdsNum": { "type": "int", "value": 0 }, ... }
// under the config folder. Every change is written through atomically by default, so a killed process
// keeps what was set; SetAutoSave(false) batches changes until Save(). A read with the wrong type gives
// the default, as the engine's does. A file that cannot be understood (not JSON, nested too deep, not an
// object) is moved aside and logged, and the preferences start empty. An entry that is damaged (not a
// typed int, float or string, or an int out of range) is logged with the file and its key and dropped;
// the other entries are kept, the original file is moved aside whole and the file rewritten with them.
// Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class Prefs {
public:
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The app's preferences: AppFolders::ConfigFolder() / "prefs.json", opened on first use.
    static Prefs& Shared();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes pending changes; true when written (or nothing to write), false on an I/O error (logged).
    bool Save();

    void SetAutoSave(bool autoSave);
    const std::filesystem::path& FilePath() const;

private:
    struct Impl;
    void Changed();
    // Moves the file aside after logging why; false (the file then never written over) if that failed.
    bool KeepAside(const std::string& problem, const char* outcome);
    std::unique_ptr<Impl> impl_;
};
