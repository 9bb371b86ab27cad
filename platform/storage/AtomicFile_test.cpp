/*
 * Checks on real temporary folders what a failure at each write step leaves on disk, which
 * relative names are refused, and which leftovers are swept on a folder's first use. Failures are
 * injected through a hook that outlives the call setting it, so a test that installs one clears it
 * before its later checks. The automatic sweep runs once per folder and process, so files meant
 * for it are laid out before the first Write or Read there.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"
#include "platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

namespace {
// Makes one step fail for as long as the object lives; the destructor clears the hook even when an
// assertion leaves the scope early.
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
            // The guard ends with this block, so the checks below run with no fault active. With
            // 4096 bytes a failing WriteData has already put 2048 into the temporary, and the
            // folder listing shows that this partial file is gone too.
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
    // Empty data is valid content: it reads back as an empty string, while a missing file gives
    // std::nullopt.
    ASSERT_TRUE(AtomicFile::Write(file, "", &error)) << error;
    EXPECT_EQ(AtomicFile::Read(file), "");
    EXPECT_EQ(AtomicFile::Read(dir.path / "missing"), std::nullopt);
}

TEST(AtomicFile, ResolveKeepsNamesInsideTheBase) {
    const std::filesystem::path base = "/data/zd";
    EXPECT_EQ(AtomicFile::Resolve(base, "GlobleData/GlobleData.json"), "/data/zd/GlobleData/GlobleData.json");
    EXPECT_EQ(AtomicFile::Resolve(base, "./a//b"), "/data/zd/a/b");
    // "a/.." and "a/./.." would end at the base itself but are refused for their ".." component;
    // "." names the base folder and no file in it.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a/..", "..", ".", "a/./.."}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AtomicFile::Resolve(base, bad), StorageError);
    }
    // The explicit length keeps the zero byte in the view; built from the bare literal, the view
    // would end after "a".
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
    // The two moves come so close together that the time alone may not tell their names apart.
    auto second = AtomicFile::MoveAside(file);
    EXPECT_NE(second, aside) << "a second corrupt copy never replaces the first";
    EXPECT_EQ(ReadText(aside), "garbage");
}

namespace {
// TempName("a.json", 99999999, 7) gives ".a.json.tmp-99999999-7".
std::string TempName(const std::string& target, long pid, int counter) {
    return "." + target + ".tmp-" + std::to_string(pid) + "-" + std::to_string(counter);
}
bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}
} // namespace

TEST(AtomicFile, StaleTemporariesOfInterruptedWritesGoWhenTheFolderIsFirstUsed) {
    namespace fs = std::filesystem;
    TempFolder dir;
    const fs::path folder = dir.path / "data";
    // A process id above the system's limit names no process: a write killed long ago.
    const std::vector<std::string> stale = {
        TempName("a.json", 99999999, 0), TempName("a.json", 99999999, 7),
        TempName("b.data", ::getpid(), 5), // an earlier process with our id
        TempName(".hidden", 99999999, 1)};
    // Another program's files, or names that only look like ours, are never touched.
    const std::vector<std::string> kept = {"a.json",
                                           "a.json.tmp-99999999-0",
                                           ".a.json.tmp-99999999-0x",
                                           ".a.json.tmp-99999999",
                                           ".a.json.tmp--1-0",
                                           ".tmp-99999999-0",
                                           ".a.json.tmp-99999999-0.bak",
                                           ".a.json.TMP-99999999-0",
                                           "notes.txt",
                                           TempName("live.json", ::getppid(), 0)};
    for (const auto& n : stale)
        WriteText(folder / n, std::string(1000, 'x'));
    // The last kept name is a well-formed temporary, but its process, our parent, is still running
    // and the file is new, so neither the dead-process rule nor the one-hour rule covers it.
    for (const auto& n : kept)
        WriteText(folder / n, "keep");
    fs::create_directories(folder / TempName("dir.json", 99999999, 0) / "inside");
    fs::create_symlink(folder / "notes.txt", folder / TempName("link.json", 99999999, 0));
    // A temporary of a live process that has not been touched for a day is a leftover all the same.
    WriteText(folder / TempName("old.json", ::getppid(), 0), "old");
    // The parent process is alive, so the age of 24 hours, well past the one-hour limit, is the
    // sole ground for deleting this one.
    fs::last_write_time(folder / TempName("old.json", ::getppid(), 0),
                        fs::file_time_type::clock::now() - std::chrono::hours(24));

    std::string error;
    ASSERT_TRUE(AtomicFile::Write(folder / "c.json", "{}", &error)) << error;
    for (const auto& n : stale)
        EXPECT_FALSE(Exists(folder / n)) << n;
    EXPECT_FALSE(Exists(folder / TempName("old.json", ::getppid(), 0)));
    for (const auto& n : kept)
        EXPECT_TRUE(Exists(folder / n)) << n;
    EXPECT_TRUE(Exists(folder / TempName("dir.json", 99999999, 0) / "inside")) << "folders are not ours";
    EXPECT_TRUE(Exists(folder / TempName("link.json", 99999999, 0))) << "links are not ours";
    EXPECT_EQ(ReadText(folder / "c.json"), "{}");

    // Only the first use sweeps: a later leftover stays until the next process.
    WriteText(folder / TempName("a.json", 99999999, 9), "x");
    ASSERT_TRUE(AtomicFile::Write(folder / "c.json", "{}", &error)) << error;
    EXPECT_TRUE(Exists(folder / TempName("a.json", 99999999, 9)));
    // Reading is a first use too.
    WriteText(dir.path / "other" / TempName("a.json", 99999999, 0), "x");
    // "other" has not been used yet, so its sweep is still due, and it runs although the requested
    // file does not exist.
    EXPECT_EQ(AtomicFile::Read(dir.path / "other" / "a.json"), std::nullopt);
    EXPECT_FALSE(Exists(dir.path / "other" / TempName("a.json", 99999999, 0)));
}

TEST(AtomicFile, ASweepNeverTakesTheTemporaryOfAWriteInProgress) {
    namespace fs = std::filesystem;
    TempFolder dir;
    std::vector<std::string> seen;
    // The hook serves as a probe here: at Rename the temporary is written and closed but not yet
    // in place. Returning false lets the write go on.
    AtomicFile::SetWriteFaultHook([&](WriteStep s) {
        if (s == WriteStep::Rename) {
            AtomicFile::SweepStaleTemporaries(dir.path);
            seen = Names(dir.path);
        }
        return false;
    });
    std::string error;
    const bool written = AtomicFile::Write(dir.path / "a.json", "data", &error);
    // Cleared before the assertions because the hook refers to local variables; a failing ASSERT
    // returns at once and would leave it pointing at a dead stack frame.
    AtomicFile::SetWriteFaultHook(nullptr);
    ASSERT_TRUE(written) << error;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].starts_with(".a.json.tmp-" + std::to_string(::getpid()) + "-")) << seen[0];
    EXPECT_EQ(ReadText(dir.path / "a.json"), "data");
    EXPECT_EQ(Names(dir.path), std::vector<std::string>{"a.json"});
}
