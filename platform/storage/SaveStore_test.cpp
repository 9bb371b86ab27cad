/*
 * Exercises SaveStore through real files in temporary folders. Many tests save with one store and
 * then open a second one on the same folder, because only a fresh cache shows what reached the
 * disk. Two record types are registered with the codec before each test, captured log lines show
 * what was reported, and a fault hook makes chosen steps of a write fail. Registrations and the
 * hook are not tied to one store, so a test that changes them puts them back.
 */
#include "platform/storage/SaveStore.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
enum class Part { Body = 1, Ears = 2, Dialog = 15 };

struct Vec {
    float x = 0, y = 0;
};
struct Record {
    // The zero matters: a record built afresh for a read shows 0 when the stored value has no
    // roleID.
    int roleID = 0;
    std::string roleName;
    std::map<Part, std::map<int, std::string>> colors;
    std::map<Part, Vec> positions;
    std::map<Part, int> parts;
    int SaveNameID = 0;
};

// Written as the app writes its records: named properties in a fixed order, read back by name.
void RegisterRecordTypes() {
    SaveTypes::Register<Vec>(
        "Vec",
        [](SaveWriter& w, const Vec& v) {
            w.WriteProperty("x", v.x);
            w.WriteProperty("y", v.y);
        },
        [](SaveReader& r, Vec& v) {
            // Matching by name makes the stored order irrelevant to the reader, and a name that
            // matches nothing is passed over by the next NextProperty.
            for (std::string name; r.NextProperty(name);)
                if (name == "x")
                    v.x = r.Read<float>();
                else if (name == "y")
                    v.y = r.Read<float>();
        });
    SaveTypes::Register<Record>(
        "Record",
        [](SaveWriter& w, const Record& rec) {
            // The file lists the properties in the order of these calls, so reordering them can
            // break the position checks in the record test.
            w.WriteProperty("roleID", rec.roleID);
            w.WriteProperty("roleName", rec.roleName);
            w.WriteProperty("colors", rec.colors);
            w.WriteProperty("positions", rec.positions);
            w.WriteProperty("parts", rec.parts);
            w.WriteProperty("SaveNameID", rec.SaveNameID);
        },
        [](SaveReader& r, Record& rec) {
            // Each map is read whole and assigned, so a stored map replaces the one already in rec
            // rather than merging with it.
            for (std::string name; r.NextProperty(name);) {
                if (name == "roleID")
                    rec.roleID = r.Read<int>();
                else if (name == "roleName")
                    rec.roleName = r.Read<std::string>();
                else if (name == "colors")
                    rec.colors = r.Read<decltype(rec.colors)>();
                else if (name == "positions")
                    rec.positions = r.Read<decltype(rec.positions)>();
                else if (name == "parts")
                    rec.parts = r.Read<decltype(rec.parts)>();
                else if (name == "SaveNameID")
                    rec.SaveNameID = r.Read<int>();
            }
        });
}

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRecordTypes(); }
    TempFolder dir;
    LogCapture log;
};
} // namespace

