#include "frame/TableManager.h"

#include "platform/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace {
// The end of the JSON object that starts at `text[begin]` (one past its closing brace), or npos.
std::size_t ObjectEnd(const std::string& text, std::size_t begin) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (--depth == 0) return i + 1;
            if (depth < 0) return std::string::npos;
        }
    }
    return std::string::npos;
}
} // namespace

std::string TableManager::LoadResource(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) throw TableError("table " + path + " not found");
    return std::move(*text);
}

void TableManager::Fail(const std::string& path, int line, const std::string& what) {
    throw TableError("table " + path + " line " + std::to_string(line) + ": " + what);
}

void TableManager::ForEachRow(const std::string& path, const std::string& text,
                              const std::function<void(const JsonFields&, int)>& row) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto lf = text.find('\n', start);
        lines.push_back(text.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNo = static_cast<int>(i) + 1;
        const auto open = line.find_first_not_of(" \t\r");
        if (open == std::string::npos || line[open] != '{') Fail(path, lineNo, "not a JSON object");
        const auto end = ObjectEnd(line, open);
        if (end == std::string::npos) Fail(path, lineNo, "unterminated JSON object");
        nlohmann::json object;
        try {
            object = nlohmann::json::parse(line.begin() + static_cast<std::ptrdiff_t>(open),
                                           line.begin() + static_cast<std::ptrdiff_t>(end));
        } catch (const nlohmann::json::exception& e) {
            Fail(path, lineNo, std::string("invalid JSON: ") + e.what());
        }
        try {
            row(JsonFields(&object), lineNo);
        } catch (const JsonFieldError& e) {
            Fail(path, lineNo, e.what());
        }
    }
}
