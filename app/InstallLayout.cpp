/*
 * Finds the folder of the running executable through /proc and steps from it to the assets
 * installed beside it.
 */
#include "app/InstallLayout.h"

#include <system_error>

namespace fs = std::filesystem;

namespace InstallLayout {
fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path();
}

std::optional<fs::path> InstalledAssetsFolder(const fs::path& executableFolder) {
    if (executableFolder.empty()) return std::nullopt;
    fs::path assets = executableFolder.parent_path() / "share" / "zandoro" / "assets";
    std::error_code ec;
    // An error counts as no folder too: the error_code form does not throw.
    if (!fs::is_directory(assets / "Resources", ec)) return std::nullopt;
    return assets.lexically_normal();
}
} // namespace InstallLayout