TEST_F(SaveStoreTest, BuiltInTypesSurviveTheDisk) {
    {
        // This store goes out of scope before the reading one is built, so the values come back
        // through the file and not from its cache.
        SaveStore store(dir.path);
        store.Save("i", -42, "all.json");
        store.Save("l", std::int64_t{1} << 40, "all.json");
        store.Save("f", 0.1f, "all.json");
        store.Save("nan", std::nanf(""), "all.json");
        store.Save("b", true, "all.json");
        store.Save("s", std::string("中文 \"quoted\"\n"), "all.json");
        // The literal is split because \xffb would be read as a single hex escape. The byte 0xff
        // never occurs in UTF-8, and a strict JSON dump would throw on it.
        store.Save("bad utf8",
                   std::string("a\xff"
                               "b"),
                   "all.json");
        store.Save("ints", std::vector<int>{3, 17, 5}, "all.json");
        store.Save("names", std::list<std::string>{"a", "b"}, "all.json");
        store.Save("flags", std::vector<bool>{true, false}, "all.json");
        store.Save("c", Color{253, 95, 78, 128}, "all.json");
        store.Save("v", Vector2{1.5f, -2}, "all.json");
        // Ears maps to an empty list on purpose: the key must come back and not vanish with its
        // content.
        store.Save("unlocked", std::map<Part, std::vector<int>>{{Part::Body, {1, 2}}, {Part::Ears, {}}},
                   "all.json");
        store.Save("bykey", std::map<std::string, int>{{"x", 1}}, "all.json");
        // T is deduced as char[10] here, not std::string, so this covers saving a string literal
        // directly.
        store.Save("literal", "Unnamed-1", "all.json");
        ASSERT_TRUE(store.Store("all.json"));
    }
    SaveStore store(dir.path);
    EXPECT_EQ(store.Load("i", "all.json", 0), -42);
    // The type is spelled out because T would otherwise be deduced from the default, and a plain 0
    // would ask for an int.
    EXPECT_EQ(store.Load<std::int64_t>("l", "all.json", 0), std::int64_t{1} << 40);
    EXPECT_EQ(store.Load("f", "all.json", 0.0f), 0.1f);
    EXPECT_TRUE(std::isnan(store.Load("nan", "all.json", 0.0f)));
    EXPECT_TRUE(store.Load("b", "all.json", false));
    EXPECT_EQ(store.Load<std::string>("s", "all.json", ""), "中文 \"quoted\"\n");
    EXPECT_TRUE(store.KeyExists("bad utf8", "all.json")) << "text that is not UTF-8 is stored, not a crash";
    EXPECT_EQ(store.Load<std::vector<int>>("ints", "all.json", {}), (std::vector<int>{3, 17, 5}));
    EXPECT_EQ(store.Load<std::list<std::string>>("names", "all.json", {}),
              (std::list<std::string>{"a", "b"}));
    EXPECT_EQ(store.Load<std::vector<bool>>("flags", "all.json", {}), (std::vector<bool>{true, false}));
    EXPECT_EQ(store.Load("c", "all.json", Color{}), (Color{253, 95, 78, 128}));
    EXPECT_EQ(store.Load("v", "all.json", Vector2{}), (Vector2{1.5f, -2}));
    auto unlocked = store.Load<std::map<Part, std::vector<int>>>("unlocked", "all.json", {});
    EXPECT_EQ(unlocked.at(Part::Body), (std::vector<int>{1, 2}));
    EXPECT_TRUE(unlocked.at(Part::Ears).empty());
    EXPECT_EQ((store.Load<std::map<std::string, int>>("bykey", "all.json", {})).at("x"), 1);
    EXPECT_EQ(store.TypeOf("unlocked", "all.json"), "Dictionary<enum,List<int>>");
    EXPECT_EQ(store.TypeOf("c", "all.json"), "Color");
    EXPECT_EQ(store.Load<std::string>("literal", "all.json", ""), "Unnamed-1");
    EXPECT_EQ(store.GetKeys("all.json").front(), "i") << "keys keep the order they were saved in";
}

TEST_F(SaveStoreTest, RegisteredRecordIsWrittenInOrderAndReadByName) {
    Record rec;
    rec.roleID = 7;
    rec.roleName = "Unnamed-7";
    rec.colors[Part::Body][0] = "FFCC99FF";
    // operator[] alone inserts an empty inner map, so this line has an effect: Ears must survive
    // with no colors.
    rec.colors[Part::Ears];
    rec.positions[Part::Dialog] = {12.5f, -3};
    rec.parts = {{Part::Body, 101}, {Part::Ears, -1}};
    {
        SaveStore store(dir.path);
        store.Save("Record", rec, "works/AvatarData_7.json");
        ASSERT_TRUE(store.Store("works/AvatarData_7.json"));
    }
    std::string text = ReadText(dir.path / "works/AvatarData_7.json");
    EXPECT_NE(text.find("\"__type\": \"Record\""), std::string::npos) << text;
    EXPECT_LT(text.find("\"roleID\""), text.find("\"roleName\""));
    EXPECT_LT(text.find("\"parts\""), text.find("\"SaveNameID\""));

    SaveStore store(dir.path);
    Record back = store.Load("Record", "works/AvatarData_7.json", Record{});
    EXPECT_EQ(back.roleID, 7);
    EXPECT_EQ(back.roleName, "Unnamed-7");
    EXPECT_EQ(back.colors.at(Part::Body).at(0), "FFCC99FF");
    EXPECT_TRUE(back.colors.at(Part::Ears).empty());
    EXPECT_EQ(back.positions.at(Part::Dialog).x, 12.5f);
    EXPECT_EQ(back.parts.at(Part::Ears), -1);
}

