/*
 * Scans the text for nesting depth first and hands it to the JSON library only when the depth is
 * within the limit. Both Parse overloads share one template, so the two document types get the
 * same limit and the same messages.
 */
#include "platform/core/JsonGuard.h"

#include <nlohmann/json.hpp>

namespace {
template <class Json> bool ParseAs(std::string_view text, Json& out, std::string* problem) {
    if (JsonGuard::NestedTooDeep(text)) {
        // Sets the same discarded state that a failed parse gives, so callers can test `out` alike
        // after either refusal.
        out = Json(nlohmann::detail::value_t::discarded);
        if (problem) *problem = "nested deeper than " + std::to_string(JsonGuard::kMaxDepth) + " levels";
        return false;
    }
    // With exceptions turned off, invalid text comes back as a discarded value instead of a throw.
    out = Json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        if (problem) *problem = "not valid JSON";
        return false;
    }
    return true;
}
} // namespace

bool JsonGuard::NestedTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escape covers exactly one character: in "\\" the second backslash clears the
            // flag, so the quote after it ends the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket past the limit, so the rest of a very deep text is not
            // read.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool JsonGuard::Parse(std::string_view text, nlohmann::json& out, std::string* problem) {
    return ParseAs(text, out, problem);
}

bool JsonGuard::Parse(std::string_view text, nlohmann::ordered_json& out, std::string* problem) {
    return ParseAs(text, out, problem);
}
