/*
 * Tests the table loader, the keyed row lookup and the choice of language at launch, all against
 * files written into a FrameSandbox. The loader tests write small tables and check the rows kept,
 * the error text and the logged warnings. The language tests write a language list with its text
 * tables, force a device language and check which texts end up loaded. Where a test plays a second
 * launch, it resets the singletons and hands the store to LocalDataManager again before calling
 * Init.
 */
#include "frame/CommonData.h"
#include "frame/FrameTestSupport.h"
#include "frame/TableManager.h"
#include "frame/TableTools.h"
#include "frame/Tools.h"
#include "platform/core/LogCapture.h"

#include <gtest/gtest.h>

namespace {
// Smallest row type that works with the list and both keyed containers: ID and stringID come from
// JsonBase, so ReadFields must call the base version or the keys would stay unread.
class Row : public JsonBase {
public:
    std::vector<int> list;
    std::string name;
    void ReadFields(const JsonFields& f) override {
        JsonBase::ReadFields(f);
        f.Read("list", list);
        f.Read("name", name);
    }
};

std::string Lines(std::initializer_list<const char*> rows) {
    std::string s = "[";
    for (auto* r : rows)
        s += std::string("\n") + r;
    return s + "\n]";
}
} // namespace

// The second row has leading blanks, braces and escaped quotes inside a string, and text after the
// object. It loads only if the end of the object is found by tracking strings rather than by
// taking the first closing brace.
TEST(TableManagerTest, RowsAreTheLinesBetweenTheFirstAndTheLast) {
    FrameSandbox box;
    box.WriteResource("Table/t.txt",
                      Lines({R"({"ID":3,"stringID":"c","list":[1,2],"name":"x"},)",
                             R"(  {"ID":1,"stringID":"a","name":"y {not} \"}\""}, trailing ignored)",
                             R"({"ID":2,"stringID":"b","unknown":true})"}));
    std::vector<Row> list;
    TableManager::Instance().LoadTable("Table/t", list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].list, (std::vector<int>{1, 2}));
    EXPECT_EQ(list[1].name, "y {not} \"}\"");

    OrderedMap<int, Row> byId;
    TableManager::Instance().LoadTable("Table/t", byId);
    EXPECT_EQ(byId.front().first, 3); // file order, not key order
    OrderedMap<std::string, Row> byName;
    TableManager::Instance().LoadTable("Table/t", byName);
    // This row also carries a field that Row does not read, which must not make the load fail.
    EXPECT_EQ(byName.at("b").ID, 2);

    // Fewer than three lines hold no rows.
    box.WriteResource("Table/short.txt", "[\n]");
    std::vector<Row> none;
    TableManager::Instance().LoadTable("Table/short", none);
    EXPECT_TRUE(none.empty());
}

