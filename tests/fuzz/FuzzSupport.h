#pragma once
// Shared by the fuzz targets of the platform and the app: a quiet log and a scratch folder for the
// readers that take a file. Each input gets the folder empty, so what one run moved aside or left
// behind never reaches the next.
#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// Log lines are still formatted (that code runs too) but dropped, so the fuzzer's output stays readable.
inline void QuietLog() {
    static const bool once = [] {
        Log::SetSink([](LogLevel, std::string_view text) { static_cast<void>(text.size()); });
        return true;
    }();
    static_cast<void>(once);
}

// An empty folder for this input (the same path every time, emptied first). It lies in memory
// (/dev/shm) where there is one, since the stores flush every write to the disk and a disk would cap a
// target at a few dozen runs a second.
inline const std::filesystem::path& FreshFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && !std::getenv("TMPDIR"))
            ::setenv("TMPDIR", "/dev/shm", 1);
        static TempFolder root{"zd-fuzz"};
        return root / "run";
    }();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzz
