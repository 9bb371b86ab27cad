/*
 * Runs the resource loaders against small files written into a temporary root and checks both the
 * results and the logged messages. The fixture points the root at that folder before each test and
 * clears the caches afterwards, so nothing cached in one test can answer in the next. Failure
 * cases create a LogCapture before the load they check, then search its text for the file or
 * resource name and the reason.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/resources/SpriteGroup.h"
#include "platform/resources/TestFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestFixtures;
using ::testing::HasSubstr;

namespace {

// The folder must be declared before the root, since members are initialised in that order and the
// root copies the folder's path. SetUp's SetRoot also empties the caches; TearDown clears them
// again but leaves the root setting in place.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(root.string()); }
    void TearDown() override { Resources::ClearCaches(); }
    TempFolder folder{"zd-resources"};
    std::filesystem::path root = folder.path;
};
} // namespace

TEST_F(ResourcesTest, LoadTextTriesTxtJsonBytesInOrder) {
    WriteFile(root / "Resources/Table/a.json", "json");
    WriteFile(root / "Resources/Table/a.bytes", "bytes");
    WriteFile(root / "Resources/Table/b.bytes", "only bytes");
    // Written last on purpose: the extension order decides which file wins, not the order of
    // creation.
    WriteFile(root / "Resources/Table/a.txt", "txt");
    EXPECT_EQ(Resources::LoadText("Table/a"), "txt");
    // With .txt and .json absent, the search carries on to the third extension.
    EXPECT_EQ(Resources::LoadText("Table/b"), "only bytes");
    EXPECT_EQ(Resources::LoadText("Table/none"), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    // This file really exists where "../secret" leads from the Resources folder, so an empty
    // result there comes from the refusal and not from a missing file.
    WriteFile(root / "secret.txt", "outside");
    LogCapture log;
    // Covers parent steps at the start and in the middle, a leading slash, an empty path and a
    // single backslash.
    for (const char* path : {"../secret", "Table/../../secret", "/etc/passwd", "", "a\\b"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    }
    EXPECT_THAT(log.All(), HasSubstr("refused resource path"));
    // Group keys pass the same path check after the prefix step, and this one fails on its ".."
    // parts.
    EXPECT_FALSE(Resources::LoadSpriteGroup("thumb/../../x"));
}

TEST_F(ResourcesTest, SpriteReferencesResolveThroughItemAndThumbnailGroups) {
    // The archive's name is in lower case while the picture inside keeps its capital, as the
    // lookup lowers the file name and not the sprite name.
    ASSERT_TRUE(WriteZip((root / "item/hat01.bytes").string(),
                         {{"Hat01.png", SolidPng(2, 2, 255, 0, 0)}, {"sprites.json", Bytes("{}")}}));
    ASSERT_TRUE(WriteZip((root / "thumb/dressui.bytes").string(),
                         {{"btn_ok.png", SolidPng(3, 3, 0, 255, 0)}, {"sprites.json", Bytes("{}")}}));
    auto hat = Resources::LoadSprite("item/Hat01");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->name, "Hat01");
    // Has no "item/" or "thumb/" prefix, so the group resolves to thumb/dressui.bytes.
    auto ok = Resources::LoadSprite("DressUI/btn_ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->texture->Width(), 3);
    // Opened once: the same group and the same (shared) sprite.
    EXPECT_EQ(Resources::LoadSpriteGroup("DressUI"), Resources::LoadSpriteGroup("DressUI"));
    // The two-argument form reaches the same cached group and returns the same object, compared by
    // pointer.
    EXPECT_EQ(Resources::LoadSprite("DressUI", "btn_ok"), ok);
    // Keys are kept as given: two spellings open the same file twice, as two groups.
    auto lower = Resources::LoadSpriteGroup("dressui");
    ASSERT_TRUE(lower);
    EXPECT_NE(lower, Resources::LoadSpriteGroup("DressUI"));
    EXPECT_EQ(lower, Resources::LoadSpriteGroup("dressui"));

    LogCapture log;
    // Here the group opens and only the sprite is missing; the next case has no group file at all,
    // and the third fails before a group is looked up.
    EXPECT_FALSE(Resources::LoadSprite("DressUI/missing"));
    EXPECT_THAT(log.All(), HasSubstr("dressui.bytes: no sprite \"missing\""));
    EXPECT_FALSE(Resources::LoadSprite("Nope/x"));
    EXPECT_THAT(log.All(), HasSubstr("thumb/nope.bytes: file not found"));
    EXPECT_FALSE(Resources::LoadSprite("no-slash"));
    EXPECT_THAT(log.All(), HasSubstr("is not \"Group/Name\""));
}

TEST_F(ResourcesTest, AFailedGroupIsNotRetriedUntilUnloaded) {
    LogCapture log;
    // Stores a null entry for the key, since the archive does not exist yet.
    EXPECT_FALSE(Resources::LoadSpriteGroup("Later"));
    ASSERT_TRUE(WriteZip((root / "thumb/later.bytes").string(),
                         {{"a.png", SolidPng(1, 1, 1, 1, 1)}, {"sprites.json", Bytes("{}")}}));
    // The file is now there, but the stored null answers first.
    EXPECT_FALSE(Resources::LoadSpriteGroup("Later"));
    Resources::UnloadGroups();
    EXPECT_TRUE(Resources::LoadSpriteGroup("Later"));
}

TEST_F(ResourcesTest, SpritesOutliveTheirUnloadedGroupAndAreFreedWhenUnused) {
    ASSERT_TRUE(WriteZip((root / "thumb/g.bytes").string(),
                         {{"a.png", SolidPng(2, 2, 5, 5, 5)}, {"sprites.json", Bytes("{}")}}));
    auto sprite = Resources::LoadSprite("G/a");
    ASSERT_TRUE(sprite);
    // A weak pointer watches the texture without keeping it alive, so the checks below show who
    // still owns it.
    std::weak_ptr<Texture2D> texture = sprite->texture;
    Resources::UnloadGroups();
    // The sprite in hand holds the texture even though the cache has dropped its group.
    EXPECT_FALSE(texture.expired());
    EXPECT_EQ(sprite->texture->Pixels()[0], 5);
    sprite.reset();
    // Releasing the sprite frees the texture, which proves that the unloaded group left no hidden
    // owner behind.
    EXPECT_TRUE(texture.expired());
}

// Loads the valid materials first, one for each of three shaders, then the faulty ones, where the
// log must name the material and the exact problem.
TEST_F(ResourcesTest, MaterialsAreReadSharedAndCheckedWithClearErrors) {
    WriteFile(root / "Resources/Mat/UIGray.json", R"({"shader": "UI/Grey"})");
    WriteFile(root / "Resources/Mat/Filter.json",
              R"({"shader": "Custom/HSVRangeShader", "_HSVAAdjust": [0.1, 0, 0, -1]})");
    WriteFile(root / "Resources/Mat/Bad.json",
              R"({"shader": "Custom/HSVRangeShader", "_HSVAAdjust": [1, 2]})");
    WriteFile(root / "Resources/Mat/Odd.json", R"({"shader": "Weird/Thing"})");
    WriteFile(root / "Resources/Mat/Sepia.json",
              R"({"shader": "Custom/ColorAdjust", "_Saturation": 0.2, "_Brightness": 1.1})");
    WriteFile(root / "Resources/Mat/BadFactor.json", R"({"shader": "Custom/ColorAdjust", "_Contrast": "high"})");
    // The key is valid for Custom/ColorAdjust but not for this shader, so keys are checked against
    // the shader in use.
    WriteFile(root / "Resources/Mat/Stray.json", R"({"shader": "UI/Grey", "_Saturation": 0})");
    // Cut off after the colon, so parsing itself fails.
    WriteFile(root / "Resources/Mat/Broken.json", R"({"shader": )");
    auto grey = Resources::LoadMaterial("Mat/UIGray");
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->kind, Material::Kind::Grey);
    // Equal pointers: the second load returns the cached object and not a fresh copy.
    EXPECT_EQ(Resources::LoadMaterial("Mat/UIGray"), grey);
    auto filter = Resources::LoadMaterial("Mat/Filter");
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->kind, Material::Kind::HsvAdjust);
    EXPECT_EQ(filter->GetVector(Material::kHsvProperty), (Vector4{0.1f, 0, 0, -1}));
    auto sepia = Resources::LoadMaterial("Mat/Sepia");
    ASSERT_TRUE(sepia);
    EXPECT_EQ(sepia->kind, Material::Kind::ColorAdjust);
    EXPECT_FLOAT_EQ(sepia->Saturation(), 0.2f);
    // The file sets saturation and brightness but not contrast, which therefore keeps its neutral
    // value of 1.
    EXPECT_FLOAT_EQ(sepia->Contrast(), 1); // left out: unchanged
    EXPECT_FLOAT_EQ(sepia->Brightness(), 1.1f);

    // Starts after the valid loads, so messages from those are not in the captured text.
    LogCapture log;
    EXPECT_FALSE(Resources::LoadMaterial("Mat/Bad"));
    EXPECT_THAT(log.All(), HasSubstr("Mat/Bad: _HSVAAdjust must be four numbers"));
    EXPECT_FALSE(Resources::LoadMaterial("Mat/Odd"));
    EXPECT_THAT(log.All(), HasSubstr("unknown shader \"Weird/Thing\""));
    EXPECT_FALSE(Resources::LoadMaterial("Mat/BadFactor"));
    EXPECT_THAT(log.All(), HasSubstr("Mat/BadFactor: _Contrast must be a number"));
    EXPECT_FALSE(Resources::LoadMaterial("Mat/Stray"));
    EXPECT_THAT(log.All(), HasSubstr("Mat/Stray: unknown key \"_Saturation\" for shader \"UI/Grey\""));
    EXPECT_FALSE(Resources::LoadMaterial("Mat/Broken"));
    EXPECT_THAT(log.All(), HasSubstr("Mat/Broken: not a JSON object"));
    // No file exists for this one, so the message comes from LoadMaterial and not from the JSON
    // checks.
    EXPECT_FALSE(Resources::LoadMaterial("Mat/Missing"));
    EXPECT_THAT(log.All(), HasSubstr("Mat/Missing: not found"));
}

TEST_F(ResourcesTest, LoadTextureReadsPngFilesAndReportsBadOnes) {
    const auto png = SolidPng(3, 2, 1, 2, 3);
    WriteFile(root / "pic.png", std::string(png.begin(), png.end()));
    // Seven bytes, one short of a PNG signature, so the decoder's size test refuses it.
    WriteFile(root / "bad.png", "garbage");
    auto tex = Resources::LoadTexture((root / "pic.png").string());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width(), 3);
    LogCapture log;
    EXPECT_FALSE(Resources::LoadTexture((root / "bad.png").string()));
    // The file path comes from LoadTexture and the reason from DecodePng; matching across the
    // colon checks that they are joined in one line.
    EXPECT_THAT(log.All(), HasSubstr("bad.png: not a PNG"));
    EXPECT_FALSE(Resources::LoadTexture((root / "none.png").string()));
    EXPECT_THAT(log.All(), HasSubstr("none.png: file not found"));
}

namespace {
// Gives balanced brackets, so Nested(3) is "[[[]]]": valid JSON whose only fault is its depth.
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}
} // namespace

TEST_F(ResourcesTest, DeeplyNestedFilesAreRefusedByNameNotCrashed) {
    // Far beyond the limit of 256 levels named in the messages, and deep enough to threaten the
    // stack of a parser that recurses once per level.
    const std::string deep = Nested(100000);
    // The deep value sits inside an otherwise ordinary object in all three files, so depth is what
    // gets them refused.
    WriteFile(root / "Resources/Prefabs/Deep.json",
              R"({"name": "A", "components": [{"type": "Image", "color": )" + deep + "}]}");
    WriteFile(root / "Resources/Mat/Deep.json", R"({"shader": "UI/Grey", "extra": )" + deep + "}");
    ASSERT_TRUE(
        WriteZip((root / "thumb/deep.bytes").string(),
                 {{"A.png", SolidPng(2, 2, 1, 1, 1)},
                  {"sprites.json", Bytes(R"({"A": {"w": 4, "h": 4, "x": 0, "y": 0, "z": )" + deep + "}}")}}));
    LogCapture log;
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Deep"));
    EXPECT_THAT(log.All(), HasSubstr("template Prefabs/Deep: nested deeper than 256 levels"));
    EXPECT_FALSE(Resources::LoadMaterial("Mat/Deep"));
    EXPECT_THAT(log.All(), HasSubstr("material Mat/Deep: not a JSON object (nested deeper than 256 levels)"));
    // Unlike a template or material, a group survives a bad sprites.json: the picture still loads.
    auto sprite = Resources::LoadSprite("Deep/A");
    ASSERT_TRUE(sprite) << "the pictures stay usable, untrimmed";
    // The size is that of the 2 x 2 picture, not the 4 x 4 in the refused JSON, which shows that
    // none of it was applied.
    EXPECT_EQ(sprite->size, (Vector2{2, 2}));
    EXPECT_THAT(log.All(),
                HasSubstr("deep.bytes: sprites.json is not a JSON object (nested deeper than 256 levels)"));
}

TEST_F(ResourcesTest, AFolderWhereAFileBelongsIsReportedByNameAndGivesNothing) {
    for (const char* folder : {"Resources/Prefabs/Start.json", "Resources/Mat/M.json",
                               "Resources/Table/t.txt", "thumb/dressui.bytes", "item/hat.bytes", "shot.png"})
        std::filesystem::create_directories(root / folder);
    LogCapture log;
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Start"));
    // The full path with its extension comes from ReadFile's message; the "not found" line that
    // follows gives just the resource name and the root.
    EXPECT_THAT(log.All(), HasSubstr((root / "Resources/Prefabs/Start.json").string()));
    EXPECT_FALSE(Resources::LoadMaterial("Mat/M"));
    EXPECT_THAT(log.All(), HasSubstr((root / "Resources/Mat/M.json").string()));
    // The .txt folder is the first candidate, so the search stops there with a failure and does
    // not try the other extensions.
    EXPECT_EQ(Resources::LoadText("Table/t"), std::nullopt);
    EXPECT_THAT(log.All(), HasSubstr((root / "Resources/Table/t.txt").string() + ": it is not a file"));
    EXPECT_FALSE(Resources::LoadSpriteGroup("DressUI"));
    EXPECT_THAT(log.All(), HasSubstr((root / "thumb/dressui.bytes").string() + ": it is not a file"));
    // The reference is turned into item/hat.bytes in lower case, which is the folder created
    // above.
    EXPECT_FALSE(Resources::LoadSprite("item/Hat"));
    EXPECT_THAT(log.All(), HasSubstr((root / "item/hat.bytes").string()));
    EXPECT_FALSE(Resources::LoadTexture((root / "shot.png").string()));
    // LoadTexture adds no line of its own here, so this text is ReadFile's.
    EXPECT_THAT(log.All(), HasSubstr((root / "shot.png").string() + ": it is not a file"));
}
