/*
 * Checks that preferences survive on disk and that damaged files and failed writes lose as little
 * as possible. A second Prefs opened on the same path reads the file afresh, so comparing it with
 * the first tells saved state from state in memory. Write failures come from the AtomicFile hook,
 * which each test clears before it saves again, and LogCapture shows that problems are reported.
 */
#include "platform/storage/Prefs.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

TEST(Prefs, ValuesPersistAndTypesStaySeparate) {
    TempFolder dir;
    auto file = dir.path / "zandoro" / "prefs.json";
    {
        // The folder does not exist yet, so the first setter also has to create it. The block ends
        // this object before the file is opened again.
        Prefs prefs(file);
        prefs.SetInt("IntsertAdsNum", 3);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("time", "638400000000000000");
        prefs.SetString("中文", "值");
    }
    Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("IntsertAdsNum"), 3);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("time"), "638400000000000000");
    EXPECT_EQ(prefs.GetString("中文"), "值");
    EXPECT_EQ(prefs.GetInt("volume", -1), -1) << "a float key read as int gives the default";
    EXPECT_EQ(prefs.GetString("IntsertAdsNum", "d"), "d");
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_FALSE(prefs.HasKey("absent")) << "reading stores nothing";

    prefs.DeleteKey("volume");
    // A fresh object no longer sees the key, so the deletion reached the disk without a call to
    // Save.
    EXPECT_FALSE(Prefs(file).HasKey("volume"));
    prefs.DeleteAll();
    EXPECT_FALSE(Prefs(file).HasKey("IntsertAdsNum"));
}

TEST(Prefs, BatchedChangesWaitForSaveAndSurviveAFailedWrite) {
    TempFolder dir;
    auto file = dir.path / "prefs.json";
    Prefs prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetAutoSave(false);
    prefs.SetInt("a", 2);
    // The change to 2 is still in memory; the file holds the 1 written while auto-save was on.
    EXPECT_EQ(Prefs(file).GetInt("a"), 1);

    AtomicFile::SetWriteFaultHook([](WriteStep s) { return s == WriteStep::SyncFile; });
    {
        LogCapture log;
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(log.Contains("prefs.json"));
    }
    AtomicFile::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Prefs(file).GetInt("a"), 1);
    // The failed Save left the change marked as pending, so this call writes it without another
    // setter.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(file).GetInt("a"), 2);
}

TEST(Prefs, CorruptFileIsKeptAsideAndPrefsStartEmpty) {
    // The first text fails to parse, so the whole document is refused. The other three parse, and
    // their single entry is dropped: a bare 5, a text for an int, and 99999999999, which is above
    // the int maximum of 2147483647.
    for (const char* content : {"{{{", R"({"a": 5})", R"({"a": {"type": "int", "value": "x"}})",
                                R"({"a": {"type": "int", "value": 99999999999}})"}) {
        SCOPED_TRACE(content);
        TempFolder dir;
        auto file = dir.path / "prefs.json";
        WriteText(file, content);
        LogCapture log;
        Prefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(log.Contains(file.string()));
        // For the unparsable text this change creates the new prefs.json; until then the folder
        // holds just the copy moved aside, and the count below would be 1. In the other cases the
        // constructor has already rewritten the file.
        prefs.SetInt("b", 1);
        auto names = Names(dir.path);
        EXPECT_EQ(names.size(), 2u);
        for (auto& n : names) {
            if (n != "prefs.json") {
                EXPECT_EQ(ReadText(dir.path / n), content);
            }
        }
    }
}

