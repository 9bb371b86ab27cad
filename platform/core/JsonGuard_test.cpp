/*
 * Tests the depth scan at and around its limit, and then the parser's result and message for the
 * same texts. A second test covers both document types and texts that are shallow but invalid.
 */
#include "platform/core/JsonGuard.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// Builds `levels` openers followed by as many closers, so the depth equals `levels` and the result
// is valid JSON when the brackets match.
std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(levels), open) +
           std::string(static_cast<std::size_t>(levels), close);
}
} // namespace

TEST(JsonGuard, RefusesNestingBeyondTheLimitAndCountsOnlyBracketsOutsideStrings) {
    // Where a row wraps Nested in an outer object or array, that wrapper adds one level: 255
    // inside gives 256, which is allowed, and 256 inside gives 257, which is refused.
    struct Case {
        std::string text;
        bool tooDeep;
        const char* why;
    } cases[] = {
        {Nested(256), false, "exactly at the limit"},
        {Nested(257), true, "one level beyond"},
        {R"({"a":)" + Nested(255) + "}", false, "objects and arrays count alike"},
        {R"({"a":)" + Nested(256) + "}", true, "objects and arrays count alike, beyond"},
        {"[\"" + std::string(1000, '[') + "\"]", false, "brackets inside a string"},
        {R"(["\"[[[[", )" + Nested(255) + "]", false, "an escaped quote does not end the string"},
        {R"(["\\", )" + Nested(256) + "]", true, "an escaped backslash does end the string"},
        {Nested(1000000), true, "a million levels"},
        {std::string(300, '[') + "truncated", true, "text cut short is scanned all the same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(JsonGuard::NestedTooDeep(c.text), c.tooDeep);
        nlohmann::json j;
        std::string problem;
        // The library's own verdict, which knows nothing of the depth limit, so Parse may differ
        // from it only where the text is too deep.
        const bool valid = nlohmann::json::accept(c.text);
        EXPECT_EQ(JsonGuard::Parse(c.text, j, &problem), valid && !c.tooDeep);
        if (c.tooDeep) {
            // The truncated row is both too deep and invalid; the depth message is expected
            // because the scan runs before the parse.
            EXPECT_EQ(problem, "nested deeper than 256 levels");
            EXPECT_TRUE(j.is_discarded());
        }
    }
}

TEST(JsonGuard, ParsesBothKindsOfDocumentAndNamesInvalidText) {
    nlohmann::ordered_json ordered;
    ASSERT_TRUE(JsonGuard::Parse(R"({"b": 1, "a": [true, null]})", ordered));
    EXPECT_EQ(ordered.begin().key(), "b") << "the order of the keys is kept";
    nlohmann::json plain;
    std::string problem;
    // Empty text counts as invalid too, not as a null document.
    for (const char* bad : {"", "{", "{\"a\": }", "\xff\xfe", "[1,]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JsonGuard::Parse(bad, plain, &problem));
        EXPECT_EQ(problem, "not valid JSON");
        EXPECT_TRUE(plain.is_discarded());
    }
}
