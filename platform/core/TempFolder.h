#pragma once
// A fresh, empty folder under the system temp folder, unique to this object, removed with all it
// holds when the object goes. Meant for tests and tools that need a scratch place on disk.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

struct TempFolder {
    std::filesystem::path path;

    // The folder is named "<prefix>-XXXXXX" with a random tail.
    explicit TempFolder(std::string_view prefix = "zd-test") {
        std::string templ =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!::mkdtemp(templ.data())) throw std::runtime_error("cannot create a temp folder like " + templ);
        path = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::filesystem::path& sub) const { return path / sub; }
};
