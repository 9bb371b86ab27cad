#include "frame/EventType.h"
#include "frame/FrameGameData.h"
#include "frame/FrameTestSupport.h"
#include "frame/GameData.h"
#include "frame/Helper.h"
#include "frame/LoaderManager.h"
#include "frame/LocalDataManager.h"
#include "frame/PrefsData.h"
#include "frame/TIO_TimeManager.h"
#include "frame/Tools.h"
#include "platform/time/TimeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

TEST(LocalDataManagerTest, FomatUrlAppendsTheExtensionUnlessADotFollowsTheFirstCharacter) {
    const std::string ext(SaveStore::Extension());
    EXPECT_EQ(LocalDataManager::fomatUrl("GlobleData/GlobleData"), "GlobleData/GlobleData" + ext);
    EXPECT_EQ(LocalDataManager::fomatUrl("a.txt"), "a.txt");
    EXPECT_EQ(LocalDataManager::fomatUrl(".hidden"), ".hidden" + ext);
}

TEST(LocalDataManagerTest, GlobalValuesReachStorageOnlyWhenSynced) {
    FrameSandbox box;
    auto& m = LocalDataManager::Instance();
    EXPECT_FALSE(EaseUse::GetGlobleData<bool>("IsMusic", true) == false); // not open yet: the default
    EaseUse::SetGlobleData<bool>("IsMusic", false);                       // ignored before init
    m.init();
    EXPECT_EQ(box.Reopen()->Load<int>("globleDataId", LocalDataManager::fomatUrl(m.globleDataPath), 0), 111);
    EXPECT_TRUE(EaseUse::GetGlobleData<bool>("IsMusic", true));

    m.SaveGlobleData<bool>("IsMusic", false);
    EXPECT_FALSE(m.ReadGlobleData<bool>("IsMusic", true));
    // The process ends without a sync: the next launch reads the default again.
    EXPECT_TRUE(box.Reopen()->Load<bool>("IsMusic", LocalDataManager::fomatUrl(m.globleDataPath), true));
    m.SyncGlobleData();
    EXPECT_FALSE(box.Reopen()->Load<bool>("IsMusic", LocalDataManager::fomatUrl(m.globleDataPath), true));

    m.SaveGlobleData<int>("SaveRoleID", 4);
    m.DelGlobleKey("IsMusic"); // writes at once, the unsynced value included
    auto next = box.Reopen();
    EXPECT_FALSE(next->KeyExists("IsMusic", LocalDataManager::fomatUrl(m.globleDataPath)));
    EXPECT_EQ(next->Load<int>("SaveRoleID", LocalDataManager::fomatUrl(m.globleDataPath), 0), 4);

    // AgeType and RandomDressNum through GameData, with their defaults.
    EXPECT_EQ(GameData::Instance().AgeType(), AgeType::Privacy);
    EXPECT_EQ(GameData::Instance().RandomNum(), 3);
    GameData::Instance().SetAgeType(AgeType::Over);
    EXPECT_EQ(GameData::Instance().AgeType(), AgeType::Over);
}

TEST(LocalDataManagerTest, RecordFilesAreWrittenAtOnceAndReadWithDefaults) {
    FrameSandbox box;
    auto& m = LocalDataManager::Instance();
    m.init();
    EXPECT_EQ(m.ReadData<int>("AvatarDressData", "VantorAvatarData/AvatarData_1", 7), 7);
    EXPECT_TRUE(m.saveDataToFile<int>(5, "VantorAvatarData/AvatarData_1", "AvatarDressData"));
    EXPECT_TRUE(
        box.Reopen()->FileExists("VantorAvatarData/AvatarData_1" + std::string(SaveStore::Extension())));
    EXPECT_EQ(m.ReadData<int>("AvatarDressData", "VantorAvatarData/AvatarData_1"), 5);
    EXPECT_TRUE(box.Logged("read:VantorAvatarData/AvatarData_1"));
    m.DelData("VantorAvatarData/AvatarData_1");
    EXPECT_FALSE(m.FileExists("VantorAvatarData/AvatarData_1"));
}

// A saved record, named by its class in the record file.
struct SampleRecord : LocalData {
    std::string roleName;
};