TEST(TableManagerTest, FailuresNameTheLineAndKeepEarlierRows) {
    FrameSandbox box;
    struct Case {
        const char* name;
        std::string text;
        // In the "big" case 4294967297 is 2^32 + 1, which would wrap to 1 and look like a
        // duplicate of the first row; the expected message shows it is refused while the field is
        // read.
        size_t rowsKept;
        const char* message;
    } cases[] = {
        {"bad", Lines({R"({"ID":1})", "not json", R"({"ID":2})"}), 1, "line 3"},
        {"type", Lines({R"({"ID":"one"})"}), 0, "\"ID\" should be an integer"},
        // A number that does not fit an int field is no row, not a wrapped-around key.
        {"big", Lines({R"({"ID":1})", R"({"ID":4294967297})"}), 1, "\"ID\" should be an integer"},
        {"bigList", Lines({R"({"ID":1,"list":[1,-3000000000]})"}), 0,
         "\"list\" should be a list of integers"},
        {"dup", Lines({R"({"ID":1})", R"({"ID":1})"}), 1, "duplicate ID 1"},
        // A line feed after the closing bracket makes the bracket a row.
        {"lf", Lines({R"({"ID":1})"}) + "\n", 1, "not a JSON object"},
        {"missing", "", 0, "not found"},
    };
    for (auto& c : cases) {
        // The "missing" case gets no file, so the load fails at the lookup, before any line is
        // read.
        if (std::string(c.name) != "missing")
            box.WriteResource(std::string("Table/") + c.name + ".txt", c.text);
        // A fresh container for each case, since loading adds to what is already there and
        // leftovers would change the count.
        OrderedMap<int, Row> rows;
        try {
            TableManager::Instance().LoadTable(std::string("Table/") + c.name, rows);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(rows.size(), c.rowsKept) << c.name;
    }
}

// Shows how the skipped last line decides what a cut file keeps. After a final line feed the last
// line is empty and both rows survive; without it, the complete row with ID 2 is itself the last
// line and is skipped, leaving 1. None of these cases throws.
TEST(TableManagerTest, AnEmptyOrCutShortFileIsLoggedWithItsName) {
    FrameSandbox box;
    struct Case {
        const char* name;
        std::string text;
        size_t rows;
        const char* logged;
    } cases[] = {
        {"empty", "", 0, "the file is empty"},
        {"bracketsOnly", "[\n]", 0, "no rows"},
        {"cutInARow", "[\n{\"ID\":1},\n{\"ID\":2},\n{\"ID\":3,\"na", 2, "cut short"},
        {"cutAfterARow", "[\n{\"ID\":1},\n{\"ID\":2},\n", 2, "cut short"},
        {"cutAfterARowNoFeed", "[\n{\"ID\":1},\n{\"ID\":2},", 1, "cut short"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.WriteResource(std::string("Table/") + c.name + ".txt", c.text);
        // Created inside the loop, so the checks below see only the messages of this case.
        LogCapture log;
        std::vector<Row> rows;
        TableManager::Instance().LoadTable(std::string("Table/") + c.name, rows);
        EXPECT_EQ(rows.size(), c.rows);
        const std::string file = (box.root / "Resources/Table" / (std::string(c.name) + ".txt")).string();
        EXPECT_TRUE(log.Contains(file)) << log.All();
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
    }
    // The counterpart to the cases above: three lines ending in the closing bracket must produce
    // no warning at all.
    LogCapture log;
    std::vector<Row> rows;
    box.WriteResource("Table/whole.txt", "[\n{\"ID\":1}\n]");
    TableManager::Instance().LoadTable("Table/whole", rows);
    EXPECT_EQ(log.All(), "") << "a whole file loads without a word";
}

TEST(TableManagerTest, AnEmptyTableNameOrADeepRowFailsWithTheFileNamed) {
    FrameSandbox box;
    // This file is exactly what "Table/" plus the extension .txt would point to, so the test shows
    // that the empty name is refused before the lookup and not because a file is lacking.
    box.WriteResource("Table/.txt", "[\n{\"ID\":1}\n]");
    // The brackets are balanced, 100000 deep, so the end of the object is found and only the depth
    // check can reject the row.
    box.WriteResource("Table/deep.txt",
                      "[\n{\"ID\":1,\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}\n]");
    std::vector<Row> rows;
    try {
        TableManager::Instance().LoadTable("Table/", rows);
        ADD_FAILURE() << "a table without a name loaded";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("table \"Table/\": the table name is empty"), std::string::npos)
            << e.what();
    }
    try {
        TableManager::Instance().LoadTable("Table/deep", rows);
        ADD_FAILURE() << "a deep row loaded";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find((box.root / "Resources/Table/deep.txt").string() +
                                             ") line 2: nested deeper than 256 levels"),
                  std::string::npos)
            << e.what();
    }
}

