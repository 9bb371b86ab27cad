#pragma once
// Sprite group archives: a zip of cropped PNG pictures "<name>.png" and "sprites.json", which maps each
// name to {"w", "h", "x", "y"}: the size the sprite was drawn at and where the cropped picture sits in it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SpriteEntry {
    std::string name;
    std::string png;
    int w = 0, h = 0, x = 0, y = 0;
};

namespace SpriteGroup {
// Writes the archive in one go (to a temporary file renamed over `file`). Throws on failure.
void Write(const std::filesystem::path& file, const std::vector<SpriteEntry>& sprites);
// Reads every entry named in sprites.json. Throws std::runtime_error naming the file on any fault.
std::map<std::string, SpriteEntry> Read(const std::filesystem::path& file);
} // namespace SpriteGroup