TEST_F(SaveStoreTest, UnknownPropertiesAreSkippedAndMissingOnesKeepDefaults) {
    // The unknown nested object comes first, so the reader must step over a whole subtree to reach
    // roleName.
    WriteText(dir.path / "r.json", R"({"Record": {"__type": "Record", "value": {
        "future": {"deep": [1, 2, {"x": 3}]}, "roleName": "kept", "alsoNew": 5 }}})");
    SaveStore store(dir.path);
    Record def;
    // 99 separates the two ways of reading. Load uses def only as the fallback and reads into a
    // new Record, giving 0; LoadInto copies its target, reads roleName over the copy and so keeps
    // 99.
    def.roleID = 99;
    Record back = store.Load("Record", "r.json", def);
    EXPECT_EQ(back.roleName, "kept");
    EXPECT_EQ(back.roleID, 0) << "Read builds a fresh record, then reads into it";
    EXPECT_TRUE(back.parts.empty());
    Record into = def;
    ASSERT_TRUE(store.LoadInto("Record", "r.json", into));
    EXPECT_EQ(into.roleID, 99) << "LoadInto keeps fields the file does not carry";
    EXPECT_EQ(into.roleName, "kept");
}

TEST_F(SaveStoreTest, RegisteredWriterTakesPrecedenceOverBuiltIn) {
    // The writer stores only the sum, 1 + 2 = 3, and the reader puts it in x, so {1, 2} comes back
    // as {3, 0}, which shows that both registered callbacks ran.
    SaveTypes::Register<Vector2>(
        "Pair", [](SaveWriter& w, const Vector2& v) { w.WriteProperty("sum", v.x + v.y); },
        [](SaveReader& r, Vector2& v) {
            for (std::string n; r.NextProperty(n);)
                if (n == "sum") v.x = r.Read<float>();
        });
    SaveStore store(dir.path);
    store.Save("p", Vector2{1, 2}, "p.json");
    EXPECT_EQ(store.TypeOf("p", "p.json"), "Pair");
    EXPECT_EQ(store.Load("p", "p.json", Vector2{}), (Vector2{3, 0}));
    // The registration would outlive this test, so it is removed here. The cached value still
    // holds only sum: the built-in reader succeeds without finding x or y and gives {0, 0}, not
    // the default {9, 9}, which is for absent or failed reads.
    SaveTypes::Unregister<Vector2>();
    EXPECT_EQ(store.Load("p", "p.json", Vector2{9, 9}), (Vector2{0, 0}))
        << "built-in reader skips unknown names";
}

TEST_F(SaveStoreTest, CacheIsWrittenOnlyOnStore) {
    SaveStore first(dir.path);
    first.Save("IsMusic", false, "GlobleData/GlobleData.json");
    EXPECT_TRUE(first.FileExists("GlobleData/GlobleData.json")) << "cached counts as existing";
    {
        SaveStore relaunch(dir.path);
        EXPECT_TRUE(relaunch.Load("IsMusic", "GlobleData/GlobleData.json", true))
            << "not stored: the old value";
        // The Load above has cached the absent file as empty, so this checks that such an entry
        // does not count as existing.
        EXPECT_FALSE(relaunch.FileExists("GlobleData/GlobleData.json"));
    }
    ASSERT_TRUE(first.Sync());
    SaveStore relaunch(dir.path);
    EXPECT_FALSE(relaunch.Load("IsMusic", "GlobleData/GlobleData.json", true));

    // Saving into a file that is on the disk but not cached keeps its other keys.
    relaunch.Save("SaveRoleID", 3, "GlobleData/GlobleData.json");
    ASSERT_TRUE(relaunch.Store("GlobleData/GlobleData.json"));
    SaveStore third(dir.path);
    EXPECT_FALSE(third.Load("IsMusic", "GlobleData/GlobleData.json", true));
    EXPECT_EQ(third.Load("SaveRoleID", "GlobleData/GlobleData.json", 0), 3);
}

TEST_F(SaveStoreTest, WrongTypeGivesDefaultLogsKeyAndKeepsTheData) {
    SaveStore store(dir.path);
    store.Save("n", std::string("text"), "g.json");
    store.Save("big", std::int64_t{1} << 40, "g.json");
    store.Save("m", std::map<int, int>{{1, 1}}, "g.json");
    ASSERT_TRUE(store.Store("g.json"));
    // A string cannot be read as int, so Load catches the SaveFormatError, logs it and returns 5.
    // The logged text carries the path and key that Open put into the reader's context.
    EXPECT_EQ(store.Load("n", "g.json", 5), 5);
    EXPECT_TRUE(log.Contains("key \"n\"")) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.Contains("g.json"));
    EXPECT_EQ(store.Load("big", "g.json", 5), 5) << "out of range for int";
    // Load does not compare the stored type name, only whether the value can be read: the int key
    // 1 fits Part, so the map loads with its one entry.
    EXPECT_EQ((store.Load<std::map<Part, int>>("m", "g.json", {})).size(), 1u);
    EXPECT_EQ(store.Load<std::string>("n", "g.json", ""), "text") << "the stored value is untouched";
}

