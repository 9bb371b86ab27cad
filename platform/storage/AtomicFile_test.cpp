#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"
#include "platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

namespace {
struct FaultAt {
    explicit FaultAt(WriteStep step) {
        AtomicFile::SetWriteFaultHook([step](WriteStep s) { return s == step; });
    }
    ~FaultAt() { AtomicFile::SetWriteFaultHook(nullptr); }
};
} // namespace

TEST(AtomicFile, FailureAtEveryStepKeepsThePreviousFileWhole) {
    const WriteStep steps[] = {WriteStep::CreateTemp, WriteStep::WriteData, WriteStep::SyncFile,
                               WriteStep::CloseFile,  WriteStep::Rename,    WriteStep::SyncFolder};
    for (WriteStep step : steps) {
        SCOPED_TRACE(WriteStepName(step));
        TempFolder dir;
        auto file = dir.path / "data.json";
        WriteText(file, "old content");
        std::string error;
        {
            FaultAt fault(step);
            EXPECT_FALSE(AtomicFile::Write(file, std::string(4096, 'n'), &error));
        }
        EXPECT_NE(error.find(WriteStepName(step)), std::string::npos) << error;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        // Before the rename the old file stands; a failed folder flush comes after it, so the new one does.
        std::string expected = step == WriteStep::SyncFolder ? std::string(4096, 'n') : "old content";
        EXPECT_EQ(ReadText(file), expected);
        EXPECT_EQ(Names(dir.path), std::vector<std::string>{"data.json"}) << "no temporary file is left";
    }
}

TEST(AtomicFile, WritesNewFileAndCreatesItsFolder) {
    TempFolder dir;
    auto file = dir.path / "a" / "b" / "data.json";
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(file, "hello", &error)) << error;
    EXPECT_EQ(AtomicFile::Read(file), "hello");
    ASSERT_TRUE(AtomicFile::Write(file, "", &error)) << error;
    EXPECT_EQ(AtomicFile::Read(file), "");
    EXPECT_EQ(AtomicFile::Read(dir.path / "missing"), std::nullopt);
}

TEST(AtomicFile, ResolveKeepsNamesInsideTheBase) {
    const std::filesystem::path base = "/data/zd";
    EXPECT_EQ(AtomicFile::Resolve(base, "GlobleData/GlobleData.json"), "/data/zd/GlobleData/GlobleData.json");
    EXPECT_EQ(AtomicFile::Resolve(base, "./a//b"), "/data/zd/a/b");
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a/..", "..", ".", "a/./.."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AtomicFile::Resolve(base, bad), StorageError);
    }
    EXPECT_THROW(AtomicFile::Resolve(base, std::string_view("a\0b", 3)), StorageError);
}

TEST(AtomicFile, MoveAsideKeepsTheFileUnderANewName) {
    TempFolder dir;
    auto file = dir.path / "x.json";
    WriteText(file, "garbage");
    auto aside = AtomicFile::MoveAside(file);
    ASSERT_FALSE(aside.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadText(aside), "garbage");
    EXPECT_TRUE(AtomicFile::IsHousekeepingName(aside.filename().string()));
    WriteText(file, "garbage 2");
    auto second = AtomicFile::MoveAside(file);
    EXPECT_NE(second, aside) << "a second corrupt copy never replaces the first";
    EXPECT_EQ(ReadText(aside), "garbage");
}
