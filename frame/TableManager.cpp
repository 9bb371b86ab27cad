/*
 * Turns a table's text into row callbacks. LoadResource finds the text and builds the label used
 * in messages; ForEachRow then splits it into lines, cuts one JSON object out of each row line,
 * parses it and hands its fields to the callback, which stores the row. Rows are delivered one at
 * a time, so a failure leaves the earlier ones in the caller's container. Failures on a row go
 * through Fail, which adds label and line number.
 */
#include "frame/TableManager.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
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
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and braces after it are still ignored.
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
            // Braces and brackets share one counter, so a mismatched pair can end the object here;
            // the JSON parser then rejects it.
            if (--depth == 0) return i + 1;
            if (depth < 0) return std::string::npos;
        }
    }
    return std::string::npos;
}
} // namespace

TableManager::Source TableManager::LoadResource(const std::string& path) {
    // A name built from an empty setting ("Table/" + "") would otherwise be reported as a file's name.
    if (path.empty() || path.back() == '/')
        throw TableError("table \"" + path + "\": the table name is empty");
    auto text = Resources::LoadText(path);
    if (!text)
        throw TableError("table " + path + " not found (no " + Resources::Root() + "/Resources/" + path +
                         ".txt, .json or .bytes, or not a readable file)");
    return {std::move(*text), path + " (" + Resources::TextFile(path) + ")"};
}

void TableManager::Fail(const std::string& label, int line, const std::string& what) {
    throw TableError("table " + label + " line " + std::to_string(line) + ": " + what);
}

void TableManager::ForEachRow(const std::string& label, const std::string& text,
                              const std::function<void(const JsonFields&, int)>& row) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto lf = text.find('\n', start);
        // The piece after the last line feed is pushed even when empty, so text ending in a line
        // feed has an empty last line.
        lines.push_back(text.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    if (lines.size() < 3) {
        Log::Warning("table " + label + " holds no rows: " +
                     (text.empty() ? "the file is empty" : "it has fewer than three lines"));
    } else {
        const std::string& last = lines.back();
        const auto first = last.find_first_not_of(" \t\r");
        // A carriage return counts as blank, so files with CRLF line ends pass this check.
        if (first == std::string::npos || last[first] != ']' ||
            last.find_first_not_of(" \t\r", first + 1) != std::string::npos)
            Log::Warning("table " + label +
                         " is cut short: its last line is not the closing \"]\", so the rows " +
                         "after line " + std::to_string(lines.size() - 1) + " are missing");
    }
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int lineNo = static_cast<int>(i) + 1;
        const auto open = line.find_first_not_of(" \t\r");
        if (open == std::string::npos || line[open] != '{') Fail(label, lineNo, "not a JSON object");
        const auto end = ObjectEnd(line, open);
        if (end == std::string::npos) Fail(label, lineNo, "unterminated JSON object");
        const std::string_view object(line.data() + open, end - open);
        // Checked before parsing, so the parser is not run on a row nested beyond the limit.
        if (JsonGuard::NestedTooDeep(object))
            Fail(label, lineNo, "nested deeper than " + std::to_string(JsonGuard::kMaxDepth) + " levels");
        nlohmann::json parsed;
        try {
            parsed = nlohmann::json::parse(object);
        } catch (const nlohmann::json::exception& e) {
            Fail(label, lineNo, std::string("invalid JSON: ") + e.what());
        }
        try {
            // The parsed value lives for this iteration only, so the callback must copy what it
            // keeps. A TableError it throws for a duplicate key passes the catch below unchanged,
            // as it already names the line.
            row(JsonFields(&parsed), lineNo);
        } catch (const JsonFieldError& e) {
            Fail(label, lineNo, e.what());
        }
    }
}
