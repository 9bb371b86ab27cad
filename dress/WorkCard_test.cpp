/*
 * Follows a work through a card and back: a record and a small picture are encoded, then read or
 * imported, and the result is compared with the starting record, the stored file or an expected
 * refusal. The helpers supply a record that Read leaves unchanged and a PNG with freely chosen
 * text chunks, so a test alters just the part it is about. Each test opens a sandbox first, and
 * the tests that import set up DressData before the first card is opened. Reading is judged by
 * Contents, importing by the works and the number that WorksData holds afterwards.
 */
#include "dress/WorkCard.h"

#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "dress/WorksData.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngChunks.h"
#include "platform/resources/PngCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
using B = BigEquipType;

// Categories 1 to 16 all have an entry and the three real parts sit in their own categories, so
// DropUnknown has nothing to remove or fill in. Records can therefore be compared directly before
// and after a card.
AvatarDressData SampleRecord() {
    AvatarDressData r;
    r.roleID = 3;
    r.roleName = "Mint \xE5\xB0\x8F\xE7\x8C\xAB"; // a name the user gave, not ASCII
    r.Text = "Hello!";
    r.ColorDataDic[B::Ears][0] = "D8FFE8FF";
    // A category present without colours. The ColorDataDic comparison after an import fails if
    // this empty entry gets lost on the way.
    r.ColorDataDic[B::Mouth] = {};
    r.BodyVecDic[B::Dialog] = {12, -40.5f};
    r.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>();
    for (int c = 1; c <= 16; ++c)
        (*r.BodyDataDic)[static_cast<B>(c)] = -1;
    (*r.BodyDataDic)[B::Body] = 220101;
    (*r.BodyDataDic)[B::Ears] = 220201;
    (*r.BodyDataDic)[B::Dialog] = 221501;
    return r;
}

Texture2D Picture() {
    Texture2D t(6, 4);
    // Values wrap at 256: index 24 gives 264 - 256 = 8. Alpha falls on indexes 3, 7, 11 and so on,
    // giving 33, 77, 121; these stay odd and never hit 255, so the picture is not opaque and its
    // alpha channel has to survive encoding.
    for (std::size_t i = 0; i < t.MutablePixels().size(); ++i)
        t.MutablePixels()[i] = static_cast<std::uint8_t>(i * 11);
    return t;
}

// Adds the chunks as given, bypassing WorkCard, so a card can lack a chunk or hold a text that
// Encode would not write.
std::vector<std::uint8_t> CardWith(const std::vector<PngTextChunk>& chunks) {
    return AddPngTextChunks(EncodePng(Picture()), chunks);
}

std::string WorkFile(int n) {
    return LocalDataManager::fomatUrl(WorksData::WorkPath(n));
}
} // namespace

TEST(WorkCardTest, ACardCarriesItsWorkAndItsPicture) {
    DressSandbox box;
    const AvatarDressData record = SampleRecord();
    const Texture2D picture = Picture();
    const auto card = WorkCard::Encode(picture, record);
    ASSERT_FALSE(card.empty());

    WorkCard::Contents read;
    std::string error;
    ASSERT_TRUE(WorkCard::Read(card.data(), card.size(), read, &error)) << error;
    EXPECT_EQ(read.version, 1);
    EXPECT_EQ(read.width, 6);
    EXPECT_TRUE(read.dropped.empty());
    // Comparing the texts covers whatever a saved work's file holds, without comparing field by
    // field.
    EXPECT_EQ(WorkCard::RecordText(read.record), WorkCard::RecordText(record));
    // The record is exactly a saved work's file: what the store writes for it.
    box.store->Save<AvatarDressData>("AvatarDressData", record, "w.json");
    ASSERT_TRUE(box.store->Store("w.json"));
    // Binary mode keeps line ends untranslated, as the comparison below is byte for byte.
    std::ifstream in(box.store->BaseFolder() / "w.json", std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), {});
    PngScan scan;
    // Read hands back a parsed record, so the raw chunk text has to be fetched with a scan of its
    // own.
    ASSERT_TRUE(ScanPng(card.data(), card.size(), {WorkCard::kRecordKeyword}, {}, scan));
    EXPECT_EQ(*scan.Text(WorkCard::kRecordKeyword), stored);

    const auto pixels = DecodePng(card.data(), card.size());
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->Pixels(), picture.Pixels());
}

