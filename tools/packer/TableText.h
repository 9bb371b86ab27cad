#pragma once
// Reads the shipped table text format: the first and last lines are skipped, every other line holds one
// JSON object, optionally followed by a comma.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace TableText {
// Parses `text` (named `fileName` in errors). Throws std::runtime_error naming the file and the line
// of the first row that is not a JSON object.
std::vector<nlohmann::json> ParseRows(const std::string& text, const std::string& fileName);
std::vector<nlohmann::json> ReadRows(const std::filesystem::path& file);
} // namespace TableText
