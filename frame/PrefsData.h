#pragma once
// Typed access to the platform preferences with the app's encodings: bools as the int 1 or 0 (true only
// for 1), int lists as decimal numbers joined by ",", big integers as decimal text. GetString and GetBool
// store the default of an absent key; the other reads store nothing.
#include "frame/SingleTon.h"

#include <string>
#include <vector>

class Prefs;

class PrefsData : public SingleTon<PrefsData> {
public:
    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int defaultValue = 0);
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0);
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetBool(const std::string& key, bool value);
    bool GetBool(const std::string& key, bool defaultValue = false);
    void SetBigInt(const std::string& key, long long value);
    // The stored number, or `defaultValue` parsed when the key is absent or its text is not a whole
    // number (logged with the file and the key). Throws std::invalid_argument when `defaultValue` is not
    // a whole number.
    long long GetBigInt(const std::string& key, const std::string& defaultValue = "0");
    // Appends one number to the list under `key`.
    void SetIntList(const std::string& key, int addValue);
    // The numbers in order; empty when absent, or when a part is not a number (logged with the file and
    // the key).
    std::vector<int> GetIntList(const std::string& key);
    void Delete(const std::string& key);
    bool HasKey(const std::string& key);

    // The preferences worked on (the app's shared ones unless a test sets others).
    void SetPrefs(Prefs* prefs) { prefs_ = prefs; }
    Prefs& prefs();

private:
    void LogDamaged(const std::string& key, const std::string& why);
    Prefs* prefs_ = nullptr;
};
