/*
 * Tests sprite groups end to end: each test writes a small zip into a temporary folder, opens it
 * through the public interface and checks the sprites and the captured log lines. They cover trim
 * data, sharing and release of decoded pictures, damaged archives, damaged pictures and
 * out-of-range trim values. Two of them run a table of cases through one loop, with SCOPED_TRACE
 * naming the case that failed.
 */
#include "platform/resources/SpriteGroup.h"

#include "platform/core/Log.h"
#include "platform/core/Sprite.h"
#include "platform/resources/TestFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace TestFixtures;
using ::testing::HasSubstr;

namespace {
class SpriteGroupTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) { return (dir / name).string(); }
    TempFolder folder{"zd-sprite-group"};
    // Must stay declared after folder, because members are initialised in declaration order and
    // this one reads folder.path.
    std::filesystem::path dir = folder.path;
};
} // namespace

TEST_F(SpriteGroupTest, ReadsSpritesWithTrimFromTheMetadata) {
    ASSERT_TRUE(WriteZip(Path("g.bytes"),
                         {{"Hat.png", SolidPng(4, 3, 255, 0, 0)},
                          {"Bow.png", SolidPng(2, 2, 0, 255, 0)},
                          {"sprites.json", Bytes(R"({"Hat": {"w": 10, "h": 12, "x": 3, "y": 5}})")}}));
    // Starts before the group is opened, so the check at the end covers both opening and fetching.
    LogCapture log;
    auto group = SpriteGroup::Open(Path("g.bytes"));
    ASSERT_TRUE(group);
    // The archive lists Hat first, yet the names come back sorted, without ".png" and without the
    // metadata entry.
    EXPECT_EQ(group->SpriteNames(), (std::vector<std::string>{"Bow", "Hat"}));

    auto hat = group->GetSprite("Hat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->name, "Hat");
    EXPECT_EQ(hat->texture->Width(), 4);
    EXPECT_EQ(hat->texture->Pixels()[0], 255);
    // The texture rectangle follows the real 4x3 picture; size and trimOffset below come from the
    // JSON instead.
    EXPECT_EQ(hat->textureRect, (Rect{0, 0, 4, 3}));
    EXPECT_EQ(hat->size, (Vector2{10, 12}));
    EXPECT_EQ(hat->trimOffset, (Vector2{3, 5}));

    // Not in the metadata: shown as the picture itself, untrimmed.
    auto bow = group->GetSprite("Bow");
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->size, (Vector2{2, 2}));
    EXPECT_EQ(bow->trimOffset, (Vector2{0, 0}));
    // A picture that the metadata does not mention is normal and must not be logged.
    EXPECT_TRUE(log.lines.empty()) << log.All();
}

TEST_F(SpriteGroupTest, SharesALiveSpriteAndFreesItWhenUnused) {
    ASSERT_TRUE(
        WriteZip(Path("g.bytes"), {{"A.png", SolidPng(2, 2, 1, 2, 3)}, {"sprites.json", Bytes("{}")}}));
    auto group = SpriteGroup::Open(Path("g.bytes"));
    ASSERT_TRUE(group);
    auto first = group->GetSprite("A");
    auto second = group->GetSprite("A");
    // Compares pointers: both requests must give the same object, not two equal ones.
    EXPECT_EQ(first, second);
    EXPECT_EQ(group->DecodeCount(), 1);

    // Watches the texture without keeping it alive. Both shared pointers below have to go before
    // it can expire, while the group stays open throughout.
    std::weak_ptr<Texture2D> texture = first->texture;
    first.reset();
    second.reset();
    EXPECT_TRUE(texture.expired()) << "nothing holds the picture, so it is freed";
    auto again = group->GetSprite("A");
    ASSERT_TRUE(again);
    // The count rises from 1 to 2, which proves the picture was decoded anew rather than kept by
    // the group.
    EXPECT_EQ(group->DecodeCount(), 2);
}

TEST_F(SpriteGroupTest, CorruptFilesAreReportedByName) {
    // `opens` separates damage that makes Open return null from damage that only costs the trim.
    // `logged` is a fragment the log must contain.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> write;
        bool opens;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing file", [](const std::string&) {}, false, "file not found"},
        {"empty file", [](const std::string& p) { WriteFile(p, ""); }, false, "empty file"},
        {"not a zip", [](const std::string& p) { WriteFile(p, "PK but not really a zip archive"); }, false,
         "not a readable zip"},
        {"truncated zip",
         [](const std::string& p) {
             WriteZip(p, {{"A.png", SolidPng(8, 8, 1, 1, 1)}, {"sprites.json", Bytes("{}")}});
             auto bytes = ReadBytes(p);
             // A zip ends with its end-of-directory record, at least 22 bytes long, so dropping 30
             // bytes destroys it and the archive cannot be opened.
             bytes.resize(bytes.size() - 30);
             WriteFile(p, std::string(bytes.begin(), bytes.end()));
         },
         false, "not a readable zip"},
        {"no metadata",
         [](const std::string& p) {
             WriteZip(p, {{"A.png", SolidPng(2, 2, 1, 1, 1)}});
         },
         true, "no sprites.json"},
        {"broken metadata",
         [](const std::string& p) {
             // The JSON stops right after the colon, so parsing itself fails.
             WriteZip(p, {{"A.png", SolidPng(2, 2, 1, 1, 1)}, {"sprites.json", Bytes("{\"A\": ")}});
         },
         true, "sprites.json is not a JSON object"},
        {"bad trim entry",
         [](const std::string& p) {
             // Here the JSON is valid, but w is a string and h, x and y are absent, so only this
             // entry's trim is dropped.
             WriteZip(
                 p, {{"A.png", SolidPng(2, 2, 1, 1, 1)}, {"sprites.json", Bytes(R"({"A": {"w": "big"}})")}});
         },
         true, "entry \"A\" needs positive w, h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name is part of the file name, so no case sees another's file. "missing file"
        // relies on this, as it writes nothing.
        const std::string path = Path(std::string(c.what) + ".bytes");
        c.write(path);
        LogCapture log;
        auto group = SpriteGroup::Open(path);
        EXPECT_EQ(static_cast<bool>(group), c.opens);
        // The path passed to Open becomes the group's label, so it must show up in the log for
        // every case.
        EXPECT_THAT(log.All(), HasSubstr(path));
        EXPECT_THAT(log.All(), HasSubstr(c.logged));
        if (group) {
            // The picture itself is still usable, shown untrimmed.
            auto a = group->GetSprite("A");
            ASSERT_TRUE(a);
            // 2x2 is the size of the picture itself, the fallback when no trim applies.
            EXPECT_EQ(a->size, (Vector2{2, 2}));
        }
    }
}

