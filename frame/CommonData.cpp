#include "frame/CommonData.h"

#include "frame/AndroidBridge.h"
#include "frame/AssetsPath.h"
#include "frame/LocalDataManager.h"
#include "frame/SingletonRegistry.h"
#include "frame/TableManager.h"
#include "platform/core/Log.h"

namespace {
constexpr int EnglishRow = 11;
} // namespace

void CommonData::Init() {
    // A damaged language list must not stop every launch: the rows read before the damage stay loaded,
    // and without a usable row the texts are missing as below.
    try {
        InitCommonTable();
    } catch (const TableError& e) {
        Log::Error(std::string("language list: ") + e.what());
    }
    initGlobleData();
    // The texts are loaded here for the app's convenience; without them every lookup gives "NO___Id",
    // which is no reason to stop the launch.
    try {
        InitDefaultLanguage();
    } catch (const TableError& e) {
        Log::Error(std::string("no language texts: ") + e.what());
    }
}

void CommonData::InitCommonTable() {
    TableManager::Instance().LoadTable(AssetsPath::Language, LanguageTable);
}

void CommonData::initGlobleData() {
    LocalDataManager::Instance().init();
}

std::string CommonData::DefaultJsonNameFor(int deviceLanguage) const {
    if (const auto* row = LanguageTable.Find(deviceLanguage + 1)) return row->jsonName;
    Log::Warning("no language table for device language " + std::to_string(deviceLanguage) +
                 ", using English");
    if (const auto* row = LanguageTable.Find(EnglishRow)) return row->jsonName;
    return LanguageTable.empty() ? std::string() : LanguageTable.front().second.jsonName;
}

void CommonData::InitDefaultLanguage() {
    const std::string fallback = DefaultJsonNameFor(DeviceLanguage());
    languageName = LocalDataManager::Instance().ReadGlobleData<std::string>("LanguageName", fallback);
    try {
        TableManager::Instance().LoadTable("Table/" + languageName, LanguageData);
    } catch (const TableError& e) {
        // A saved choice that names no loadable table must not leave the app without texts.
        if (languageName == fallback) throw;
        Log::Error(std::string(e.what()) + "; using " + fallback);
        languageName = fallback;
        LanguageData.clear();
        TableManager::Instance().LoadTable("Table/" + languageName, LanguageData);
    }
    LangImageFlag();
}

void CommonData::SetLanguageName(const std::string& name) {
    // Loaded aside first: a table that fails to load leaves the current texts and choice as they were.
    OrderedMap<int, LanguageJsonObject> texts;
    TableManager::Instance().LoadTable("Table/" + name, texts);
    languageName = name;
    LanguageData = std::move(texts);
    LocalDataManager::Instance().SaveGlobleData<std::string>("LanguageName", name);
    LangImageFlag();
}

bool CommonData::LangImageFlag() {
    langImageFlag = !(languageName == "language_Chinese" || languageName == "language_ChineseTraditional");
    return langImageFlag;
}

int CommonData::DeviceLanguage() {
    if (deviceLanguageOverride) return deviceLanguageOverride();
    return AndroidBridge::Current().Language();
}

void LanguageManager::Init() {
    auto& data = CommonData::Instance();
    TableManager::Instance().LoadTable("Table/" + data.DefaultJsonNameFor(CommonData::DeviceLanguage()),
                                       data.LanguageData);
    if (const auto* en = data.LanguageTable.Find(EnglishRow))
        TableManager::Instance().LoadTable("Table/" + en->jsonName, data.USLanguage);
}

namespace {
// Tests start from the state of a fresh process through SingletonRegistry::ResetAll.
const bool kEnrolled = SingletonRegistry::Enrol([] {
    CommonData::deviceLanguageOverride = nullptr;
    return false;
});
} // namespace