TEST(WorkCardTest, WhatThisBuildDoesNotKnowIsDroppedAndListed) {
    DressSandbox box;
    AvatarDressData r = SampleRecord();
    (*r.BodyDataDic)[B::Clothes] = 991201;         // a part of a later catalogue
    (*r.BodyDataDic)[B::Bangs] = 220201;           // an ears part in the bangs
    (*r.BodyDataDic)[static_cast<B>(42)] = 224201; // a category of a later version
    r.BodyDataDic->erase(B::Wings);                // a category the card lacks
    r.ColorDataDic[static_cast<B>(0)][0] = "FFFFFFFF";
    r.ColorDataDic[B::Ears][1] = "#12345";
    r.BodyVecDic[B::Body] = {1, 2};
    const auto card = WorkCard::Encode(Picture(), r);
    WorkCard::Contents read;
    std::string error;
    ASSERT_TRUE(WorkCard::Read(card.data(), card.size(), read, &error)) << error;
    const auto& parts = *read.record.BodyDataDic;
    // Category 42 is gone and the erased Wings entry is back, which brings the count to 16 again.
    EXPECT_EQ(parts.size(), 16u);
    EXPECT_EQ(parts.at(B::Clothes), -1);
    EXPECT_EQ(parts.at(B::Bangs), -1);
    EXPECT_EQ(parts.at(B::Wings), -1);
    EXPECT_EQ(parts.at(B::Ears), 220201) << "known parts stay";
    EXPECT_EQ(read.record.ColorDataDic.count(static_cast<B>(0)), 0u);
    EXPECT_EQ(read.record.ColorDataDic.at(B::Ears), (std::map<int, std::string>{{0, "D8FFE8FF"}}));
    EXPECT_EQ(read.record.BodyVecDic.size(), 1u);
    // Two wrong parts, category 42, the colour of category 0, the malformed Ears colour and the
    // Body position make six. The missing Wings entry is filled with -1 but not listed, since
    // nothing was taken out.
    EXPECT_EQ(read.dropped.size(), 6u);
    const std::string summary = WorkCard::DroppedSummary(read.dropped);
    EXPECT_NE(summary.find("part 991201 in Clothes"), std::string::npos) << summary;
    // The summary names three of the six things and counts the rest: 6 - 3 = 3.
    EXPECT_NE(summary.find("3 more"), std::string::npos) << summary;

    // A record with no parts map at all opens as an empty avatar.
    AvatarDressData bare;
    // Filling in the sixteen entries is not reported as a loss, so the returned list stays empty.
    EXPECT_TRUE(WorkCard::DropUnknown(bare).empty());
    ASSERT_TRUE(bare.BodyDataDic);
    EXPECT_EQ(bare.BodyDataDic->size(), 16u);
}

