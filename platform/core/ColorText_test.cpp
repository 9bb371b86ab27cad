/*
 * Checks the colour reader against a table of accepted and refused texts, then checks the writer
 * alone and in a round trip through the reader. Each table row goes through both TryParse and
 * Parse, so the two cannot drift apart.
 */
#include "platform/core/ColorText.h"

#include <gtest/gtest.h>

TEST(ColorTextTest, ReadsTheFourFormsWithOrWithoutHashAndGivesTransparentBlackOtherwise) {
    constexpr Color kNone = Color::Clear();
    struct Case {
        const char* text;
        std::uint8_t alpha;
        bool parses;
        Color expected;
    };
    // The refused rows fail in two ways. "##123456" loses one '#' and has seven characters left, a
    // wrong length, while "#12 456", "0x123456" and "-12345" have an allowed length and fail on a
    // character that is no digit.
    const Case cases[] = {
        {"FF9EB580", 255, true, {255, 158, 181, 128}},
        {"#ff9eb580", 255, true, {255, 158, 181, 128}},
        {"9FE3C7", 255, true, {159, 227, 199, 255}},
        {"#9FE3C7", 200, true, {159, 227, 199, 200}}, // no alpha in the text: the caller's
        {"F80", 255, true, {255, 136, 0, 255}},        // each short digit doubled
        {"#f80", 10, true, {255, 136, 0, 10}},
        {"F808", 255, true, {255, 136, 0, 136}},
        {"#0000", 255, true, {0, 0, 0, 0}},
        {"", 255, false, kNone},
        {"#", 255, false, kNone},
        {"12", 255, false, kNone},
        {"12345", 255, false, kNone},
        {"1234567", 255, false, kNone},
        {"123456789", 255, false, kNone},
        {"GG0000", 255, false, kNone},
        {"#12 456", 255, false, kNone},
        {"##123456", 255, false, kNone},
        {"0x123456", 255, false, kNone},
        {" 123456", 255, false, kNone},
        {"-12345", 255, false, kNone},
    };
    for (const Case& c : cases) {
        // Starts as white so that a failing TryParse has to overwrite it; a default colour could
        // hide a missing reset.
        Color got = Color::White();
        EXPECT_EQ(ColorText::TryParse(c.text, got, c.alpha), c.parses) << c.text;
        EXPECT_EQ(got, c.expected) << c.text;
        EXPECT_EQ(ColorText::Parse(c.text, c.alpha), c.expected) << c.text;
    }
}

TEST(ColorTextTest, FormatsEightUpperCaseDigitsThatReadBack) {
    // 8 must keep its leading zero as "08", and 171 = 10 * 16 + 11 becomes "AB".
    EXPECT_EQ(ColorText::Format({255, 8, 0, 171}), "FF0800AB");
    EXPECT_EQ(ColorText::Format(Color::Clear()), "00000000");
    for (Color c : {Color{1, 2, 3, 4}, Color{0xAB, 0xCD, 0xEF, 0x10}, Color::White()})
        EXPECT_EQ(ColorText::Parse(ColorText::Format(c)), c);
}
