/*
 * Checks DressData on a sandbox of fixture tables and files, from loading through resets, random
 * picks and unlocks to saving. Each test builds its own DressSandbox before it touches
 * DressData::Instance(). Tests that need a changed file or stored value to be read afresh drop the
 * instance and call Init again. Ids and counts come from the sandbox's default rows unless a test
 * passes its own.
 */
#include "dress/ConstClass.h"
#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "dress/WorksData.h"
#include "frame/FrameGameData.h"

#include <gtest/gtest.h>

#include <set>

namespace {
using B = BigEquipType;

} // namespace

TEST(DressDataTest, InitLoadsTheFourTablesAndTheEightFilters) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    EXPECT_TRUE(FrameGameData::Instance().isInit);
    EXPECT_EQ(dd.DressUpTableDic.size(), DefaultRows().size());
    EXPECT_EQ(dd.FilePathTableDic.size(), 16u);
    EXPECT_EQ(dd.GetGlobalData("randomcolor")->param, "FF0000#00FF00#0000FF");
    ASSERT_EQ(dd.FilterVecList.size(), 8u);
    EXPECT_EQ(dd.FilterVecList[0].w, -1);
    // Filter 0 is the separate first entry, so filter 5 is the fifth hue of the loop in
    // InitFilter.
    EXPECT_FLOAT_EQ(dd.FilterVecList[5].x, -0.62f);
    EXPECT_FLOAT_EQ(dd.FilterVecList[7].w, -0.8f);
    EXPECT_EQ(dd.GetDressForID(999)->ID, 220101) << "a miss answers with the first row";
    EXPECT_TRUE(box.Logged("DressUpJsonObject"));
    EXPECT_EQ(dd.GetDressForBigEquipType(B::Bangs)->ID, 220401);
    EXPECT_EQ(dd.GetDressForBigEquipType(B::Anim), nullptr);
    EXPECT_TRUE(dd.GetDressForID(220301)->groupID.has_value());
    EXPECT_FALSE(dd.GetDressForID(220601)->groupID.has_value());
}

TEST(DressDataTest, ABrokenTableIsLoggedAndTheOthersStillLoad) {
    DressSandbox box;
    // The third line breaks the load after one good row, which is the single row expected below.
    box.WriteResource("Table/filepath.txt", "[\n{\"ID\":1,\"path\":\"1_body\",\"typeID\":1},\nnot json\n]");
    // The sandbox's instance has already loaded the intact table, so a new one is needed to read
    // this file.
    DressData::SetInstance(nullptr);
    DressData::Instance().Init();
    EXPECT_EQ(DressData::Instance().FilePathTableDic.size(), 1u);
    // The global table is loaded after the broken one, so its five rows show that Init went on.
    EXPECT_EQ(DressData::Instance().GlobalTableDic.size(), 5u);
    EXPECT_TRUE(box.Logged("Table/filepath"));
}

TEST(DressDataTest, DrawingOrderFollowsTheExchangeSortNotTheInputOrder) {
    // Layer indices 5, 5 and 3 for categories 1, 2 and 3, higher ones for the others.
    std::vector<FixtureRow> rows;
    // Gives ids 220101 to 221601 and, from category 4 on, layers 14 to 26, so those categories are
    // already in order and only the first three move.
    for (int t = 1; t <= 16; ++t)
        rows.push_back({220001 + t * 100, t, t <= 2 ? 5 : t == 3 ? 3 : 10 + t, 0, 1, 0, true, {"x"}});
    rows.push_back({220102, 1, 0, 0, 1, 0, true, {"x"}}); // only a category's first row counts
    DressSandbox box(rows, "220101");
    const std::vector<B> order = DressData::Instance().SortingDressItem();
    ASSERT_EQ(order.size(), 16u);
    // A stable sort would give Eyes, Body, Ears; Ears ahead of Body is the mark of the exchange
    // sort.
    EXPECT_EQ(order[0], B::Eyes);
    EXPECT_EQ(order[1], B::Ears);
    EXPECT_EQ(order[2], B::Body);
    EXPECT_EQ(order[3], B::Bangs);
    EXPECT_EQ(order[15], B::Background);
}