TEST_F(SpriteGroupTest, BadOrMissingPicturesGiveNothingAndNameTheSprite) {
    // "Broken.png" is indexed by its name alone, so the group opens normally and the bad content
    // only shows when the sprite is requested.
    ASSERT_TRUE(WriteZip(Path("g.bytes"),
                         {{"Good.png", SolidPng(2, 2, 9, 9, 9)},
                          {"Broken.png", Bytes("definitely not png data")},
                          {"sprites.json", Bytes(R"({"Ghost": {"w": 1, "h": 1, "x": 0, "y": 0}})")}}));
    LogCapture log;
    auto group = SpriteGroup::Open(Path("g.bytes"));
    ASSERT_TRUE(group);
    // Logged while opening, before any sprite is requested: metadata without a picture is a
    // warning and does not stop the group from opening.
    EXPECT_THAT(log.All(), HasSubstr("lists \"Ghost\" but the archive has no Ghost.png"));
    EXPECT_FALSE(group->GetSprite("Broken"));
    EXPECT_THAT(log.All(), HasSubstr("sprite \"Broken\": not a PNG"));
    EXPECT_FALSE(group->GetSprite("Nope"));
    EXPECT_THAT(log.All(), HasSubstr("no sprite \"Nope\""));
    // Requested last to show that the two failures before it leave the group usable.
    EXPECT_TRUE(group->GetSprite("Good"));
}

TEST_F(SpriteGroupTest, NonFiniteOrAbsurdTrimIsRefusedNamingTheGroupAndSprite) {
    // Each case has all four numbers present and w and h positive, so it gets past the "needs
    // positive" check and reaches the range check. 1e39 is finite as a double but above the float
    // maximum of about 3.4e38; 1e30 would fit a float and is refused for its size alone.
    struct Case {
        const char* trim;
        const char* why;
    } cases[] = {
        // Numbers beyond the float range turn infinite when read as a float.
        {R"({"w": 1e39, "h": 4, "x": 0, "y": 0})", "an infinite width"},
        {R"({"w": 4, "h": 1e300, "x": 0, "y": 0})", "an infinite height"},
        {R"({"w": 4, "h": 4, "x": -1e39, "y": 0})", "an infinite offset"},
        {R"({"w": 1e30, "h": 4, "x": 0, "y": 0})", "a width far beyond any picture"},
        {R"({"w": 8193, "h": 4, "x": 0, "y": 0})", "a width beyond the picture limit"},
        {R"({"w": 4, "h": 4, "x": -1e20, "y": 0})", "an offset far outside"},
        {R"({"w": 4, "h": 4, "x": 0, "y": 3e38})", "an offset that overflows a float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The same path is reused; group and sprite are released at the end of each round, before
        // the file is written again.
        const std::string path = Path("trim.bytes");
        ASSERT_TRUE(WriteZip(path, {{"A.png", SolidPng(2, 2, 1, 1, 1)},
                                    {"sprites.json", Bytes(std::string(R"({"A": )") + c.trim + "}")}}));
        LogCapture log;
        auto group = SpriteGroup::Open(path);
        ASSERT_TRUE(group);
        auto a = group->GetSprite("A");
        ASSERT_TRUE(a);
        EXPECT_EQ(a->size, (Vector2{2, 2})) << "shown untrimmed";
        EXPECT_EQ(a->trimOffset, (Vector2{0, 0}));
        // Checks the group's path and the sprite's name in a single message, not merely somewhere
        // in the log.
        EXPECT_THAT(log.All(), HasSubstr(path + ": sprites.json entry \"A\"")) << log.All();
    }
    // The largest sane trim is still read.
    const std::string path = Path("edge.bytes");
    // The limit is inclusive: width 8192 passes where 8193 was refused above. The offset -5 shows
    // that negative values are allowed.
    ASSERT_TRUE(
        WriteZip(path, {{"A.png", SolidPng(2, 2, 1, 1, 1)},
                        {"sprites.json", Bytes(R"({"A": {"w": 8192, "h": 1080, "x": -5, "y": 8190}})")}}));
    // The group is a temporary that is gone after this statement, so the checks below also show
    // that a sprite outlives its group.
    auto a = SpriteGroup::Open(path)->GetSprite("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->size, (Vector2{8192, 1080}));
    EXPECT_EQ(a->trimOffset, (Vector2{-5, 8190}));
}