TEST(LocalDataManagerTest, ARecordIsFiledUnderItsClassName) {
    FrameSandbox box;
    SaveTypes::Register<SampleRecord>(
        "SampleRecord",
        [](SaveWriter& w, const SampleRecord& r) {
            w.WriteProperty("SaveNameID", r.SaveNameID);
            w.WriteProperty("roleName", r.roleName);
        },
        [](SaveReader& r, SampleRecord& v) {
            for (std::string n; r.NextProperty(n);)
                if (n == "SaveNameID")
                    v.SaveNameID = r.Read<int>();
                else if (n == "roleName")
                    v.roleName = r.Read<std::string>();
        });
    auto& m = LocalDataManager::Instance();
    m.init();
    SampleRecord rec;
    rec.SaveNameID = 2;
    rec.roleName = "Mia";
    EXPECT_TRUE(m.saveDataToFile(rec, "Works/Role_2"));
    auto stored = box.Reopen();
    EXPECT_EQ(stored->GetKeys("Works/Role_2" + std::string(SaveStore::Extension())),
              (std::vector<std::string>{"SampleRecord"}));
    EXPECT_EQ(m.ReadData<SampleRecord>("SampleRecord", "Works/Role_2").roleName, "Mia");
    // The older one-record-per-file pair.
    EXPECT_TRUE(m.SaveData111(rec, "Old/Role_"));
    auto old = m.ReadData11<SampleRecord>("Old/Role_2.data");
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->roleName, "Mia");
    EXPECT_FALSE(m.ReadData11<SampleRecord>("Old/Role_9.data").has_value());
    EXPECT_FALSE(m.ReadData11<SampleRecord>("../Role_2.data").has_value());
    EXPECT_FALSE(m.SaveData111(rec, "../Role_"));
    EXPECT_TRUE(box.Logged("Write:"));

    m.SaveData(SampleRecord{}, "Works/Role_3"); // cached only
    EXPECT_TRUE(m.FileExists("Works/Role_3"));
    EXPECT_FALSE(box.Reopen()->FileExists("Works/Role_3" + std::string(SaveStore::Extension())));
    SaveTypes::Unregister<SampleRecord>();
}

TEST(PrefsDataTest, EncodingsAndStoredDefaults) {
    FrameSandbox box;
    auto& p = PrefsData::Instance();
    EXPECT_EQ(p.GetInt("n", 4), 4);
    EXPECT_FALSE(p.HasKey("n")); // plain reads store nothing
    EXPECT_TRUE(p.GetBool("b", true));
    EXPECT_TRUE(p.HasKey("b")); // bools store their default, as 1
    EXPECT_EQ(box.prefs->GetInt("b"), 1);
    box.prefs->SetInt("b", 2);
    EXPECT_FALSE(p.GetBool("b")); // only 1 is true
    EXPECT_EQ(p.GetString("s", "d"), "d");
    EXPECT_TRUE(p.HasKey("s"));

    for (int v : {5, 7, 9})
        p.SetIntList("list", v);
    EXPECT_EQ(box.prefs->GetString("list"), "5,7,9");
    EXPECT_EQ(p.GetIntList("list"), (std::vector<int>{5, 7, 9}));
    EXPECT_TRUE(p.GetIntList("none").empty());
    // A stored text that is not what it should be is logged with the file and the key and read as the
    // default; only a caller's default that is no number is an error.
    box.prefs->SetString("list", "5,x");
    EXPECT_TRUE(p.GetIntList("list").empty());
    EXPECT_TRUE(box.Logged(box.prefs->FilePath().string() + ": key \"list\""));
    box.prefs->SetString("big", "12x");
    EXPECT_EQ(p.GetBigInt("big", "7"), 7);
    EXPECT_TRUE(box.Logged(box.prefs->FilePath().string() + ": key \"big\""));
    EXPECT_THROW(p.GetBigInt("absent", "seven"), std::invalid_argument);
    p.Delete("big");

    EXPECT_EQ(p.GetBigInt("big", "12"), 12);
    EXPECT_FALSE(p.HasKey("big"));
    p.SetBigInt("big", 9007199254740993LL);
    EXPECT_EQ(p.GetBigInt("big"), 9007199254740993LL);

    // The ad counters are read once and then served from memory.
    box.prefs->SetInt("StimulateAdsNum", 3);
    auto& fg = FrameGameData::Instance();
    EXPECT_EQ(fg.StimulateAdsNum(), 3);
    box.prefs->SetInt("StimulateAdsNum", 8);
    EXPECT_EQ(fg.StimulateAdsNum(), 3);
    fg.SetStimulateAdsNum(4);
    EXPECT_EQ(box.prefs->GetInt("StimulateAdsNum"), 4);
    EXPECT_FALSE(fg.UnlockAllInsertAds());
    EXPECT_TRUE(p.HasKey("UnlockAllInsertAds"));
    FrameGameData::SetInstance(nullptr);
}

