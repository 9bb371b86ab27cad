#pragma once
// Helpers for tests that need picture groups and resource folders on disk. Header-only, test use only.
#include "platform/core/LogCapture.h"
#include "platform/core/TempFolder.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace TestFixtures {

// A w x h picture filled with one colour.
inline Texture2D SolidTexture(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                              std::uint8_t a = 255) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return Texture2D(w, h, std::move(px));
}

inline std::vector<std::uint8_t> SolidPng(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                          std::uint8_t a = 255) {
    return EncodePng(SolidTexture(w, h, r, g, b, a));
}

// Writes a zip archive with the given entries (name -> bytes). Returns false on failure.
inline bool WriteZip(const std::string& path,
                     const std::map<std::string, std::vector<std::uint8_t>>& entries) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    for (auto& [name, bytes] : entries) {
        // libzip reads the buffers at zip_close, and the map outlives that.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

inline std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace TestFixtures