// Row 9 is added before row 4, so the answer for the missing key 7 tells the first loaded row
// apart from the one with the lowest key.
TEST(TableToolsTest, MissingKeysFallBackToTheFirstRowOrNothing) {
    FrameSandbox box;
    OrderedMap<int, Row> rows;
    // With no rows there is nothing to fall back to, so the caller gets a null pointer and must
    // check for it.
    EXPECT_EQ(TableTools::Instance().getDataByID(5, rows), nullptr);
    EXPECT_TRUE(box.Logged("Did not find the value of key is (anonymous namespace)::Row"));
    Row a, b;
    a.ID = 9;
    b.ID = 4;
    rows.Add(9, a);
    rows.Add(4, b);
    EXPECT_EQ(TableTools::Instance().getDataByID(4, rows)->ID, 4);
    EXPECT_EQ(TableTools::Instance().getDataByID(7, rows)->ID, 9);
}

namespace {
// A language list of two languages: German (15 -> row 16) and English (row 11).
void WriteLanguages(const FrameSandbox& box) {
    // The list row has the device language number plus one as its ID: 10 leads to 11, 15 to 16.
    // Each text table holds the same ID 10101 in its own language, so one lookup tells which table
    // is loaded.
    box.WriteResource(
        "Table/default_language.txt",
        Lines({R"({"ID":11,"jsonName":"language_English"},)", R"({"ID":16,"jsonName":"language_German"},)",
               R"({"ID":41,"jsonName":"language_ChineseTraditional"})"}));
    box.WriteResource("Table/language_English.txt", Lines({R"({"ID":10101,"text":"Tap to start"})"}));
    box.WriteResource("Table/language_German.txt", Lines({R"({"ID":10101,"text":"Tippen"})"}));
    box.WriteResource("Table/language_ChineseTraditional.txt", Lines({R"({"ID":10101,"text":"點擊開始"})"}));
}
} // namespace

// Follows the language through two launches: first the device decides, then a choice is made and
// saved, and the second launch must restore it.
TEST(CommonDataTest, LaunchLoadsTheDeviceLanguageThenTheSavedChoice) {
    FrameSandbox box;
    WriteLanguages(box);
    CommonData::deviceLanguageOverride = [] { return 15; }; // German
    auto& data = CommonData::Instance();
    data.Init();
    EXPECT_TRUE(LocalDataManager::Instance().isInit);
    EXPECT_EQ(data.LanguageName(), "language_German");
    EXPECT_EQ(Tools::Instance().GetLanguage(10101), "Tippen");
    // The German table holds only 10101, so any other number gives the placeholder text.
    EXPECT_EQ(Tools::Instance().GetLanguage(1), "NO___Id");
    EXPECT_TRUE(data.LangImageFlag());

    // A table that cannot be loaded is an error and changes nothing: texts, name and saved choice stay.
    EXPECT_THROW(data.SetLanguageName("language_Missing"), TableError);
    EXPECT_EQ(data.LanguageName(), "language_German");
    EXPECT_EQ(Tools::Instance().GetLanguage(10101), "Tippen");
    // Neither the launch nor the failed change may have saved a name, or the next launch would
    // treat it as the user's choice.
    EXPECT_FALSE(LocalDataManager::Instance().HasGlobleKey("LanguageName"));

    data.SetLanguageName("language_ChineseTraditional");
    EXPECT_FALSE(data.LangImageFlag());
    EXPECT_EQ(Tools::Instance().GetLanguage(10101), "點擊開始");
    // The choice is synced before the store is reopened, so that the second launch can read it
    // back.
    LocalDataManager::Instance().SyncGlobleData();

    // Next launch: the saved choice wins over the device language.
    box.store = box.Reopen();
    // Acts as a new process: the singletons are reset first, then the reopened store is set, and
    // only then may Init read the saved data.
    SingletonRegistry::ResetAll();
    LocalDataManager::Instance().SetStore(box.store.get());
    CommonData::deviceLanguageOverride = [] { return 15; };
    CommonData::Instance().Init();
    // The device language is still German here, so Chinese can only have come from the saved
    // choice.
    EXPECT_EQ(CommonData::Instance().LanguageName(), "language_ChineseTraditional");
}

