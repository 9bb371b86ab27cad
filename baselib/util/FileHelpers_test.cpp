/*
 * Exercises the file, folder, encoding and path helpers against real files on disk. The disk tests
 * share one fixture: it makes a scratch folder, the tests seed it with raw bytes, call a helper by
 * full path, then read the raw bytes back, so a helper is not checked only through its own
 * counterpart. Most helpers report through a return code, with 0 for success, and put results into
 * an out parameter, so tests check both. The encoding helpers return their answer directly and
 * throw when they cannot give one. Path tests work on strings alone and need no folder.
 */
#include "baselib/CErrCode.h"
#include "baselib/util/DirFileHelper.h"
#include "baselib/util/FileEncoding.h"
#include "baselib/util/FileHelper.h"
#include "baselib/util/FilePathHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using namespace baselib;

namespace {

// GoogleTest builds a new fixture object for each test, so tests never see each other's files. The
// three aliases below name this same class and only give the tests separate suite names.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random draws go into the name because create_directories accepts a folder that is
        // already there, so a clash with a parallel run would go unnoticed and mix the files of
        // both.
        root = fs::temp_directory_path() / ("zd-baselib-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root);
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown, so
        // leftover files do not turn a passing test into a failing one.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string P(const std::string& rel) const { return (root / rel).string(); }
    void Write(const std::string& rel, std::string_view bytes) const {
        fs::create_directories((root / rel).parent_path());
        // The stream is a temporary that is closed at the end of this statement, so the bytes have
        // reached the file before a helper opens it. Binary mode keeps CR LF pairs and encoding
        // marks exactly as given.
        std::ofstream(root / rel, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(const std::string& rel) const {
        // A file that cannot be opened reads as "", the same as an empty one, so tests that care
        // about the difference also ask fs::exists.
        std::ifstream in(root / rel, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Takes the list by value, so the caller's list keeps its full paths. Sorting is needed
    // because the order of a directory walk is unspecified.
    static std::vector<std::string> Names(std::vector<std::string> paths) {
        for (auto& p : paths)
            p = fs::path(p).filename().string();
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    fs::path root;
};

using FileHelperTest = TempFolder;
using DirFileHelperTest = TempFolder;
using FileEncodingTest = TempFolder;

} // namespace

TEST_F(FileHelperTest, SaveAndLoadText) {
    // A name without any folder part is refused, and the next check makes sure nothing was left in
    // the working directory.
    EXPECT_EQ(FileHelper::SaveFile("zd-bare-name.txt", "x"), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_FALSE(fs::exists("zd-bare-name.txt"));

    // Missing parent folders are created on the way. The default encoding puts the three-byte
    // UTF-8 mark in front, and loading strips it again, so the text makes the round trip
    // unchanged.
    EXPECT_EQ(FileHelper::SaveFile(P("a/b/text.txt"), "héllo\n"), 0);
    EXPECT_EQ(Read("a/b/text.txt"), "\xEF\xBB\xBFhéllo\n");
    std::string text;
    EXPECT_EQ(FileHelper::LoadFile(P("a/b/text.txt"), text), 0);
    EXPECT_EQ(text, "héllo\n");

    EXPECT_EQ(FileHelper::SaveFile(P("u16.txt"), "A€😀", TextEncoding::UTF16LE), 0);
    // € is U+20AC, stored low byte first as AC 20. 😀 is U+1F600, beyond 16 bits, so it becomes the
    // pair D83D DE00, stored as 3D D8 00 DE. The literal is split because a hex escape would
    // otherwise swallow the following A as another digit, and the length 10 is given because the
    // text holds zero bytes.
    EXPECT_EQ(Read("u16.txt"), std::string("\xFF\xFE"
                                           "A\0\xAC\x20\x3D\xD8\x00\xDE",
                                           10));
    // The mark wins over the encoding asked for.
    EXPECT_EQ(FileHelper::LoadFile(P("u16.txt"), text, TextEncoding::UTF8), 0);
    EXPECT_EQ(text, "A€😀");
    EXPECT_EQ(FileHelper::SaveFile(P("be.txt"), "Az", TextEncoding::UTF16BE), 0);
    EXPECT_EQ(Read("be.txt"), std::string("\xFE\xFF\0A\0z", 6));
    // Default writes the bytes with no mark in front, unlike the UTF encodings above.
    EXPECT_EQ(FileHelper::SaveFile(P("plain.txt"), "abc", TextEncoding::Default), 0);
    EXPECT_EQ(Read("plain.txt"), "abc");

    // The first append creates the file and its mark; the second must add text only, or a mark
    // would end up in the middle of the content.
    EXPECT_EQ(FileHelper::AppendFile(P("log.txt"), "one"), 0);
    EXPECT_EQ(FileHelper::AppendFile(P("log.txt"), "two"), 0);
    EXPECT_EQ(Read("log.txt"), "\xEF\xBB\xBFonetwo");
    EXPECT_EQ(FileHelper::AppendFile("", "x"), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);

    // text still holds the result of the earlier load here, so this shows that a failed load
    // clears the out parameter.
    EXPECT_EQ(FileHelper::LoadFile(P("missing.txt"), text), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(text, "");
    std::vector<uint8_t> bytes = {0, 1, 0xFF};
    EXPECT_EQ(FileHelper::SaveByteFile(P("bin/data.bin"), bytes), 0);
    std::vector<uint8_t> back;
    EXPECT_EQ(FileHelper::LoadByteFile(P("bin/data.bin"), back), 0);
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(FileHelper::LoadByteFile(P("bin/none.bin"), back), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_TRUE(back.empty());
    // A folder where the file should be is a write failure, and the folder survives.
    fs::create_directories(root / "taken");
    EXPECT_EQ(FileHelper::SaveFile(P("taken"), "x"), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    EXPECT_TRUE(fs::is_directory(root / "taken"));
}

TEST_F(FileHelperTest, CreateDeleteCopyMove) {
    // ClearFile creates a missing file, while CreateFile below leaves the content of an existing
    // one alone.
    EXPECT_EQ(FileHelper::ClearFile(P("new.txt")), 0);
    EXPECT_TRUE(fs::exists(root / "new.txt"));
    EXPECT_EQ(fs::file_size(root / "new.txt"), 0u);
    Write("keep.txt", "keep");
    EXPECT_EQ(FileHelper::CreateFile(P("keep.txt")), 0);
    EXPECT_EQ(Read("keep.txt"), "keep");
    EXPECT_EQ(FileHelper::CreateFile(""), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    // Deleting a file that is not there counts as success, in contrast to DeleteDir, which reports
    // a missing folder.
    EXPECT_EQ(FileHelper::DeleteFile(P("never.txt")), 0);
    EXPECT_EQ(FileHelper::DeleteFile(""), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);

    Write("src.txt", "source");
    Write("dst.txt", "old");
    // Without the overwrite flag an existing destination is an error and keeps its old content.
    EXPECT_EQ(FileHelper::CopyFile(P("src.txt"), P("dst.txt"), false), CErrCode::ERR_ASSET_FILE_COPY_ERROR);
    EXPECT_EQ(Read("dst.txt"), "old");
    EXPECT_EQ(FileHelper::CopyFile(P("src.txt"), P("dst.txt"), true), 0);
    EXPECT_EQ(Read("dst.txt"), "source");
    EXPECT_EQ(FileHelper::CopyFile(P("src.txt"), P("deep/er/copy.txt"), false), 0);
    EXPECT_EQ(Read("deep/er/copy.txt"), "source");
    EXPECT_EQ(FileHelper::CopyFile(P("nope.txt"), P("x.txt"), true), CErrCode::ERR_ASSET_FILE_NOT_FOUND);

    Write("target.txt", "will be replaced");
    // Moving takes no overwrite flag: an existing target is simply replaced.
    EXPECT_EQ(FileHelper::MoveFile(P("src.txt"), P("target.txt")), 0);
    EXPECT_FALSE(fs::exists(root / "src.txt"));
    EXPECT_EQ(Read("target.txt"), "source");
    // Moving a file onto itself keeps it.
    EXPECT_EQ(FileHelper::MoveFile(P("target.txt"), P("./target.txt")), 0);
    EXPECT_EQ(Read("target.txt"), "source");
    EXPECT_EQ(FileHelper::MoveFile(P("gone.txt"), P("t.txt")), CErrCode::ERR_ASSET_FILE_NOT_FOUND);

    int size = -1;
    EXPECT_EQ(FileHelper::GetFileSize(P("target.txt"), size), 0);
    EXPECT_EQ(size, 6);
    // A failed query sets size to 0, which is also the size of an empty file, so callers must look
    // at the return code.
    EXPECT_EQ(FileHelper::GetFileSize(P("gone.txt"), size), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(FileHelper::GetFileSize("", size), CErrCode::ERR_ASSET_FILE_RW_ERROR);
}

TEST_F(FileHelperTest, LineCounts) {
    // LF, CR and CR LF each end one line, and a terminator at the very end does not open another:
    // "a\nb" has 2 lines, "a\r\nb\r\n" also 2. A file holding just the UTF-8 mark has none.
    const std::pair<const char*, int> cases[] = {
        {"", 0},           {"a", 1},    {"a\n", 1},  {"a\nb", 2},
        {"a\r\nb\r\n", 2}, {"a\rb", 2}, {"\n\n", 2}, {"\xEF\xBB\xBF", 0},
    };
    for (auto [text, lines] : cases) {
        Write("lines.txt", text);
        int count = -1;
        EXPECT_EQ(FileHelper::GetLineCount(P("lines.txt"), count), 0);
        EXPECT_EQ(count, lines) << testing::PrintToString(std::string(text));
    }
    // A UTF-16 file is split by characters, not bytes: its CR LF pairs and characters whose halves are
    // 0x0A or 0x0D bytes are counted right.
    const std::pair<std::string, TextEncoding> utf16[] = {
        {"one\r\ntwo\r\nthree", TextEncoding::UTF16LE},
        {"one\r\ntwo\r\nthree\r\n", TextEncoding::UTF16BE},
        {"one\nഊਊ\rthree", TextEncoding::UTF16LE},
        {"one\nഊਊ\rthree", TextEncoding::UTF16BE},
    };
    // GetLineCount is not told the encoding and has to find it from the mark that SaveFile wrote.
    // In the last two texts ഊ is U+0D0A and ਊ is U+0A0A, so splitting on bytes would see line ends
    // inside them and give more than 3.
    for (const auto& [text, encoding] : utf16) {
        ASSERT_EQ(FileHelper::SaveFile(P("u16.txt"), text, encoding), 0);
        int count = -1;
        EXPECT_EQ(FileHelper::GetLineCount(P("u16.txt"), count), 0);
        EXPECT_EQ(count, 3) << testing::PrintToString(text);
    }
    Write("u16.txt", "\xFF\xFE");
    int count = -1;
    EXPECT_EQ(FileHelper::GetLineCount(P("u16.txt"), count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(FileHelper::GetLineCount("", count), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_EQ(FileHelper::GetLineCount(P("none.txt"), count), CErrCode::ERR_ASSET_FILE_RW_ERROR);
}

TEST_F(DirFileHelperTest, ListingsAndChecks) {
    Write("d/a.txt", "1");
    Write("d/b.log", "2");
    Write("d/sub/c.txt", "3");
    Write("d/sub/deeper/d.txt", "4");
    std::vector<std::string> list;
    // Each call replaces the list instead of adding to it; otherwise a.txt would appear twice
    // after the recursive call below.
    EXPECT_EQ(DirFileHelper::GetFileNames(P("d"), "*.txt", false, list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a.txt"}));
    EXPECT_TRUE(fs::path(list[0]).is_absolute());
    EXPECT_EQ(DirFileHelper::GetFileNames(P("d"), "*.txt", true, list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(DirFileHelper::GetFileNames(P("d"), "?.log", true, list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b.log"}));
    // The overload without pattern and flag lists files of any name but stays in the top folder,
    // so c.txt and d.txt are absent.
    EXPECT_EQ(DirFileHelper::GetFileNames(P("d"), list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a.txt", "b.log"}));
    EXPECT_EQ(DirFileHelper::GetDirectories(P("d"), list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(DirFileHelper::GetDirectories(P("d"), "*", true, list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"deeper", "sub"}));
    // A missing folder gives a different code here than from GetFileNames and Contains below.
    EXPECT_EQ(DirFileHelper::GetDirectories(P("missing"), "*", true, list),
              CErrCode::ERR_ASSET_PATH_RW_ERROR);

    EXPECT_EQ(DirFileHelper::GetFileNames("", "*", false, list), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_EQ(DirFileHelper::GetFileNames(P("missing"), "*", false, list),
              CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
    // The result is an error code, so 0 means that a match was found. Testing it as a bool would
    // turn the answer around.
    EXPECT_EQ(DirFileHelper::Contains(P("d"), "*.log", false), 0);
    EXPECT_EQ(DirFileHelper::Contains(P("d"), "*.png", true), CErrCode::ERR_BASE_FILE_NO_EXIST_ERROR);
    EXPECT_EQ(DirFileHelper::Contains(P("missing"), "*", true), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);

    fs::create_directories(root / "e/empty-child");
    // A subfolder counts as content even when it is empty itself.
    EXPECT_EQ(DirFileHelper::IsEmptyDirectory(P("e")), CErrCode::ERR_ASSET_FOLDER_NOTEMPTY);
    EXPECT_EQ(DirFileHelper::IsEmptyDirectory(P("e/empty-child")), 0);
    EXPECT_EQ(DirFileHelper::IsEmptyDirectory(P("d")), CErrCode::ERR_ASSET_FOLDER_NOTEMPTY);
    EXPECT_EQ(DirFileHelper::IsEmptyDirectory(P("missing")), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);

    // The pattern must cover the whole name: "*.txt" does not match a.txt.bak. "*" also stands for
    // no characters, while "?" needs exactly one, so "a?" fails on "a".
    for (auto [name, pattern, match] :
         std::vector<std::tuple<const char*, const char*, bool>>{{"a.txt", "*", true},
                                                                 {"a.txt", "*.txt", true},
                                                                 {"a.txt.bak", "*.txt", false},
                                                                 {"ab", "a?", true},
                                                                 {"a", "a?", false},
                                                                 {"abc", "a*c", true},
                                                                 {"", "*", true},
                                                                 {"x", "", false}})
        EXPECT_EQ(DirFileHelper::MatchPattern(name, pattern), match) << name << " " << pattern;
}

TEST_F(DirFileHelperTest, CreateCopyDelete) {
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(""), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(P("x/y/z")), 0);
    EXPECT_TRUE(fs::is_directory(root / "x/y/z"));
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(P("x/y/z")), 0);
    Write("blocker", "file");
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(P("blocker")), CErrCode::ERR_ASSET_FILE_RW_ERROR);

    Write("src/one.txt", "1");
    Write("src/in/two.txt", "2");
    Write("out/one.txt", "old");
    // Copying into an existing folder merges: one.txt is overwritten and the missing subfolder in
    // is created.
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src"), P("out")), 0);
    EXPECT_EQ(Read("out/one.txt"), "1");
    EXPECT_EQ(Read("out/in/two.txt"), "2");
    // The destination is created even though the source does not exist, so a failed call can leave
    // an empty folder behind.
    EXPECT_EQ(DirFileHelper::CopyFolder(P("nosrc"), P("made")), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
    EXPECT_TRUE(fs::is_directory(root / "made"));
    // A destination inside the source is not copied into itself.
    EXPECT_EQ(DirFileHelper::CopyFolder(P("src"), P("src/in/backup")), 0);
    EXPECT_EQ(Read("src/in/backup/one.txt"), "1");
    EXPECT_EQ(Read("src/in/backup/in/two.txt"), "2");
    EXPECT_FALSE(fs::exists(root / "src/in/backup/in/backup"));

    // A link back to a folder being copied is not followed round and round; a link elsewhere is copied.
    Write("ring/one.txt", "1");
    Write("other/two.txt", "2");
    fs::create_directory_symlink(root / "ring", root / "ring/loop");
    fs::create_directory_symlink(root / "other", root / "ring/outside");
    EXPECT_EQ(DirFileHelper::CopyFolder(P("ring"), P("ringcopy")), 0);
    EXPECT_EQ(Read("ringcopy/one.txt"), "1");
    EXPECT_EQ(Read("ringcopy/outside/two.txt"), "2");
    // Following loop again and again would nest copies as loop/loop/loop. The check starts at the
    // second level, so it leaves open whether ringcopy/loop itself exists.
    EXPECT_FALSE(fs::exists(root / "ringcopy/loop/loop"));

    // Without the recursive flag a folder with content is refused and left whole.
    EXPECT_EQ(DirFileHelper::DeleteDir(P("out"), false), CErrCode::ERR_ASSET_FILE_RW_ERROR);
    EXPECT_TRUE(fs::exists(root / "out/one.txt"));
    EXPECT_EQ(DirFileHelper::DeleteDir(P("out"), true), 0);
    EXPECT_FALSE(fs::exists(root / "out"));
    EXPECT_EQ(DirFileHelper::DeleteDir(P("out"), true), CErrCode::ERR_ASSET_FOLDER_NOTEXIST);
    EXPECT_EQ(DirFileHelper::DeleteDir("", true), CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR);
}

TEST_F(FileEncodingTest, DetectsEncodings) {
    // The check looks at the shape of the bytes, not at the characters: a six-byte sequence
    // passes, and so does ED A0 80, which encodes the surrogate D800. A stray continuation byte
    // (80) or a lead byte followed by a plain letter (C3 41) fails.
    const std::pair<std::vector<uint8_t>, bool> shapes[] = {
        {{0xC3, 0xA9}, true},  {{0x80}, false},
        {{0xFE}, false},       {{}, true},
        {{'a', 'b'}, true},    {{0xFC, 0x80, 0x80, 0x80, 0x80, 0x80}, true},
        {{0xC3, 0x41}, false}, {{0xED, 0xA0, 0x80}, true},
    };
    for (const auto& [bytes, valid] : shapes)
        EXPECT_EQ(FileEncoding::IsUTF8Bytes(bytes), valid);
    // Input that ends in the middle of a sequence throws instead of returning false. The plain try
    // block is used because the message is compared too.
    try {
        FileEncoding::IsUTF8Bytes({0xC3});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "非预期的byte格式");
    }

    // Lengths are given where the content holds a zero byte, which would otherwise end the string
    // early. Without a mark the content decides: "plain" is valid UTF-8, a lone FF is not.
    const std::pair<std::string, TextEncoding> files[] = {
        {std::string("\xFF\xFE\x41\x00", 4), TextEncoding::UTF16LE},
        {std::string("\xFF\xFE\x42\x00", 4), TextEncoding::Default},
        {std::string("\xFE\xFF\x00\x41", 4), TextEncoding::UTF16BE},
        {"\xEF\xBB\xBFtext", TextEncoding::UTF8},
        {"plain", TextEncoding::UTF8},
        {"\xFF", TextEncoding::Default},
    };
    for (const auto& [bytes, expected] : files) {
        Write("enc.bin", bytes);
        EXPECT_EQ(FileEncoding::GetType(P("enc.bin")), expected) << testing::PrintToString(bytes);
    }
    EXPECT_THROW(FileEncoding::GetType(P("none.bin")), std::runtime_error);
    EXPECT_THROW(FileEncoding::GetType(root.string()), std::runtime_error); // a folder is no file
}

TEST(FilePathHelper, PathParts) {
    EXPECT_EQ(FilePathHelper::PathNormalize("a\\b\\c.txt"), "a/b/c.txt");
    EXPECT_EQ(FilePathHelper::GetDirectoryName("a/b/c.txt"), "a/b");
    // Separators inside the kept part are not normalized.
    EXPECT_EQ(FilePathHelper::GetDirectoryName("a\\b\\c.txt"), "a\\b");
    EXPECT_EQ(FilePathHelper::GetDirectoryName("c.txt"), "");
    EXPECT_EQ(FilePathHelper::GetFileName("a/b/c.txt"), "c.txt");
    // Only the last extension is removed.
    EXPECT_EQ(FilePathHelper::GetFileNameWithoutExtension("a/b/c.tar.gz"), "c.tar");
    EXPECT_EQ(FilePathHelper::GetFileExtension("a/b.txt"), ".txt");
    EXPECT_EQ(FilePathHelper::GetFileExtension("a.d/b"), "");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b.txt", "png"), "a/b.png");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b.txt", ".png"), "a/b.png");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b", "png"), "a/b.png");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b.txt", std::nullopt), "a/b");
}