TEST(GameDataTest, TheTickerCountsTheInterstitialCoolDownDown) {
    FrameSandbox box;
    ManualTime time;
    GameData::SetInstance(nullptr);
    auto& g = GameData::Instance();
    for (int i = 0; i < 59; ++i)
        g.TimeUp();
    EXPECT_FALSE(g.insertCanShow);
    g.TimeUp();
    EXPECT_TRUE(g.insertCanShow);
    g.TimeUp();
    EXPECT_EQ(g.insertTime, 0); // stops counting once it may show

    // Init ticks once a second on game time.
    GameData::SetInstance(nullptr);
    auto& fresh = GameData::Instance();
    int ticks = 0;
    EventCenter::AddListener(EventType::OneSceondTimeUp, CallBack<>(&ticks, "count", [&] { ++ticks; }));
    fresh.Init();
    time.StepN(61, 0.05); // 3.05 s
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fresh.insertTime, 57);
    // A replaced instance takes its ticker and its listener with it.
    GameData::SetInstance(nullptr);
    time.StepN(40, 0.05);
    EXPECT_EQ(ticks, 3);
    // The next instance's ticker does not reach the old one's listener.
    GameData::Instance().Init();
    time.StepN(21, 0.05);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(GameData::Instance().insertTime, 59);
    GameData::SetInstance(nullptr);
}

TEST(ToolsTest, RepeatIntervalCallsOnEveryIntervalAndEndsOnTheLast) {
    ManualTime time;
    std::vector<std::string> calls;
    Tools::Instance().RepeatInterval(
        false, 3, 1,
        [&] { calls.push_back("a@" + std::to_string(static_cast<int>(time.clock.time() + 0.01))); },
        [&] { calls.push_back("e"); });
    time.StepN(300, 0.02); // 6 s
    EXPECT_EQ(calls, (std::vector<std::string>{"a@1", "a@2", "a@3", "e"}));

    int immediate = 0, ends = 0;
    Tween forever = Tools::Instance().RepeatInterval(
        true, -1, 0.5f, [&] { ++immediate; }, [&] { ++ends; });
    EXPECT_EQ(immediate, 1);
    time.StepN(55, 0.02); // 1.1 s (a tween starts with the frame after the call)
    EXPECT_EQ(immediate, 3);
    EXPECT_EQ(ends, 2); // a count of -1 never reaches 0 and stays negative: the end runs every time
    forever.Kill();
}

TEST(DayAndOfflineCountersTest, FirstReadsAndStoredForms) {
    FrameSandbox box;
    LocalDataManager::Instance().init();
    EXPECT_EQ(Helper::IsNewDay("SignDay"), 1); // nothing stored: yesterday's midnight
    Helper::SetNewDay("SignDay");
    EXPECT_EQ(Helper::IsNewDay("SignDay"), 0);

    // Days are counted on the local calendar: from midnight before the spring daylight-saving change
    // to half past midnight the day after is one day, although only 23.5 hours pass.
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const std::time_t marchMidnight = 1774738800; // 2026-03-29 00:00 CET; clocks go forward at 02:00
    LocalDataManager::Instance().SaveGlobleData<long long>("DstDay", marchMidnight);
    EXPECT_EQ(Helper::IsNewDayAt("DstDay", marchMidnight + 23 * 3600 + 1800), 1); // 03-30 00:30 CEST
    EXPECT_EQ(Helper::IsNewDayAt("DstDay", marchMidnight + 22 * 3600), 0);        // 03-29 23:00 CEST
    EXPECT_EQ(Helper::IsNewDayAt("Unset", marchMidnight + 23 * 3600 + 1800), 1);
    if (oldTz)
        setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    auto& t = TIO_TimeManager::Instance();
    EXPECT_EQ(t.GetOfflineTimeToInt(TimeType::Second, "Offline"), 0); // absent: set to now first
    const std::string stored = box.prefs->GetString("Offline");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front(), '-'); // the local kind sits in the top bits of the binary form
    const std::int64_t ticks = 638'000'000'000'000'000;
    EXPECT_EQ(TIO_TimeManager::TicksOf(TIO_TimeManager::ToBinary(ticks)), ticks);
    // Two hours ago.
    box.prefs->SetString("Past", std::to_string(TIO_TimeManager::ToBinary(TIO_TimeManager::NowLocalTicks() -
                                                                          7200LL * 10'000'000)));
    EXPECT_EQ(t.GetOfflineTimeToInt(TimeType::Hour, "Past"), 2);
    EXPECT_EQ(t.GetOfflineTimeToInt(TimeType::Minute, "Past"), 120);
    EXPECT_NEAR(t.GetOfflineTimeToDouble(TimeType::Second, "Past"), 7200, 5);
    box.prefs->SetString("Broken", "soon");
    EXPECT_EQ(t.GetOfflineTimeToInt(TimeType::Second, "Broken"), 0);
    EXPECT_TRUE(box.Logged("is not a stored time"));
    TIO_TimeManager::SetInstance(nullptr);
}
