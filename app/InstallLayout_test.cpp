/*
 * Builds an install tree in a temporary folder one step at a time and asks after each step, so
 * that only the last one, Resources, may turn the answer.
 */
#include "app/InstallLayout.h"

#include "platform/core/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(InstallLayout, AssetsAreFoundBesideTheInstalledExecutableOnly) {
    TempFolder prefix("zd-install");
    fs::create_directories(prefix.path / "bin");
    EXPECT_FALSE(InstallLayout::InstalledAssetsFolder(prefix.path / "bin")) << "nothing installed yet";
    fs::create_directories(prefix.path / "share/zandoro/assets");
    EXPECT_FALSE(InstallLayout::InstalledAssetsFolder(prefix.path / "bin")) << "a folder without Resources/";
    fs::create_directories(prefix.path / "share/zandoro/assets/Resources");
    auto found = InstallLayout::InstalledAssetsFolder(prefix.path / "bin");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (prefix.path / "share/zandoro/assets").lexically_normal());
    // An unknown executable folder gives no assets, even though an installed tree now exists.
    EXPECT_FALSE(InstallLayout::InstalledAssetsFolder({}));
    EXPECT_FALSE(InstallLayout::ExecutableFolder().empty());
}