TEST_F(SaveStoreTest, CorruptFileIsMovedAsideAndReadAsEmpty) {
    // A value nested far deeper than any record is refused too: copying or writing it would recurse
    // once a level and overflow the stack.
    const std::string deep = R"({"k": {"__type": "List<int>", "value": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}";
    // In turn: text that is not JSON, a top level that is no object, an entry that is no object,
    // an entry without __type, a file with no bytes, and the deep nesting. The last has balanced
    // brackets and typed entries, so only the depth limit refuses it.
    const std::string cases[] = {"not json {", "[1, 2]", R"({"k": 5})", R"({"k": {"value": 1}})", "", deep};
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.substr(0, 60));
        TempFolder folder;
        WriteText(folder.path / "w" / "AvatarData_1.json", content);
        SaveStore store(folder.path);
        EXPECT_FALSE(store.KeyExists("k", "w/AvatarData_1.json"));
        EXPECT_TRUE(log.Contains((folder.path / "w" / "AvatarData_1.json").string()));
        auto names = Names(folder / "w");
        ASSERT_EQ(names.size(), 1u);
        EXPECT_NE(names[0].find("AvatarData_1.json.corrupt-"), std::string::npos);
        EXPECT_EQ(ReadText(folder.path / "w" / names[0]), content) << "kept as it was";
        EXPECT_TRUE(store.GetFiles("w").empty()) << "the moved-aside copy is not listed as a save file";

        // The move succeeded, so the entry is not blocked and the name is free for a new file.
        store.Save("k", 1, "w/AvatarData_1.json");
        ASSERT_TRUE(store.Store("w/AvatarData_1.json"));
        EXPECT_EQ(Names(folder / "w").size(), 2u) << "the new file does not replace the kept copy";
    }
    // Brackets inside texts are not nesting.
    const std::string bracketed = std::string(1000, '[') + "\\\"{" + std::string(1000, '{');
    SaveStore store(dir.path);
    // The text has a backslash and a quote before its thousand braces. Both are escaped in the
    // file, so a depth count that mistook the escaped quote for the end of the string would count
    // those braces and refuse the file.
    store.Save("s", bracketed, "s.json");
    ASSERT_TRUE(store.Store("s.json"));
    EXPECT_EQ(SaveStore(dir.path).Load<std::string>("s", "s.json", ""), bracketed);
}

TEST_F(SaveStoreTest, FailedStoreKeepsThePreviousFile) {
    SaveStore store(dir.path);
    store.Save("SaveRoleID", 1, "g.json");
    ASSERT_TRUE(store.Store("g.json"));
    store.Save("SaveRoleID", 2, "g.json");
    // Returning true for a step makes the write fail there. Rename is the point at which the new
    // file would take the old one's place.
    AtomicFile::SetWriteFaultHook([](WriteStep s) { return s == WriteStep::Rename; });
    EXPECT_FALSE(store.Store("g.json"));
    AtomicFile::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(log.Contains("rename"));
    EXPECT_EQ(SaveStore(dir.path).Load("SaveRoleID", "g.json", 0), 1);
    // Store returned before clearing dirty, so Sync still sees the entry as changed.
    EXPECT_TRUE(store.Sync()) << "the change is still pending and goes out on the next sync";
    EXPECT_EQ(SaveStore(dir.path).Load("SaveRoleID", "g.json", 0), 2);
}

TEST_F(SaveStoreTest, NamesOutsideTheBaseAreRejected) {
    TempFolder outside;
    SaveStore store(dir.path / "base");
    const std::string escape = "../" + outside.path.filename().string() + "/x.json";
    EXPECT_THROW(store.Save("k", 1, escape), StorageError);
    EXPECT_THROW(store.Save("k", 1, (outside.path / "x.json").string()), StorageError);
    EXPECT_THROW(store.Load("k", "/etc/passwd", 0), StorageError);
    // This name leads back to the base itself, yet a ".." component is refused wherever it ends
    // up.
    EXPECT_THROW(store.DeleteFile("../base"), StorageError);
    EXPECT_THROW(store.GetFiles(".."), StorageError);
    EXPECT_TRUE(Names(outside.path).empty());
}