TEST(Prefs, AWriteFailingAtAnyStepLeavesTheOldFileAndIsRetried) {
    const WriteStep steps[] = {WriteStep::CreateTemp, WriteStep::WriteData, WriteStep::SyncFile,
                               WriteStep::CloseFile,  WriteStep::Rename,    WriteStep::SyncFolder};
    for (WriteStep step : steps) {
        SCOPED_TRACE(WriteStepName(step));
        TempFolder dir;
        auto file = dir.path / "prefs.json";
        Prefs prefs(file);
        prefs.SetAutoSave(false);
        prefs.SetInt("a", 1);
        // The long text makes the output over 3000 bytes, so a write cut at half would leave JSON
        // that cannot be parsed.
        prefs.SetString("s", std::string(3000, 'x'));
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("a", 2);
        AtomicFile::SetWriteFaultHook([step](WriteStep s) { return s == step; });
        {
            LogCapture log;
            EXPECT_FALSE(prefs.Save());
        }
        AtomicFile::SetWriteFaultHook(nullptr);
        // SyncFolder fails after the rename, so the file already holds 2 although Save returned
        // false; a failure at an earlier step leaves the 1.
        EXPECT_EQ(Prefs(file).GetInt("a"), step == WriteStep::SyncFolder ? 2 : 1);
        EXPECT_EQ(Names(dir.path), std::vector<std::string>{"prefs.json"}) << "nothing torn or moved aside";
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Prefs(file).GetInt("a"), 2);
    }
}

namespace {
// An object nested `levels` deep, as a damaged or hostile file may hold.
std::string Nested(int levels) {
    // Nested(3) gives "[[[]]]".
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}
} // namespace

TEST(Prefs, DeeplyNestedFileIsKeptAsideAndNeverWrittenBack) {
    // A valid entry carrying a deep extra member: once accepted, writing the preferences back recursed
    // once per level and overflowed the stack.
    const std::string content = R"({"a": {"type": "int", "value": 1, "extra": )" + Nested(200000) +
                                R"(}, "b": {"type": "int", "value": 2}})";
    TempFolder dir;
    auto file = dir.path / "prefs.json";
    WriteText(file, content);
    LogCapture log;
    Prefs prefs(file);
    // The depth limit of 256 refuses the document before its entries are looked at, so the sound
    // key "b" goes with it. The check of single entries would not help, as it ignores extra
    // members.
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains("nested deeper than 256 levels"));
    prefs.SetInt("c", 3);
    auto names = Names(dir.path);
    ASSERT_EQ(names.size(), 2u);
    for (auto& n : names) {
        if (n != "prefs.json") {
            EXPECT_EQ(ReadText(dir.path / n), content) << "the damaged file is kept whole";
        }
    }
    EXPECT_EQ(Prefs(file).GetInt("c"), 3);
}

TEST(Prefs, AWrongEntryIsDroppedWithItsKeyAndTheRestIsKept) {
    struct Case {
        const char* entry;
        const char* why;
    } cases[] = {
        {R"({"type": "int", "value": "x"})", "a text for an int"},
        {R"({"type": "int", "value": 18446744073709551615})", "a huge unsigned value, not -1"},
        {R"({"type": "int", "value": 9223372036854775808})", "just above the signed 64-bit range"},
        {R"({"type": "int", "value": 2147483648})", "just above the int range"},
        {R"({"type": "float", "value": true})", "a boolean for a float"},
        {R"({"type": "bool", "value": 1})", "an unknown type"},
        {R"("plain")", "not a typed entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        auto file = dir.path / "prefs.json";
        // The bad entry stands between two good ones, so the test also shows that loading goes on
        // after a dropped key.
        const std::string content = std::string(R"({"good": {"type": "int", "value": 5}, "bad": )") +
                                    c.entry + R"(, "text": {"type": "string", "value": "kept"}})";
        WriteText(file, content);
        LogCapture log;
        Prefs prefs(file);
        EXPECT_EQ(prefs.GetInt("good"), 5);
        EXPECT_EQ(prefs.GetString("text"), "kept");
        EXPECT_FALSE(prefs.HasKey("bad"));
        EXPECT_EQ(prefs.GetInt("bad", 7), 7);
        EXPECT_TRUE(log.Contains(file.string() + ": key \"bad\"")) << log.All();
        // The original is kept aside whole; the file in place holds what was understood.
        auto names = Names(dir.path);
        // No setter has run: the second file is the one the constructor rewrote after moving the
        // original aside.
        ASSERT_EQ(names.size(), 2u);
        for (auto& n : names) {
            if (n != "prefs.json") {
                EXPECT_EQ(ReadText(dir.path / n), content);
            }
        }
        Prefs again(file);
        EXPECT_EQ(again.GetInt("good"), 5);
        EXPECT_EQ(again.GetString("text"), "kept");
    }
}
