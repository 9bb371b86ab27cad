/*
 * Checks the picture loader of the data folder and the caches and name rules of AssetBundleLoader
 * against files made in a sandbox. The first test moves a manual clock to run the loading routine.
 * The bundle tests ask for a file before it exists, add it, and ask again, which shows that a
 * failure is remembered until UnloadUnUsedAtlas.
 */
#include "frame/AssetBundleLoader.h"
#include "frame/FrameTestSupport.h"
#include "frame/GameLanuch.h"
#include "frame/LoadTools.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/TestFixtures.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/RawImage.h"

#include <gtest/gtest.h>

TEST(LoadToolsTest, PicturesOfTheDataFolderAreLoadedOnceAndFailuresAreLogged) {
    FrameSandbox box;
    ManualTime time;
    Scene scene;
    // LoadWebImg starts its routine on the launcher; with none it would only log an error.
    scene.CreateRoot("GameLanuch")->AddComponent<GameLanuch>();
    EventCenter::Clear();
    std::filesystem::create_directories(box.root / "data/VantorAvatarData");
    // The sides differ so that a swapped width and height would fail the size check below.
    ASSERT_TRUE(SavePng(Texture2D(6, 4), (box.root / "data/VantorAvatarData/1.png").string()));
    auto* img = scene.CreateRoot("img")->AddComponent<RawImage>();
    auto& tools = LoadTools::Instance();
    int shown = 0;
    tools.LoadWebImg("VantorAvatarData/1.png", 0, 0, img, [&] { ++shown; });
    EXPECT_EQ(shown, 0); // loaded by a routine
    // LoadRoutine waits for one NextFrame, so a single step completes it.
    time.Step(0.02);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(img->transform().size(), (Vector2{6, 4}));
    // With the file gone, only TextureDict can supply the second request.
    std::filesystem::remove(box.root / "data/VantorAvatarData/1.png");
    tools.LoadWebImg("VantorAvatarData/1.png", 0, 0, img, [&] { ++shown; }); // from the table, at once
    EXPECT_EQ(shown, 2);

    // The first name is a missing file, the second is refused by InsideDataFolder before any read;
    // both must end in the same log text and leave no entry.
    for (const char* bad : {"VantorAvatarData/none.png", "../outside.png"}) {
        tools.LoadWebImg(bad, 0, 0, img, [&] { ++shown; });
        time.Step(0.02);
        EXPECT_TRUE(box.Logged(std::string("LoadWebImg fail  url:file://")));
        EXPECT_FALSE(tools.TextureDict.count(bad));
    }
    EXPECT_EQ(shown, 2);
    // Drops the instance, so its TextureDict does not carry over into later tests.
    LoadTools::SetInstance(nullptr);
}

TEST(AssetBundleLoaderTest, GroupsAreCachedByTheKeyAsGivenFailuresIncluded) {
    FrameSandbox box;
    AssetBundleLoader loader;
    EXPECT_EQ(loader.GetABAsset("Hat01"), nullptr); // item/hat01.bytes is missing
    EXPECT_TRUE(box.Logged("item/hat01.bytes"));
    // The count is asserted first because operator[] on the next line would itself insert a null
    // entry and hide a missing one.
    ASSERT_EQ(loader.ABDict.count("item/Hat01"), 1u);
    EXPECT_EQ(loader.ABDict["item/Hat01"], nullptr);
    loader.GetAB("item/HAT01");
    EXPECT_EQ(loader.ABDict.size(), 2u); // case differs: a second entry
    // Adding the file later does not help until the caches are released.
    std::filesystem::create_directories(box.root / "item");
    // Borrows an existing group file under the missing name; ZD_ASSETS_DIR, when set, overrides
    // the default assets folder.
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZD_ASSETS_DIR")
                                                         ? std::getenv("ZD_ASSETS_DIR")
                                                         : ZD_DEFAULT_ASSETS_DIR) /
                                   "thumb/public.bytes",
                               box.root / "item/hat01.bytes");
    // The file exists now, but the null entry stored by the first request still answers.
    EXPECT_EQ(loader.GetAB("item/Hat01"), nullptr);
    loader.UnloadUnUsedAtlas(false);
    EXPECT_NE(loader.GetAB("item/Hat01"), nullptr);
}

TEST(AssetBundleLoaderTest, ReleasingTheCachesAlsoReleasesThePlatformsGroups) {
    // Templates reach their pictures through the platform's own group cache; releasing the loader's
    // caches lets those go too, so a group is read again on its next use.
    FrameSandbox box;
    // This loader loads nothing itself; it is here only for its release call, which must reach the
    // platform's cache.
    AssetBundleLoader loader;
    EXPECT_EQ(Resources::LoadSpriteGroup("Probe"), nullptr); // thumb/probe.bytes is missing
    std::filesystem::create_directories(box.root / "thumb");
    std::filesystem::copy_file(std::filesystem::path(std::getenv("ZD_ASSETS_DIR")
                                                         ? std::getenv("ZD_ASSETS_DIR")
                                                         : ZD_DEFAULT_ASSETS_DIR) /
                                   "thumb/public.bytes",
                               box.root / "thumb/probe.bytes");
    EXPECT_EQ(Resources::LoadSpriteGroup("Probe"), nullptr); // the failed open is remembered
    loader.UnloadUnUsedAtlas(false);
    EXPECT_NE(Resources::LoadSpriteGroup("Probe"), nullptr);
}

TEST(AssetBundleLoaderTest, FileNamesAreLowerCasedAndPictureNamesKeptAsGiven) {
    FrameSandbox box;
    const auto png = TestFixtures::SolidPng(4, 4, 255, 0, 0);
    // The archive's name is lower case while the picture inside is "Hat01.png", so "Hat01" has to
    // be lowered for the file and kept for the picture.
    ASSERT_TRUE(TestFixtures::WriteZip((box.root / "item/hat01.bytes").string(), {{"Hat01.png", png}}));
    ASSERT_TRUE(TestFixtures::WriteZip((box.root / "thumb/dressui.bytes").string(), {{"TabOn.png", png}}));
    AssetBundleLoader loader;
    EXPECT_NE(loader.GetABAsset("Hat01"), nullptr);
    EXPECT_NE(loader.GetGroupAssetsFromAB("DressUI", "TabOn"), nullptr);
    EXPECT_EQ(loader.GetGroupAssetsFromAB("DressUI", "tabon"), nullptr); // names inside keep their case
    EXPECT_EQ(loader.GetGroupAssetsFromAB("DressUI", "Missing"), nullptr);

    // The field is set directly instead of through Init, so no launcher or preparation routine is
    // needed.
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    EXPECT_NE(EaseUse::LoadSprite("Hat01"), nullptr);
    EXPECT_NE(EaseUse::LoadSprite("DressUI", "TabOn"), nullptr);
    LoaderManager::Instance().loader.reset();
    EXPECT_EQ(EaseUse::LoadSprite("Hat01"), nullptr); // no loader: nothing
}