TEST(DressDataTest, TheInitialCharacterWearsTheLaterIdOfACategory) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    dd.SetInitialBodyData(true);
    ASSERT_EQ(dd.DressBodyDataDic->size(), 16u);
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Body), 220102);
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Ears), 220201);
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Bangs), 220401);
    // The initial character names no mouth, so the -1 of the reset is still there.
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Mouth), -1);
    EXPECT_EQ(dd.DressColorDataDic.size(), 16u);

    // Gives the second reset a colour to remove; otherwise the check for an empty Ears entry would
    // prove nothing.
    dd.DressColorDataDic[B::Ears][0] = Color::Black();
    dd.SetInitialBodyData(false);
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Body), 220101);
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Ears), -1);
    EXPECT_TRUE(dd.DressColorDataDic.at(B::Ears).empty());
}

TEST(DressDataTest, DefaultColoursAndTheirTextForm) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    dd.SetInitialBodyData(true);
    // Has to follow SetInitialBodyData, which empties the colour map, and precede
    // GetDressBodyData, which turns the colours into text.
    dd.InitDressRoleColor();
    dd.GetDressBodyData();
    const auto& texts = dd.MyAvararDressData.ColorDataDic;
    struct Case {
        // Each channel becomes two hex digits with alpha last: 216, 255, 232, 255 reads D8FFE8FF.
        B type;
        int layer;
        const char* text;
    } cases[] = {{B::Body, 0, "D8FFE8FF"},    {B::Ears, 0, "D8FFE8FF"},     {B::Eyes, 1, "D0FBFFFF"},
                 {B::Bangs, 2, "86F3FFFF"},   {B::Backhair, 1, "FFFFFFFF"}, {B::Tattoo, 0, "A0A6FFFF"},
                 {B::Faceacc, 1, "FF9DB5FF"}, {B::Clothes, 0, "151515FF"},  {B::Clothes, 1, "FFF29AFF"}};
    for (const Case& c : cases)
        EXPECT_EQ(texts.at(c.type).at(c.layer), c.text) << EnumName(c.type) << " layer " << c.layer;
    EXPECT_EQ(texts.size(), 16u) << "every category, the empty ones too";
    EXPECT_TRUE(texts.at(B::Mouth).empty());
    EXPECT_EQ(dd.MyAvararDressData.BodyDataDic, dd.DressBodyDataDic) << "the live map itself";
    // Not in edit mode, so the number comes from WorksData, which has no saved work yet and offers
    // 1.
    EXPECT_EQ(dd.MyAvararDressData.roleID, 1);
    EXPECT_EQ(dd.MyAvararDressData.roleName, "Unnamed-1");
}

TEST(DressDataTest, RandomPicksSkipLockedInactiveAndRemoveRowsUnlessUnlocked) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(dd.GetRandomDressUpID(B::Hands), -1) << "locked, inactive and remove rows only";
    std::set<int> bangs;
    // With two candidates, fifty draws miss one of them with a chance of about 2 in 2 to the 50th,
    // so the full set can be expected.
    for (int i = 0; i < 50; ++i)
        bangs.insert(dd.GetRandomDressUpID(B::Bangs));
    EXPECT_EQ(bangs, (std::set<int>{220401, 220402}));

    dd.SaveAllUnlockItem(B::Hands, 221300); // the remove row, once unlocked, is a candidate
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dd.GetRandomDressUpID(B::Hands), 221300);
    dd.SaveAllUnlockItem(B::Bangs, 220404);
    bangs.clear();
    for (int i = 0; i < 80; ++i)
        bangs.insert(dd.GetRandomDressUpID(B::Bangs));
    EXPECT_EQ(bangs, (std::set<int>{220401, 220402, 220404}));

    // The random box offers active rows of lock kind 1 not yet unlocked.
    EXPECT_EQ(dd.GetRandomBoxID(), 220403);
    // 220403 was the sole candidate, so unlocking it empties the box and the answer turns to -1.
    dd.SaveAllUnlockItem(B::Bangs, 220403);
    EXPECT_EQ(dd.GetRandomBoxID(), -1);
}

