#pragma once
// Where the app keeps its files on the desktop, following the XDG base directory conventions:
// private data under $XDG_DATA_HOME/zandoro (default ~/.local/share/zandoro), preferences under
// $XDG_CONFIG_HOME/zandoro (default ~/.config/zandoro). Either can be moved by the app (--data-dir) or a
// test. The folders are not created here; writers create them on their first write.
#include <filesystem>

namespace AppFolders {
std::filesystem::path DataFolder();
std::filesystem::path ConfigFolder();
// An empty path restores the XDG default.
void SetDataFolder(const std::filesystem::path& folder);
void SetConfigFolder(const std::filesystem::path& folder);
// $HOME, or the password database's home folder when HOME is unset.
std::filesystem::path HomeFolder();
} // namespace AppFolders