TEST_F(SaveStoreTest, FilesAndKeysAreListedAndDeleted) {
    SaveStore store(dir.path);
    for (int n : {1, 2, 3}) {
        store.Save("AvatarDressData", n, "works/AvatarData_" + std::to_string(n) + ".json");
        ASSERT_TRUE(store.Store("works/AvatarData_" + std::to_string(n) + ".json"));
    }
    store.Save("AvatarDressData", 4, "works/AvatarData_4.json");       // cached only
    WriteText(dir.path / "works" / ".AvatarData_5.json.tmp-1-1", "{"); // left by a killed write
    // Three names come from the disk and the fourth from the cache, and GetFiles sorts them
    // together. The leftover is skipped for its leading dot.
    EXPECT_EQ(store.GetFiles("works"), (std::vector<std::string>{"AvatarData_1.json", "AvatarData_2.json",
                                                                 "AvatarData_3.json", "AvatarData_4.json"}));
    EXPECT_TRUE(store.LastWriteTime("works/AvatarData_1.json").has_value());
    EXPECT_FALSE(store.LastWriteTime("works/AvatarData_4.json").has_value());

    EXPECT_TRUE(store.DeleteFile("works/AvatarData_2.json"));
    EXPECT_FALSE(store.FileExists("works/AvatarData_2.json"));
    // -1 shows that the cached 2 went with the file; had only the disk copy been removed, 2 would
    // come back.
    EXPECT_EQ(store.Load("AvatarDressData", "works/AvatarData_2.json", -1), -1);
    EXPECT_TRUE(store.DeleteFile("works/never.json")) << "deleting an absent file is not an error";

    store.Save("a", 1, "k.json");
    store.Save("b", 2, "k.json");
    store.DeleteKey("a", "k.json");
    EXPECT_EQ(store.GetKeys("k.json"), std::vector<std::string>{"b"});
    ASSERT_TRUE(store.Store("k.json"));
    EXPECT_FALSE(SaveStore(dir.path).KeyExists("a", "k.json"));
    EXPECT_TRUE(store.GetFiles("nowhere").empty());

    // A folder named where a file is expected is neither read, moved aside, written over nor deleted.
    EXPECT_EQ(store.Load("AvatarDressData", "works", -1), -1);
    store.Save("k", 1, "works");
    EXPECT_FALSE(store.Store("works"));
    EXPECT_FALSE(store.DeleteFile("works"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path / "works"));
    // Files 1 and 3 are on the disk and 4 is still only cached; 2 was deleted above. The refused
    // DeleteFile dropped the cache entry named works, not those of the files inside it.
    EXPECT_EQ(store.GetFiles("works").size(), 3u);
}

TEST_F(SaveStoreTest, AWriteFailingAtAnyStepLeavesTheOldFileAndIsRetried) {
    const WriteStep steps[] = {WriteStep::CreateTemp, WriteStep::WriteData, WriteStep::SyncFile,
                               WriteStep::CloseFile,  WriteStep::Rename,    WriteStep::SyncFolder};
    // Each step gets its own folder and store, so the outcome of one cannot affect the next.
    for (WriteStep step : steps) {
        SCOPED_TRACE(WriteStepName(step));
        TempFolder folder;
        SaveStore store(folder.path);
        store.Save("SaveRoleID", 1, "g.json");
        store.Save("name", std::string(3000, 'a'), "g.json"); // big enough that half a write is torn JSON
        ASSERT_TRUE(store.Store("g.json"));
        store.Save("SaveRoleID", 2, "g.json");
        AtomicFile::SetWriteFaultHook([step](WriteStep s) { return s == step; });
        // Store reports failure even when only the folder flush failed, so the entry stays dirty
        // although the new file is already in place.
        EXPECT_FALSE(store.Store("g.json"));
        AtomicFile::SetWriteFaultHook(nullptr);
        // Until the rename the old file stands; only the folder flush fails after the new one is in.
        const int expected = step == WriteStep::SyncFolder ? 2 : 1;
        EXPECT_EQ(SaveStore(folder.path).Load("SaveRoleID", "g.json", 0), expected);
        // This has to follow the load above, which would have moved a torn g.json aside under
        // another name.
        EXPECT_EQ(Names(folder.path), std::vector<std::string>{"g.json"}) << "nothing torn or moved aside";
        EXPECT_TRUE(store.Sync());
        EXPECT_EQ(SaveStore(folder.path).Load("SaveRoleID", "g.json", 0), 2);
    }
}