TEST(WorkCardTest, BadCardsAreRefusedWithAReasonAndChangeNothing) {
    DressSandbox box;
    DressData::Instance().SetInitialBodyData(true);
    WorkCard::Imported first;
    const auto good = WorkCard::Encode(Picture(), SampleRecord());
    // One good import comes first, so the checks after the loop have a work and a number that a
    // refused card could disturb.
    ASSERT_TRUE(WorkCard::Import(good.data(), good.size(), first));
    ASSERT_EQ(first.roleID, 1);
    const std::string record = WorkCard::RecordText(SampleRecord());
    const std::string version = "1";

    auto cut = good;
    // The closing IEND chunk of a PNG takes 12 bytes, so removing 20 also cuts 8 bytes into the
    // chunk before it.
    cut.resize(good.size() - 20);
    const std::string text = "{\"AvatarDressData\": 1}";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Apart from the fault it is named for, a card built by CardWith is well formed, which ties
    // the reason to that fault. The plain picture lacks both chunks, and the missing work must be
    // reported rather than the missing version. The oversized record has 300000 bytes against a
    // limit of 256 * 1024 = 262144.
    const std::vector<Case> cases = {
        {"not a PNG", std::vector<std::uint8_t>(text.begin(), text.end()), "not a PNG"},
        {"cut short", cut, "cut short"},
        {"a plain picture", EncodePng(Picture()), "carries no work"},
        {"no version", CardWith({{WorkCard::kRecordKeyword, record}}), "format version"},
        {"bad version", CardWith({{WorkCard::kVersionKeyword, "v2"}, {WorkCard::kRecordKeyword, record}}),
         "format version"},
        {"version 0", CardWith({{WorkCard::kVersionKeyword, "0"}, {WorkCard::kRecordKeyword, record}}),
         "format version"},
        {"not JSON", CardWith({{WorkCard::kVersionKeyword, version}, {WorkCard::kRecordKeyword, "{oops"}}),
         "cannot be used"},
        {"another key", CardWith({{WorkCard::kVersionKeyword, version}, {WorkCard::kRecordKeyword, "{}"}}),
         "holds no work"},
        {"wrong shape",
         CardWith({{WorkCard::kVersionKeyword, version},
                   {WorkCard::kRecordKeyword,
                    R"({"AvatarDressData": {"__type": "AvatarDressData", "value": {"roleID": "x"}}})"}}),
         "not readable"},
        {"oversized record",
         CardWith(
             {{WorkCard::kVersionKeyword, version}, {WorkCard::kRecordKeyword, std::string(300000, ' ')}}),
         "at most"},
    };
    for (const auto& c : cases) {
        WorkCard::Imported imported;
        std::string error;
        EXPECT_FALSE(WorkCard::Import(c.bytes.data(), c.bytes.size(), imported, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    }
    // A refused card must neither leave a work behind nor use up a number.
    EXPECT_EQ(WorksData::WorkNumbers(), (std::vector<int>{1}));
    EXPECT_EQ(WorksData::Instance().DressSaveRoleID(), 1);

    // A newer card format is still read: its record is read by name like any record.
    const auto newer = CardWith({{WorkCard::kVersionKeyword, "2"}, {WorkCard::kRecordKeyword, record}});
    WorkCard::Contents read;
    EXPECT_TRUE(WorkCard::Read(newer.data(), newer.size(), read));
    EXPECT_EQ(read.version, 2);
}

TEST(WorkCardTest, OpeningACardAddsANewWorkWithTheNextNumber) {
    DressSandbox box;
    DressData::Instance().SetInitialBodyData(true);
    // With the last number at 6, the imports must get 7 and 8; the roleID of 3 inside both cards
    // plays no part.
    WorksData::Instance().SetDressSaveRoleID(6);
    AvatarDressData named = SampleRecord();
    // Built afresh rather than copied from `named`, because a copy would share the parts map
    // through its shared_ptr.
    AvatarDressData unnamed = SampleRecord();
    unnamed.roleName = "Unnamed-3";
    WorkCard::Imported a, b;
    const auto cardA = WorkCard::Encode(Picture(), named);
    const auto cardB = WorkCard::Encode(Picture(), unnamed);
    ASSERT_TRUE(WorkCard::Import(cardA.data(), cardA.size(), a));
    ASSERT_TRUE(WorkCard::Import(cardB.data(), cardB.size(), b));
    EXPECT_EQ(a.roleID, 7);
    EXPECT_EQ(b.roleID, 8);
    const auto storedA =
        box.Reopen()->Load<AvatarDressData>("AvatarDressData", WorkFile(7), AvatarDressData{});
    const auto storedB =
        box.Reopen()->Load<AvatarDressData>("AvatarDressData", WorkFile(8), AvatarDressData{});
    EXPECT_EQ(storedA.roleID, 7);
    EXPECT_EQ(storedA.roleName, named.roleName) << "a name the user gave stays";
    EXPECT_EQ(storedB.roleName, "Unnamed-8") << "a default name follows the number";
    // Stops the test here if the map is missing, as the next line dereferences it. That line
    // compares the maps themselves; comparing the pointers would only compare addresses.
    ASSERT_TRUE(storedA.BodyDataDic);
    EXPECT_EQ(*storedA.BodyDataDic, *named.BodyDataDic);
    EXPECT_EQ(storedA.ColorDataDic, named.ColorDataDic);
    EXPECT_EQ(storedA.Text, "Hello!");
    EXPECT_EQ(WorksData::Instance().DressSaveRoleID(), 8);
}
