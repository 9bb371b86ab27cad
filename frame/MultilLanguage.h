#pragma once
// Editor-side settings of the language tables: the current language and the list of tables.
#include <string>
#include <vector>

struct MultiLanguageItem {
    std::string languageName;
    std::string languagePath;
    MultiLanguageItem(std::string path, std::string name)
        : languageName(std::move(name)), languagePath(std::move(path)) {}
};

struct MultilLanguage {
    std::string currentLanguage = "中文";
    std::string currentLanguagePath;
    std::vector<MultiLanguageItem> Config;
};
