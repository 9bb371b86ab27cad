/*
 * Turns typed reads and writes into calls on one Prefs store, which the methods reach through
 * prefs(), so replacing that store redirects them all. Numbers kept as text are parsed by
 * ParseWhole; the big-integer and list readers catch its exception for stored text, log the damage
 * and fall back. They leave the damaged text in the store, so a later read logs it again until the
 * key is rewritten or deleted.
 */
#include "frame/PrefsData.h"

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

#include <charconv>
#include <stdexcept>

namespace {
// Accepts the text only when from_chars consumes all of it: "-7" passes, while "", "+7", " 7",
// "7x" and a number too large for N throw.
template <class N> N ParseWhole(const std::string& text, const std::string& what) {
    N v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(what + ": \"" + text + "\" is not a whole number");
    return v;
}
} // namespace

void PrefsData::LogDamaged(const std::string& key, const std::string& why) {
    Log::Error("preferences file " + prefs().FilePath().string() + ": key \"" + key + "\" " + why +
               "; using the default");
}

// Resolved again on each call, so a store passed to SetPrefs takes effect at the next access. The
// pointer is not owned: that store must outlive its use here.
Prefs& PrefsData::prefs() {
    return prefs_ ? *prefs_ : Prefs::Shared();
}

void PrefsData::SetInt(const std::string& key, int value) {
    prefs().SetInt(key, value);
}
int PrefsData::GetInt(const std::string& key, int defaultValue) {
    return prefs().GetInt(key, defaultValue);
}
void PrefsData::SetFloat(const std::string& key, float value) {
    prefs().SetFloat(key, value);
}
float PrefsData::GetFloat(const std::string& key, float defaultValue) {
    return prefs().GetFloat(key, defaultValue);
}
void PrefsData::SetString(const std::string& key, const std::string& value) {
    prefs().SetString(key, value);
}

std::string PrefsData::GetString(const std::string& key, const std::string& defaultValue) {
    if (!prefs().HasKey(key)) prefs().SetString(key, defaultValue);
    return prefs().GetString(key, defaultValue);
}

void PrefsData::SetBool(const std::string& key, bool value) {
    prefs().SetInt(key, value ? 1 : 0);
}

bool PrefsData::GetBool(const std::string& key, bool defaultValue) {
    if (!prefs().HasKey(key)) SetBool(key, defaultValue);
    return prefs().GetInt(key, 0) == 1;
}

void PrefsData::SetBigInt(const std::string& key, long long value) {
    prefs().SetString(key, std::to_string(value));
}

long long PrefsData::GetBigInt(const std::string& key, const std::string& defaultValue) {
    if (prefs().HasKey(key)) {
        const std::string text = prefs().GetString(key, defaultValue);
        try {
            return ParseWhole<long long>(text, "preference " + key);
        } catch (const std::invalid_argument&) {
            LogDamaged(key, "\"" + text + "\" is not a whole number");
        }
    }
    // Outside the try block, so a bad defaultValue throws to the caller. It goes unnoticed as long
    // as the stored text parses.
    return ParseWhole<long long>(defaultValue, "preference " + key);
}

void PrefsData::SetIntList(const std::string& key, int addValue) {
    const std::string number = std::to_string(addValue);
    if (!prefs().HasKey(key))
        prefs().SetString(key, number);
    else
        prefs().SetString(key, prefs().GetString(key) + "," + number);
}

std::vector<int> PrefsData::GetIntList(const std::string& key) {
    std::vector<int> out;
    if (!prefs().HasKey(key)) return out;
    const std::string text = prefs().GetString(key);
    std::size_t start = 0;
    try {
        while (true) {
            const auto comma = text.find(',', start);
            // For "3,14" the first pass parses "3" and moves start to 2; the second finds no
            // comma, takes the rest and ends. An empty part throws, so "3," and an empty stored
            // text count as damaged.
            out.push_back(ParseWhole<int>(
                text.substr(start, comma == std::string::npos ? std::string::npos : comma - start),
                "preference " + key));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    } catch (const std::invalid_argument&) {
        LogDamaged(key, "\"" + text + "\" is not a list of whole numbers");
        // Drops the numbers already parsed: "3,x" gives an empty list, not {3}.
        out.clear();
    }
    return out;
}

void PrefsData::Delete(const std::string& key) {
    prefs().DeleteKey(key);
}
bool PrefsData::HasKey(const std::string& key) {
    return prefs().HasKey(key);
}
