/*
 * Runs a real export in a sandbox and checks the files it leaves. Three works are saved, one card
 * name is occupied beforehand and one requested number does not exist, so naming, failure and
 * continuation show up in a single run. A second export over the same folder then covers
 * cancelling and repeated names.
 */
#include "dress/CardExport.h"

#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "dress/WorkCard.h"
#include "dress/WorksData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
// Returns the number the saved work received; in the fresh sandbox three calls give 1, 2 and 3,
// which the exporter's list relies on.
int SaveNewWork() {
    auto& dd = DressData::Instance();
    dd.isEdit = false;
    dd.GetDressBodyData();
    EXPECT_TRUE(dd.SaveDressData());
    return dd.MyAvararDressData.roleID;
}
} // namespace

TEST(CardExportTest, EveryWorkBecomesACardAndNoFileIsWrittenOver) {
    DressSandbox box;
    DressData::Instance().SetInitialBodyData(true);
    for (int i = 0; i < 3; ++i)
        SaveNewWork();
    const auto folder = box.root / "cards";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Zandoro-2.png") << "the user's own file";

    WorkPictureOptions small;
    small.size = 64;
    // Work 9 was not saved; it stands before 3 to show that a failure does not stop the export.
    CardExport exporter(folder, {1, 2, 9, 3}, small);
    EXPECT_EQ(exporter.Total(), 4);
    int steps = 0;
    while (exporter.Step())
        ++steps;
    // Four works give three true results, since the fourth call does its work and returns false.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(exporter.Finished());
    EXPECT_FLOAT_EQ(exporter.Progress(), 1);
    ASSERT_EQ(exporter.Written().size(), 3u);
    EXPECT_EQ(exporter.Written()[0].filename(), "Zandoro-1.png");
    EXPECT_EQ(exporter.Written()[1].filename(), "Zandoro-2-2.png");
    EXPECT_EQ(exporter.Written()[2].filename(), "Zandoro-3.png");
    ASSERT_EQ(exporter.Failures().size(), 1u);
    EXPECT_NE(exporter.Failures()[0].find("work 9"), std::string::npos);
    std::ifstream kept(folder / "Zandoro-2.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the user's own file");

    std::ifstream in(exporter.Written()[2], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    WorkCard::Contents card;
    std::string error;
    ASSERT_TRUE(WorkCard::Read(bytes.data(), bytes.size(), card, &error)) << error;
    EXPECT_EQ(card.record.roleID, 3);
    EXPECT_EQ(card.width, 64);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "no temporary is left";

    // A cancelled export stops before its next work; a second export of the same works adds new names.
    CardExport again(folder, WorksData::WorkNumbers(), small);
    EXPECT_TRUE(again.Step());
    again.Cancel();
    EXPECT_FALSE(again.Step());
    // The cancelled Step returned before taking a number, so the count stays at 1.
    EXPECT_EQ(again.Done(), 1);
    ASSERT_EQ(again.Written().size(), 1u);
    EXPECT_EQ(again.Written()[0].filename(), "Zandoro-1-2.png");
}