// Both sources of a language name fail at once: the saved name has no table file and the device
// number leads to no row. English must then be loaded.
TEST(CommonDataTest, UnknownDeviceLanguageAndBrokenChoiceFallBackToEnglish) {
    FrameSandbox box;
    WriteLanguages(box);
    CommonData::deviceLanguageOverride = [] { return 42; }; // Unknown: no row 43
    // The local data is opened by hand, because the broken choice has to be saved before
    // CommonData looks for it; the two steps below are then called directly instead of Init.
    LocalDataManager::Instance().init();
    LocalDataManager::Instance().SaveGlobleData<std::string>("LanguageName", "language_Missing");
    {
        auto& data = CommonData::Instance();
        data.InitCommonTable();
        data.InitDefaultLanguage();
        EXPECT_EQ(data.LanguageName(), "language_English");
        EXPECT_EQ(Tools::Instance().GetLanguage(10101), "Tap to start");
    }

    // No loadable text table at all: the launch goes on without texts rather than stopping.
    std::filesystem::remove(box.root / "Resources/Table/language_English.txt");
    SingletonRegistry::ResetAll();
    LocalDataManager::Instance().SetStore(box.store.get());
    // Number 10 leads to row 11, English, whose text file was just removed, so the fallback
    // language cannot be loaded either.
    CommonData::deviceLanguageOverride = [] { return 10; };
    EXPECT_NO_THROW(CommonData::Instance().Init());
    EXPECT_TRUE(LocalDataManager::Instance().isInit);
    EXPECT_EQ(Tools::Instance().GetLanguage(10101), "NO___Id");
    EXPECT_TRUE(box.Logged("language_English not found"));
    WriteLanguages(box);
    auto& data = CommonData::Instance();

    // LanguageManager ignores the saved choice and fills the English table too; loading the same table
    // into a table that already holds it fails on the first duplicate.
    data.LanguageData.clear();
    CommonData::deviceLanguageOverride = [] { return 15; };
    LanguageManager::Instance().Init();
    EXPECT_EQ(Tools::Instance().GetLanguage(10101), "Tippen");
    // The device language fills LanguageData while English goes to USLanguage, so both tables are
    // loaded side by side.
    EXPECT_EQ(data.USLanguage.at(10101).text, "Tap to start");
    EXPECT_THROW(LanguageManager::Instance().Init(), TableError);
}

TEST(CommonDataTest, ADamagedLanguageListIsLoggedByNameAndTheLaunchGoesOn) {
    for (const char* damaged : {"{\"ID\":\"eleven\",\"jsonName\":5}", "not json at all"}) {
        SCOPED_TRACE(damaged);
        FrameSandbox box;
        WriteLanguages(box);
        box.WriteResource("Table/default_language.txt",
                          Lines({R"({"ID":11,"jsonName":"language_English"},)", damaged}));
        CommonData::deviceLanguageOverride = [] { return 10; };
        EXPECT_NO_THROW(CommonData::Instance().Init());
        EXPECT_TRUE(LocalDataManager::Instance().isInit) << "the global data is still opened";
        EXPECT_TRUE(box.Logged((box.root / "Resources/Table/default_language.txt").string()));
        EXPECT_EQ(Tools::Instance().GetLanguage(10101), "Tap to start")
            << "the rows before the damage are used";
    }
    // No list at all: logged by name, no texts, no table named by an empty name.
    FrameSandbox box;
    WriteLanguages(box);
    std::filesystem::remove(box.root / "Resources/Table/default_language.txt");
    EXPECT_NO_THROW(CommonData::Instance().Init());
    EXPECT_TRUE(LocalDataManager::Instance().isInit);
    // The path is checked without an extension, because the not-found message lists the extensions
    // that were tried after it.
    EXPECT_TRUE(box.Logged((box.root / "Resources/Table/default_language").string()));
    // Without a list row the language name stays empty, so the text table is requested as "Table/"
    // and LoadResource refuses it.
    EXPECT_TRUE(box.Logged("the table name is empty"));
    EXPECT_EQ(Tools::Instance().GetLanguage(10101), "NO___Id");
}
