#pragma once
// The language list and the current language's texts, and a few flags of the ad layer and the
// analytics gate. Init runs first of the launch listeners: it loads the language list, opens local
// storage and then loads the texts of the saved or the device language.
#include "frame/JsonBase.h"
#include "frame/OrderedMap.h"
#include "frame/SingleTon.h"

#include <functional>
#include <string>

class CommonData : public SingleTon<CommonData> {
public:
    OrderedMap<int, LanguageInfoJsonObject> LanguageTable;
    OrderedMap<int, LanguageJsonObject> LanguageData;
    OrderedMap<int, LanguageJsonObject> USLanguage;
    OrderedMap<std::string, JsonBase> ResumePayTable;

    // The gate of the analytics wrapper: nothing is sent while it is false.
    bool analyzeCountry = false;

    bool UnlockAllBannerAds = false;
    bool UnlockAllInsertAds = false;
    bool UnlockAllStimulateAds = false;
    bool canPlayInsert = true;
    float insertTimer = 0;
    float repetitiontime = 2;
    float adstime = 0;
    bool adsrequire = true;
    float inserttime = 0;
    bool insertrequire = true;

    // Launch listener: the language list, local storage, then the language texts.
    void Init();
    void InitCommonTable();
    void initGlobleData();
    // The saved language ("LanguageName"), or the device language's entry of the list, and its texts.
    void InitDefaultLanguage();

    const std::string& LanguageName() const { return languageName; }
    // Switches the texts to the table `name` and saves the choice (written at the next sync). Throws
    // TableError, changing nothing, when that table cannot be loaded.
    void SetLanguageName(const std::string& name);
    // False for the two Chinese tables, true for every other language.
    bool LangImageFlag();

    // The list entry of a device language number (its row ID is the number plus one), falling back to
    // English and then to the first entry when the list has no row for it; empty when the list is empty.
    std::string DefaultJsonNameFor(int deviceLanguage) const;

    // The device language number; tests set `deviceLanguageOverride` to pick one.
    static int DeviceLanguage();
    static inline std::function<int()> deviceLanguageOverride;

private:
    std::string languageName;
    bool langImageFlag = true;
};

// Loads the device language's texts and the English texts, ignoring the saved choice.
class LanguageManager : public SingleTon<LanguageManager> {
public:
    void Init();
};
