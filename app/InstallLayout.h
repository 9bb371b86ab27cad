#pragma once
// Where an installed zandoro keeps what it ships, relative to its own executable, so that a copy
// installed under any prefix (a package in /usr, `cmake --install --prefix DIR`) finds its assets
// without settings:
//     PREFIX/bin/zandoro
//     PREFIX/share/zandoro/assets/{Resources,item,thumb}
//     PREFIX/share/applications/zandoro.desktop, PREFIX/share/icons/hicolor/256x256/apps/zandoro.png
// A build tree has no such folder beside its executable, and keeps reading the build's packed assets.
#include <filesystem>
#include <optional>

namespace InstallLayout {
// The folder of the running executable's file (symbolic links resolved); empty when it cannot be told.
std::filesystem::path ExecutableFolder();
// PREFIX/share/zandoro/assets for an executable in PREFIX/bin, when that folder holds Resources/;
// nullopt otherwise.
std::optional<std::filesystem::path> InstalledAssetsFolder(const std::filesystem::path& executableFolder);
} // namespace InstallLayout
