/*
 * Checks the stored form of dress records from both sides: text written by hand must load, a saved
 * record must produce the expected text and load again, and unusable text must yield the caller's
 * default. Each test creates its DressSandbox before touching any data, then places or looks for
 * files under the sandbox's root.
 */
#include "dress/AvatarDressDataSerializer.h"
#include "dress/DressTestSupport.h"
#include "dress/WorksData.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

// The folders are made first because an ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is in the file before the caller reads it.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
} // namespace

// A file written by hand from the format's description opens: properties in another order, one the
// reader does not know, one missing.
TEST(AvatarDressDataSerializerTest, AHandWrittenRecordOpens) {
    DressSandbox box;
    WriteFile(box.root / "data/VantorAvatarData/AvatarData_3.json", R"({
      "AvatarDressData": {"__type": "AvatarDressData", "value": {
        "BodyDataDic": {"1": 220101, "15": 221501, "16": -1},
        "futureField": {"deep": [1, {"x": 2}]},
        "Text": "Hi \u4f60\u597d",
        "roleName": "Kitty",
        "ColorDataDic": {"1": {"0": "D8FFE8FF"}, "2": {}},
        "BodyVecDic": {"15": {"y": -40.5, "x": 120, "z": 3}},
        "roleID": 3
      }}})");
    const AvatarDressData r = LocalDataManager::Instance().ReadData<AvatarDressData>(
        "AvatarDressData", "VantorAvatarData/AvatarData_3", AvatarDressData{});
    EXPECT_EQ(r.roleID, 3);
    EXPECT_EQ(r.roleName, "Kitty");
    EXPECT_EQ(r.Text, "Hi 你好");
    // SaveNameID is the property missing from the text, so its value comes from the fresh record.
    EXPECT_EQ(r.SaveNameID, 0);
    EXPECT_EQ(r.ColorDataDic.at(B::Body).at(0), "D8FFE8FF");
    // An empty object still makes an entry: at() would throw if category 2 had been dropped.
    EXPECT_TRUE(r.ColorDataDic.at(B::Ears).empty());
    EXPECT_FLOAT_EQ(r.BodyVecDic.at(B::Dialog).x, 120);
    EXPECT_FLOAT_EQ(r.BodyVecDic.at(B::Dialog).y, -40.5f);
    ASSERT_NE(r.BodyDataDic, nullptr);
    EXPECT_EQ(r.BodyDataDic->at(B::Dialog), 221501);
    EXPECT_EQ(r.BodyDataDic->at(B::Background), -1);
}

TEST(AvatarDressDataSerializerTest, ARecordIsWrittenInItsPropertyOrderAndReadBack) {
    DressSandbox box;
    AvatarDressData rec;
    rec.roleID = 4;
    rec.roleName = "Unnamed-4";
    rec.ColorDataDic[B::Eyes] = {{0, "FFFFFFFF"}, {2, "00000000"}};
    // Without a parts map Write would leave out BodyDataDic, and the order check below looks for
    // all seven names.
    rec.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(AvatarDressData::BodyMap{{B::Body, 220101}});
    ASSERT_TRUE(WorksData::Instance().SaveAvatarDressData(4, rec));
    std::ifstream in(box.root / "data/VantorAvatarData/AvatarData_4.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const char* order[] = {"\"roleID\"",     "\"roleName\"",    "\"Text\"",      "\"ColorDataDic\"",
                           "\"BodyVecDic\"", "\"BodyDataDic\"", "\"SaveNameID\""};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        EXPECT_LT(text.find(order[i]), text.find(order[i + 1])) << order[i] << "\n" << text;
    EXPECT_NE(text.find("\"__type\": \"AvatarDressData\""), std::string::npos);

    const auto back = box.Reopen()->Load<AvatarDressData>(
        "AvatarDressData", LocalDataManager::fomatUrl(WorksData::WorkPath(4)), AvatarDressData{});
    EXPECT_EQ(back.roleName, "Unnamed-4");
    EXPECT_EQ(back.ColorDataDic.at(B::Eyes).at(2), "00000000");
    EXPECT_TRUE(back.BodyVecDic.empty()) << "no Dialog worn: no position";
    EXPECT_EQ(back.BodyDataDic->at(B::Body), 220101);
}

TEST(AvatarDressDataSerializerTest, AbsentOrUnreadableRecordsGiveTheEmptyDefault) {
    // The middle three cases break at growing depth: the record itself, a key of its parts map,
    // then a value in that map.
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"no record key", R"({"Other": {"__type": "int", "value": 1}})"},
        {"record of the wrong shape",
         R"({"AvatarDressData": {"__type": "AvatarDressData", "value": [1, 2]}})"},
        {"a map key that is no number",
         R"({"AvatarDressData": {"__type": "AvatarDressData", "value": {"BodyDataDic": {"x": 1}}}})"},
        {"a part id that is text",
         R"({"AvatarDressData": {"__type": "AvatarDressData", "value": {"BodyDataDic": {"1": "a"}}}})"},
        {"not JSON", "{\"AvatarDressData\": "},
    };
    for (const Case& c : cases) {
        // Each case gets its own sandbox, since all of them write the same file name.
        DressSandbox box;
        WriteFile(box.root / "data/VantorAvatarData/AvatarData_1.json", c.text);
        const AvatarDressData r = LocalDataManager::Instance().ReadData<AvatarDressData>(
            "AvatarDressData", "VantorAvatarData/AvatarData_1", AvatarDressData{});
        // A parts map that had been read, even an empty one, would be non-null, so null shows the
        // default came back.
        EXPECT_EQ(r.BodyDataDic, nullptr) << c.what;
        EXPECT_TRUE(r.roleName.empty()) << c.what;
    }
}
