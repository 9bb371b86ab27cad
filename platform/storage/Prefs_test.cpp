#include "platform/storage/Prefs.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

TEST(Prefs, ValuesPersistAndTypesStaySeparate) {
    TempFolder dir;
    auto file = dir.path / "zandoro" / "prefs.json";
    {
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
    EXPECT_EQ(Prefs(file).GetInt("a"), 1);

    AtomicFile::SetWriteFaultHook([](WriteStep s) { return s == WriteStep::SyncFile; });
    {
        LogCapture log;
        EXPECT_FALSE(prefs.Save());
        EXPECT_TRUE(log.Contains("prefs.json"));
    }
    AtomicFile::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Prefs(file).GetInt("a"), 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Prefs(file).GetInt("a"), 2);
}

TEST(Prefs, CorruptFileIsKeptAsideAndPrefsStartEmpty) {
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
        prefs.SetString("s", std::string(3000, 'x'));
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("a", 2);
        AtomicFile::SetWriteFaultHook([step](WriteStep s) { return s == step; });
        {
            LogCapture log;
            EXPECT_FALSE(prefs.Save());
        }
        AtomicFile::SetWriteFaultHook(nullptr);
        EXPECT_EQ(Prefs(file).GetInt("a"), step == WriteStep::SyncFolder ? 2 : 1);
        EXPECT_EQ(Names(dir.path), std::vector<std::string>{"prefs.json"}) << "nothing torn or moved aside";
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Prefs(file).GetInt("a"), 2);
    }
}
