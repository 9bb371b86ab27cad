/*
 * Splits table text into lines and parses each line between the first and the last as its own JSON
 * object. Going line by line lets an error name the exact row. ReadRows loads a file and passes
 * its path to ParseRows for those messages.
 */
#include "tools/packer/TableText.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace TableText {

std::vector<nlohmann::json> ParseRows(const std::string& text, const std::string& fileName) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // The text after the last newline is a line too, even when empty, so a newline after the
        // closing line would turn that line into a row.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<nlohmann::json> rows;
    // Written as i + 1 < size so that nothing is subtracted from an unsigned number; fewer than
    // three lines give no rows.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Cutting after the last brace drops a trailing comma or carriage return: {"id":7}, is
        // parsed as {"id":7}.
        size_t close = line.rfind('}');
        nlohmann::json row;
        if (close != std::string::npos)
            row = nlohmann::json::parse(line.substr(0, close + 1), nullptr, false);
        if (close == std::string::npos || row.is_discarded() || !row.is_object())
            throw std::runtime_error(fileName + ":" + std::to_string(i + 1) + ": not a JSON object row");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<nlohmann::json> ReadRows(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open table");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRows(text.str(), file.string());
}

} // namespace TableText
