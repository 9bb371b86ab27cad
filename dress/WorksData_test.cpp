/*
 * Checks how works are numbered, stored and reported by driving DressData's save and then looking
 * at the results in storage. Each test builds its own DressSandbox first, then sets the initial
 * body, because the helpers work on the shared DressData singleton. New works go through
 * SaveNewWork, and their records are read back through a reopened store, so the checks see what
 * was written and not what is still held in memory.
 */
#include "dress/ConstClass.h"
#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "dress/WorksData.h"
#include "frame/CommonData.h"
#include "frame/TrackingSDK.h"
#include "platform/sdk/AnalyticsService.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

std::string WorkFile(int n) {
    return LocalDataManager::fomatUrl(WorksData::WorkPath(n));
}

// Falls back to a default record when nothing is stored for n, so a missing file shows up as a
// failed field check in the caller.
AvatarDressData Stored(DressSandbox& box, int n) {
    return box.Reopen()->Load<AvatarDressData>("AvatarDressData", WorkFile(n), AvatarDressData{});
}

// Clearing isEdit makes the save take a new number instead of rewriting an opened work. The number
// is assigned during SaveDressData, so roleID is read only afterwards. With no name given the
// record keeps the default one, such as "Unnamed-1" for work 1.
int SaveNewWork(const std::string& name = {}) {
    auto& dd = DressData::Instance();
    dd.isEdit = false;
    dd.GetDressBodyData();
    if (!name.empty()) dd.MyAvararDressData.roleName = name;
    EXPECT_TRUE(dd.SaveDressData());
    return dd.MyAvararDressData.roleID;
}
} // namespace

TEST(WorksDataTest, NewWorksAreNumberedFromOneInARow) {
    DressSandbox box;
    DressData::Instance().SetInitialBodyData(true);
    EXPECT_EQ(SaveNewWork(), 1);
    EXPECT_EQ(SaveNewWork(), 2);
    EXPECT_EQ(Stored(box, 1).roleName, "Unnamed-1");
    EXPECT_EQ(Stored(box, 2).roleID, 2);
    EXPECT_EQ(WorksData::WorkNumbers(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(DressData::Instance().isEdit);
}

TEST(WorksDataTest, ACrashAfterASaveNeverReusesItsNumber) {
    DressSandbox box;
    DressData::Instance().SetInitialBodyData(true);
    EXPECT_EQ(SaveNewWork("first"), 1);
    // The counter is on the disk before the process goes, without a focus loss or a sync.
    EXPECT_EQ(box.Reopen()->Load<int>(ConstClass::SaveRoleID, box.GlobalFile(), 0), 1);
    box.RestartProcess(true);
    EXPECT_EQ(SaveNewWork(), 2);
    EXPECT_EQ(Stored(box, 1).roleName, "first") << "work 1 is not overwritten";
}

// Each case sets a counter and a set of files, and expects one more than the larger of the counter
// and the highest file. With counter 3 and files 1 and 2 the answer is 4, so the deleted work's
// number 3 is not handed out again.
TEST(WorksDataTest, ANewNumberIsBeyondBothTheCounterAndTheFolder) {
    struct Case {
        const char* what;
        int counter;
        std::vector<int> files;
        int next;
    } cases[] = {
        {"first launch", 0, {}, 1},
        {"deleted work in the middle", 3, {1, 3}, 4},
        {"last work deleted", 3, {1, 2}, 4},
        {"counter lost, works left", 0, {2, 5}, 6},
        {"counter behind the folder (the old crash)", 4, {1, 5}, 6},
    };
    // The sandbox is built inside the loop so that every case starts with its own.
    for (const Case& c : cases) {
        DressSandbox box;
        auto& m = LocalDataManager::Instance();
        m.SaveGlobleData<int>(ConstClass::SaveRoleID, c.counter);
        for (int n : c.files) {
            AvatarDressData r;
            r.roleID = n;
            ASSERT_TRUE(WorksData::Instance().SaveAvatarDressData(n, r));
        }
        // A stray file of another name does not count.
        m.saveDataToFile<int>(1, "VantorAvatarData/notes", "x");
        DressData::Instance().SetInitialBodyData(true);
        // Asking for the next number stores nothing, so the save that follows must arrive at the
        // same one.
        EXPECT_EQ(WorksData::Instance().NextRoleID(), c.next) << c.what;
        EXPECT_EQ(SaveNewWork(), c.next) << c.what;
        EXPECT_EQ(WorksData::Instance().DressSaveRoleID(), c.next) << c.what;
    }
}

TEST(WorksDataTest, SavingAnEditedWorkKeepsItsNumberFileAndName) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    dd.SetInitialBodyData(true);
    SaveNewWork();
    SaveNewWork();
    // The gallery reopens work 1, which the user has named.
    AvatarDressData opened = Stored(box, 1);
    opened.roleName = "My cat";
    ASSERT_TRUE(WorksData::Instance().SaveAvatarDressData(1, opened));
    dd.MyAvararDressData = opened;
    dd.UseRecordParts(dd.MyAvararDressData);
    dd.isEdit = true;
    (*dd.DressBodyDataDic)[B::Mouth] = 220601;
    dd.GetDressBodyData();
    ASSERT_TRUE(dd.SaveDressData());
    const AvatarDressData back = Stored(box, 1);
    EXPECT_EQ(back.roleID, 1);
    EXPECT_EQ(back.roleName, "My cat");
    EXPECT_EQ(back.BodyDataDic->at(B::Mouth), 220601);
    EXPECT_EQ(WorksData::WorkNumbers(), (std::vector<int>{1, 2}));
    // Two works were created and the edit took no number, so the counter is still 2.
    EXPECT_EQ(WorksData::Instance().DressSaveRoleID(), 2);
    EXPECT_FALSE(dd.isEdit);
}

TEST(WorksDataTest, ASaveReportsTheWornPartsInCategoryOrder) {
    DressSandbox box;
    AnalyticsOptions options;
    options.folder = box.root / "analytics";
    TrackingSDK::Instance().InitAnalytics(options);
    CommonData::Instance().analyzeCountry = true;
    DressData::Instance().SetInitialBodyData(true);
    SaveNewWork();
    std::string sent;
    for (const std::string& line : TrackingSDK::Instance().Service()->PendingRecords())
        if (line.find("zelta_save") != std::string::npos) sent += line;
    // The text must match as one unbroken run, so a missing, extra or reordered part fails. If no
    // save event was recorded, sent is empty and this fails too.
    EXPECT_NE(sent.find("\"save_itemid\":[220102,220201,220301,220401]"), std::string::npos) << sent;
}
