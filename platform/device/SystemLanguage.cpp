/*
 * Maps between language values, their display names and locale strings. A locale is cut down to
 * its language and region parts, Chinese is decided by those further parts, and other languages
 * are looked up in a table by the first part. The environment lookup feeds the first variable it
 * finds set into that same parser.
 */
#include "platform/device/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Indexed by the numeric value of the enum, so the order must follow the enum's own.
constexpr const char* kNames[] = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Unknown"};
// Catches a name added or dropped, but not two names swapped.
static_assert(std::size(kNames) == 43);

// Pairs a lower-case language code with its language.
struct Code {
    const char* iso;
    SystemLanguage language;
};
// Several codes may share a language: "he" and "iw" both give Hebrew. "zh" is absent because
// LanguageFromLocale settles it before this table is searched.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};
} // namespace

// An out-of-range value gives "Unknown" instead of reading past the table. The returned text is
// static, so callers must not free it.
const char* SystemLanguageName(SystemLanguage language) {
    auto i = static_cast<std::size_t>(language);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

// For example "pt_BR.UTF-8" is cut to "pt_BR", lowered to "pt_br" and split into "pt" and "br",
// which gives Portuguese.
SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Drops the encoding and modifier. With neither present, find_first_of returns npos and the
    // whole text is kept.
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    // The cast to unsigned char matters: std::tolower is undefined for negative char values.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Tested after the cut, so "C.UTF-8" also counts as the "C" locale.
    if (text == "c" || text == "posix") return SystemLanguage::English;
    std::vector<std::string> parts;
    // The <= lets an empty text still produce one empty part, which is what makes parts[0] valid
    // below. The last part sets pos to size + 1 and ends the loop.
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t end = text.find_first_of("_-", pos);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    const std::string& lang = parts[0];
    if (lang == "zh") {
        // Looks at all later parts, since a script may stand before the region, as in
        // "zh-Hant-TW".
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo" || parts[i] == "hant")
                return SystemLanguage::ChineseTraditional;
        // Plain "zh" and "zh_CN" end up here.
        return SystemLanguage::ChineseSimplified;
    }
    // Compares the whole part, so "fil" does not match "fi".
    for (const Code& c : kCodes)
        if (lang == c.iso) return c.language;
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageFromEnvironment() {
    // An empty variable counts as unset and the next is tried. The first non-empty one decides,
    // even when it gives Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return LanguageFromLocale(v);
    return SystemLanguage::English; // nothing set is the "C" locale
}