TEST(DressDataTest, AFixedSeedGivesTheSamePicks) {
    DressSandbox box;
    // The seed alone is not enough: the number of candidates sets the range of each draw, so the
    // unlocks must stay the same between the two runs.
    auto pick = [] {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i)
            out.push_back(DressData::Instance().GetRandomDressUpID(B::Bangs));
        return out;
    };
    DressData::Instance().SeedRandom(3);
    const auto first = pick();
    DressData::Instance().SeedRandom(3);
    EXPECT_EQ(pick(), first);
}

TEST(DressDataTest, AnUnlockReachesTheDiskAtOnceAndSurvivesAnAbruptEnd) {
    DressSandbox box;
    DressData::Instance().SaveAllUnlockItem(B::Bangs, 220403);
    // No focus loss, no sync: the process is gone.
    box.RestartProcess(false);
    const auto& back = DressData::Instance().AllUnlockItem();
    // The map now comes from storage, and every category is there although a single id was ever
    // unlocked.
    EXPECT_EQ(back.size(), 16u);
    EXPECT_EQ(back.at(B::Bangs), std::vector<int>{220403});
    EXPECT_TRUE(back.at(B::Ears).empty());
}

TEST(DressDataTest, UnlockingAnIdAlreadyHeldWritesNothing) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    dd.SaveAllUnlockItem(B::Bangs, 220403);
    // Any write of the global data would carry this probe to the file. Its absence there shows
    // that the second unlock returned before saving.
    LocalDataManager::Instance().SaveGlobleData<int>("Probe", 1); // in memory only
    dd.SaveAllUnlockItem(B::Bangs, 220403);
    EXPECT_EQ(dd.AllUnlockItem().at(B::Bangs).size(), 1u);
    EXPECT_FALSE(box.Reopen()->KeyExists("Probe", box.GlobalFile()))
        << "the global data was not written again";
}

TEST(DressDataTest, AStoredUnlockMapWithoutACategoryAnswersForItWithAnEmptyList) {
    DressSandbox box;
    LocalDataManager::Instance().SaveGlobleData<DressData::UnlockMap>(ConstClass::UnLockDressData,
                                                                      {{B::Bangs, {220403}}});
    // The unlock map is cached in the instance, so the stored one is read only by a new instance.
    DressData::SetInstance(nullptr);
    DressData::Instance().Init();
    auto& all = DressData::Instance().AllUnlockItem();
    EXPECT_EQ(all.at(B::Bangs), std::vector<int>{220403});
    ASSERT_EQ(all.size(), 16u);
    EXPECT_TRUE(all.at(B::Hands).empty());
    EXPECT_EQ(DressData::Instance().GetRandomDressUpID(B::Hands), -1);
}

TEST(DressDataTest, ARewardGivenTwiceIsHeldTwiceAndItsCategoryOnce) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    dd.SaveDressNewID(220404);
    dd.SaveDressNewID(220404);
    dd.SaveDressNewID(220601);
    EXPECT_EQ(dd.DressNewList, (std::vector<int>{220404, 220404, 220601}));
    EXPECT_EQ(dd.DressTypeNewList, (std::vector<B>{B::Bangs, B::Mouth}));
}

TEST(DressDataTest, ARecordWithoutAPartsMapNeverLeavesTheLiveMapMissing) {
    DressSandbox box;
    auto& dd = DressData::Instance();
    AvatarDressData record; // as read from a file that lacks the parts map
    // The record is changed as well: it receives the new map and shares it with the live state.
    dd.UseRecordParts(record);
    ASSERT_NE(dd.DressBodyDataDic, nullptr);
    EXPECT_EQ(dd.DressBodyDataDic, record.BodyDataDic);
    EXPECT_EQ(dd.DressBodyDataDic->size(), 16u);
    EXPECT_EQ(dd.DressBodyDataDic->at(B::Body), -1);
    // Collecting and saving both use the parts map, so this runs the whole path with every
    // category at -1.
    dd.GetDressBodyData();
    EXPECT_TRUE(dd.SaveDressData());
}
