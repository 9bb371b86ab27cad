/*
 * Works out the data and config folders anew on each call: an override wins, then an absolute XDG
 * variable, then a folder under the home folder. The overrides are shared by all threads and
 * guarded by g_mutex.
 */
#include "platform/storage/AppFolders.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace {
std::mutex g_mutex;
std::filesystem::path g_dataOverride;
std::filesystem::path g_configOverride;

// XDG says a relative value in these variables is invalid and must be ignored.
std::filesystem::path XdgBase(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    return AppFolders::HomeFolder() / fallback;
}
} // namespace

namespace AppFolders {
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Reached when HOME is unset or empty; /tmp is the last resort, so callers get a usable path
    // in every case.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::filesystem::path DataFolder() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_dataOverride.empty()) return g_dataOverride;
    }
    return XdgBase("XDG_DATA_HOME", ".local/share") / "zandoro";
}

std::filesystem::path ConfigFolder() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_configOverride.empty()) return g_configOverride;
    }
    return XdgBase("XDG_CONFIG_HOME", ".config") / "zandoro";
}

void SetDataFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    // Made absolute at once, so a later change of the working directory does not move the folder.
    // An empty path is stored as empty, which means no override.
    g_dataOverride = folder.empty() ? folder : std::filesystem::absolute(folder);
}

void SetConfigFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    g_configOverride = folder.empty() ? folder : std::filesystem::absolute(folder);
}
} // namespace AppFolders
