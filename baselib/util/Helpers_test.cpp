/*
 * Pins down the small helpers for bits, random numbers, dates, number texts, strings and type
 * conversion with fixed inputs and expected results. Most helpers return an error code and fill an
 * out parameter, so the tests check the code and then the value, including what a failure leaves
 * behind. Others return their result directly and signal bad input by throwing, by an empty string
 * or by 0. The percent helper is a single shared instance, so its test loads its own weights
 * before asking for totals.
 */
#include "baselib/CErrCode.h"
#include "baselib/util/BaseRandomHelper.h"
#include "baselib/util/BitHelper.h"
#include "baselib/util/LKRandom.h"
#include "baselib/util/NumberFormatter.h"
#include "baselib/util/StringHelper.h"
#include "baselib/util/TimeHelper.h"
#include "baselib/util/TotlePercent.h"
#include "baselib/util/TypeChangeHelper.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <sstream>

using namespace baselib;

// The valid positions follow from the argument's type, 0 to 7 for uint8_t and 0 to 63 for int64_t,
// so the typed literals matter. A position outside that range reads as false.
TEST(BitHelper, ChecksSetsAndResetsWithinWidth) {
    EXPECT_TRUE(BitHelper::BitCheck(uint8_t{0x80}, 7));
    EXPECT_FALSE(BitHelper::BitCheck(uint8_t{0x80}, 8));
    EXPECT_FALSE(BitHelper::BitCheck(uint8_t{0x80}, -1));
    EXPECT_TRUE(BitHelper::BitCheck(int64_t{-1}, 63));
    int16_t s = 0;
    // A refused position leaves the value untouched. Position 15 below is the sign bit of int16_t,
    // so setting it on 0 gives INT16_MIN.
    EXPECT_EQ(BitHelper::BitSetN(s, 16), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(BitHelper::BitSetN(s, 15), 0);
    EXPECT_EQ(s, INT16_MIN);
    EXPECT_EQ(BitHelper::BitResetN(s, 15), 0);
    EXPECT_EQ(s, 0);
    uint64_t u = ~0ull;
    EXPECT_EQ(BitHelper::BitResetN(u, 64), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR);
    EXPECT_EQ(BitHelper::BitResetN(u, 63), 0);
    EXPECT_EQ(u, ~0ull >> 1);
}

TEST(LKRandom, FollowsItsOwnSeedingAndRegenerationOrder) {
    // Values worked out from the algorithm by hand (first outputs: the tempered seeding words).
    LKRandom zero(0);
    EXPECT_EQ(zero.Next(), 0u);
    // The second seeding word for seed 0 is 1. Tempering turns it into 0x81, then 0x400081, then
    // 0x400091, which is 4194449.
    EXPECT_EQ(zero.Next(), 4194449u);
    EXPECT_EQ(zero.Next(), 1288460453u);
    // Three numbers are drawn already and this loop draws 620 more, so the next call returns
    // number 624.
    for (int i = 3; i < 623; ++i)
        zero.Next();
    EXPECT_EQ(zero.Next(), 1199274797u); // the 624th, still a seeding word
    EXPECT_EQ(zero.Next(), 2357136044u); // the first after regeneration
    EXPECT_EQ(zero.Next(), 2546248239u);

    // After the first regeneration the sequence is the reference MT19937 from its start.
    LKRandom r(5489);
    EXPECT_EQ(r.Next(), 46662977u);
    // With the call above this uses up the 624 seeding words. std::mt19937 regenerates before its
    // first output, while LKRandom hands the seeding words out first, so the two agree only from
    // here on.
    for (int i = 1; i < 624; ++i)
        r.Next();
    std::mt19937 reference(5489);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(r.Next(), reference()) << i;

    // Seeding again restarts the sequence at its first word, even in the middle of a block.
    r.seed(0);
    EXPECT_EQ(r.seed(), 0u);
    EXPECT_EQ(r.Next(), 0u);
}

TEST(LKRandom, Ranges) {
    LKRandom r(12345);
    bool sawTop = false;
    for (int i = 0; i < 200000; ++i) {
        // Both ends, 0 and 10000, can come up, which makes 10001 possible values. The top is rare,
        // about 20 hits in 200000 draws, hence the long loop; the fixed seed makes the outcome the
        // same on every run.
        const uint32_t p = r.NextPercent();
        ASSERT_LE(p, 10000u);
        sawTop |= p == 10000;
        // The upper bound comes first, and both bounds are included. The one-argument form below
        // excludes its bound.
        const uint32_t v = r.Next(5u, 3u);
        ASSERT_GE(v, 3u);
        ASSERT_LE(v, 5u);
        ASSERT_LT(r.Next(7), 7u);
    }
    EXPECT_TRUE(sawTop);
    // Two generators with the same seed stay in step only while they draw equally often, so
    // comparing them shows how many numbers a call uses. A bound of zero or less returns the raw
    // number.
    LKRandom a(7), b(7);
    EXPECT_EQ(a.Next(0), b.Next());
    EXPECT_EQ(a.Next(-3), b.Next());
    EXPECT_EQ(a.Next(9u, 9u), 9u); // draws nothing
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_EQ(a.Next(0u, 0xFFFFFFFFu), b.Next()); // a span of 2^32 adds r itself
}

TEST(TimeHelper, FormatsAndDifferences) {
    const DateTime t(2024, 3, 5, 14, 7, 9);
    const std::pair<int, const char*> modes[] = {
        {0, "2024-03-05"}, {1, "2024-03-05 14:07:09"},
        {2, "2024/03/05"}, {3, "2024年03月05日"},
        {4, "03-05"},      {5, "03/05"},
        {6, "03月05日"},   {7, "2024-03"},
        {8, "2024/03"},    {9, "2024年03月"},
    };
    std::string s;
    for (auto [mode, text] : modes) {
        EXPECT_EQ(TimeHelper::FormatDate(t, mode, s), 0);
        EXPECT_EQ(s, text);
    }
    // Modes run from 0 to 9. A refused mode also clears s, so no text from the last round remains.
    EXPECT_EQ(TimeHelper::FormatDate(t, 10, s), CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);
    EXPECT_EQ(s, "");
    // DateTime::MinValue() is refused as a parameter error, here as in DateDiff below.
    EXPECT_EQ(TimeHelper::FormatDate(DateTime::MinValue(), 0, s),
              CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);
    EXPECT_EQ(TimeHelper::FormatTime(t), "2024-03-05 14:07:09");
    // A double holds the binary value to within a few microseconds: stay clear of the second's edge.
    const DateTime half(2024, 3, 5, 14, 7, 9, 500);
    EXPECT_EQ(TimeHelper::FormatTime(static_cast<double>(half.Ticks())), "2024-03-05 14:07:09");
    // The kind bits at the top are not part of the ticks.
    EXPECT_EQ(TimeHelper::FormatTime(static_cast<double>(half.Ticks() | (int64_t{1} << 62))),
              "2024-03-05 14:07:09");
    // FormatTime returns the text itself and has no room for an error code, so it throws.
    EXPECT_THROW(TimeHelper::FormatTime(-1.0), std::out_of_range);
    EXPECT_EQ(TimeHelper::GetFormatDate(t, "/", s), 0);
    EXPECT_EQ(s, "2024/03/05");
    // The clock has 12 hours and no morning or afternoon sign: 14 becomes 02, and hour 0 below
    // becomes 12.
    EXPECT_EQ(TimeHelper::GetFormatTime(t, ":", s), 0);
    EXPECT_EQ(s, "02:07:09");
    EXPECT_EQ(TimeHelper::GetFormatTime(DateTime(2024, 1, 1, 0, 5), "-", s), 0);
    EXPECT_EQ(s, "12-05-00");

    int days = 0;
    EXPECT_EQ(TimeHelper::GetMonthLastDate(2024, 2, days), 0);
    EXPECT_EQ(days, 29);
    EXPECT_EQ(TimeHelper::GetMonthLastDate(2023, 2, days), 0);
    EXPECT_EQ(days, 28);
    // A refused month or year sets days to 0, replacing the 28 from the call before.
    EXPECT_EQ(TimeHelper::GetMonthLastDate(2023, 13, days), CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(TimeHelper::GetMonthLastDate(0, 1, days), CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);

    // The difference is the second time minus the first, cut down to the largest whole unit: 80
    // minutes give 1 hour, and 3060 minutes give 2 days with the 3 hours dropped. A second time
    // that lies earlier gives a negative count.
    EXPECT_EQ(TimeHelper::TimeDiff(t, t.AddMinutes(80), s), 0);
    EXPECT_EQ(s, "1小时前");
    EXPECT_EQ(TimeHelper::TimeDiff(t, t.AddMinutes(2 * 1440 + 180), s), 0);
    EXPECT_EQ(s, "2日");
    EXPECT_EQ(TimeHelper::TimeDiff(t, t.AddMinutes(59), s), 0);
    EXPECT_EQ(s, "59分钟前");
    EXPECT_EQ(TimeHelper::TimeDiff(t, t.AddMinutes(-5), s), 0);
    EXPECT_EQ(s, "-5分钟前");

    TimeSpan span;
    EXPECT_EQ(TimeHelper::DateDiff(t, t.AddMinutes(90), span), 0);
    EXPECT_EQ(span.ticks, 90 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeHelper::DateDiff(DateTime::MinValue(), t, span),
              CErrCode::ERR_BASE_TIMEDATE_PARAMETER_ERROR);
    EXPECT_EQ(span.ticks, 0);
}

TEST(TimeHelper, TimestampsRoundTripThroughLocalTime) {
    // The local hour depends on the machine's time zone, so only the round trip and the
    // milliseconds are checked. The fraction .25 is exact in binary and adds no rounding of its
    // own.
    const DateTime local = TimeHelper::ConvertTimeStampToTime(1700000000.25);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertTimeToTimestamp(local), 1700000000.25);
    EXPECT_EQ(local.Millisecond(), 250);
    EXPECT_DOUBLE_EQ(TimeHelper::ConvertTimeToTimestamp(TimeHelper::ConvertTimeStampToTime(0)), 0.0);
}

TEST(NumberFormatter, BytesAndBriefNumbers) {
    EXPECT_EQ(NumberFormatter::ToBytesString(999), "999B");
    // The unit changes at 1000 although the divisor is 1024, which keeps the number to three
    // digits: 1000 / 1024 is 0.977KB and 1500 / 1024 is 1.46KB.
    EXPECT_EQ(NumberFormatter::ToBytesString(1000), "0.977KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(1023), "0.999KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(1500), "1.46KB");
    EXPECT_EQ(NumberFormatter::ToBytesString(1048576u), "1MB");
    EXPECT_EQ(NumberFormatter::ToBytesString(int64_t{0}), "0B");
    // PB is the largest unit, so 2^64 / 2^50 is written out as 16384.
    EXPECT_EQ(NumberFormatter::ToBytesString(~uint64_t{0}), "16384PB");

    // Each position is a power of ten and pairs with the sign at the same index: 3 with K, 6 with
    // M. The two lists must have equal length and must not be empty, or the result is "".
    const std::vector<int> pos = {3, 6};
    const std::vector<std::string> signs = {"K", "M"};
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, pos, signs, 1, 2), "1.5K");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500000, pos, signs, 1, 2), "1.5M");
    EXPECT_EQ(NumberFormatter::BriefNumber(999, pos, signs, 1, 2), "999");
    // The fourth argument is the least number of digits before the point. 1.5K has one, so asking
    // for two leaves 1500 as it is, and 1500000 falls back from 1.5M to 1500K.
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, pos, signs, 2, 2), "1500");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500000, pos, signs, 2, 2), "1500K");
    EXPECT_EQ(NumberFormatter::BriefNumber(2000, pos, signs, 1, 2), "2K");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, pos, signs, 0, 2), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, pos, signs, 1, -1), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, pos, {"K"}, 1, 2), "");
    EXPECT_EQ(NumberFormatter::BriefNumber(1500, {}, {}, 1, 2), "");

    EXPECT_EQ(NumberFormatter::Pow(2, 10), 1024);
    EXPECT_EQ(NumberFormatter::Pow(5, 0), 1);
    EXPECT_EQ(NumberFormatter::Pow(-2, 2), 0);
    EXPECT_EQ(NumberFormatter::Pow(2, -1), 0);
}

TEST(StringHelper, ReplaceCountAndValidate) {
    std::string r;
    EXPECT_EQ(StringHelper::ReplaceFirst("", "a", "b", r), CErrCode::ERR_BASE_STRING_INPUT_ERROR);
    EXPECT_EQ(StringHelper::ReplaceFirst("abc", "", "b", r), CErrCode::ERR_BASE_STRING_OLDVALUE_ERROR);
    EXPECT_EQ(r, "abc");
    EXPECT_EQ(StringHelper::ReplaceFirst("ab", "abc", "b", r),
              CErrCode::ERR_BASE_STRING_OLDVALUE_LENGTH_ERROR);
    // The last argument is the index where the search starts. Starting at 1 skips the first a, so
    // the one at index 3 is replaced.
    EXPECT_EQ(StringHelper::ReplaceFirst("abcabc", "a", "X", r, 1), 0);
    EXPECT_EQ(r, "abcXbc");
    // When nothing matches, r receives the input unchanged, so it is usable even after this error.
    // A start beyond the end is treated as no match too.
    EXPECT_EQ(StringHelper::ReplaceFirst("abc", "a", "X", r, 1), CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR);
    EXPECT_EQ(r, "abc");
    EXPECT_EQ(StringHelper::ReplaceFirst("abc", "a", "X", r, 99), CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR);

    int count = -1;
    EXPECT_EQ(StringHelper::CountString("aabb", "ab", count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(StringHelper::CountString("a,b,,c", ",", count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(StringHelper::CountString("", ",", count), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_EQ(count, 0);

    // Everything from the last separator on is cut, not just one character.
    EXPECT_EQ(StringHelper::DelLastChar("a,b,c", ",", r), 0);
    EXPECT_EQ(r, "a,b");
    EXPECT_EQ(StringHelper::DelLastChar("", ",", r), CErrCode::ERR_BASE_STRING_INPUT_ERROR);
    // A text without the separator throws, while an empty text gives an error code, so callers
    // have to handle both ways.
    EXPECT_THROW(StringHelper::DelLastChar("abc", ",", r), std::invalid_argument);

    EXPECT_EQ(StringHelper::QuickValidate("^[0-9]+$", std::nullopt),
              CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_EQ(StringHelper::QuickValidate("^[0-9]+$", ""), CErrCode::ERR_BASE_STRING_PARAMETER_LENGTH_ERROR);
    EXPECT_EQ(StringHelper::QuickValidate("^[0-9]+$", "123"), 0);
    // The pattern is searched for anywhere in the text, so a check of the whole text needs ^ and
    // $. A malformed pattern throws instead of returning a code.
    EXPECT_EQ(StringHelper::QuickValidate("[0-9]", "ab1"), 0);
    EXPECT_EQ(StringHelper::QuickValidate("^[0-9]+$", "12a"), CErrCode::ERR_BASE_STRING_NOTMATCH_ERROR);
    EXPECT_THROW(StringHelper::QuickValidate("([", "x"), std::regex_error);
}

TEST(TypeChangeHelper, BasesBytesAndPadding) {
    std::string out;
    // Values pass through a 32-bit signed integer. In base 16 a negative number appears as its
    // two's complement, so -1 becomes ffffffff and ffffffff reads back as -1.
    const struct {
        const char* value;
        int from, to;
        const char* expected;
    } cases[] = {
        {"255", 10, 2, "11111111"},
        {"5", 10, 2, "00000101"},
        {"2", 10, 2, "10"},
        {"1", 10, 2, "1"},
        {"-1", 10, 16, "ffffffff"},
        {"ff", 16, 10, "255"},
        {"0xFF", 16, 8, "377"},
        {"ffffffff", 16, 10, "-1"},
        {"777", 8, 10, "511"},
        {"-2", 10, 10, "-2"},
        {"100000000", 10, 2, "101111101011110000100000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeChangeHelper::ConvertBase(c.value, c.from, c.to, out), 0) << c.value;
        EXPECT_EQ(out, c.expected) << c.value;
    }
    EXPECT_EQ(TypeChangeHelper::ConvertBase("1", 3, 10, out), CErrCode::ERR_BASE_TYPE_CHANGE_PARAMETER_ERROR);
    EXPECT_EQ(out, "");
    // In base 16 the empty text, a foreign digit and a minus sign are refused, as is 100000000,
    // which is 2^32 and needs 33 bits.
    for (const char* bad : {"", "12z", "-1", "100000000"})
        EXPECT_EQ(TypeChangeHelper::ConvertBase(bad, 16, 10, out),
                  CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR)
            << bad;
    // One more than the largest 32-bit signed value: decimal input must fit the signed range.
    EXPECT_EQ(TypeChangeHelper::ConvertBase("2147483648", 10, 16, out),
              CErrCode::ERR_BASE_TYPE_CHANGE_EXCEPTION_ERROR);

    int v = 7;
    EXPECT_EQ(TypeChangeHelper::BytesToInt32({1, 2, 3}, v), CErrCode::ERR_BASE_TYPECOVER_LENGTH_ERROR);
    EXPECT_EQ(v, 0);
    // The lowest byte comes first, and bytes after the fourth are ignored. Fewer than four is an
    // error that sets v to 0.
    EXPECT_EQ(TypeChangeHelper::BytesToInt32({0x78, 0x56, 0x34, 0x12, 0xff}, v), 0);
    EXPECT_EQ(v, 0x12345678);
    EXPECT_EQ(TypeChangeHelper::BytesToInt32({0xff, 0xff, 0xff, 0xff}, v), 0);
    EXPECT_EQ(v, -1);

    EXPECT_EQ(TypeChangeHelper::RepairZero("7", 3, out), 0);
    EXPECT_EQ(out, "007");
    // The width is a minimum, so a longer text is not cut.
    EXPECT_EQ(TypeChangeHelper::RepairZero("12345", 3, out), 0);
    EXPECT_EQ(out, "12345");

    const std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(TypeChangeHelper::ParseListToString(&list, out), 0);
    EXPECT_EQ(out, "1,2,3");
    const std::vector<int> empty;
    EXPECT_EQ(TypeChangeHelper::ParseListToString(&empty, out), 0);
    EXPECT_EQ(out, "");
    // The element type has to be spelled out, because nullptr gives the compiler nothing to deduce
    // it from. A null list is an error, while an empty one above is a valid "".
    EXPECT_EQ(TypeChangeHelper::ParseListToString<int>(nullptr, out),
              CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    // Elements are written as their plain text, so a written list reads back unchanged.
    const std::vector<double> reals = {1.5, 2, -0.25};
    EXPECT_EQ(TypeChangeHelper::ParseListToString(&reals, out, ";"), 0);
    EXPECT_EQ(out, "1.5;2;-0.25");
    std::vector<double> back;
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList(out, back, ';'), 0);
    EXPECT_EQ(back, reals);
    const std::vector<bool> flags = {true, false};
    EXPECT_EQ(TypeChangeHelper::ParseListToString(&flags, out), 0);
    EXPECT_EQ(out, "True,False");
}

TEST(TypeChangeHelper, PiecesOfAReader) {
    // Collects pieces until Next returns false. The stream is declared before the reader and so
    // outlives it.
    auto pieces = [](const std::string& text) {
        std::istringstream in(text);
        auto reader = TypeChangeHelper::ReadStringFromReader(in, ',');
        std::vector<std::string> out;
        std::string p;
        while (reader.Next(p))
            out.push_back(p);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(pieces(""), V{});
    EXPECT_EQ(pieces("a,,b"), (V{"a", "", "b"}));
    // A separator closes a piece, and nothing after the last one means no further piece: "a,b,"
    // gives two, "," gives one empty piece. Empty pieces between separators are kept.
    EXPECT_EQ(pieces("a,b,"), (V{"a", "b"}));
    EXPECT_EQ(pieces(","), V{""});
    const std::string longPiece(70, 'x'); // spans three reads
    EXPECT_EQ(pieces(longPiece + "," + longPiece), (V{longPiece, longPiece}));
}

// The 16-bit underlying type and values that do not start at 0 show that enums convert by number.
// The name "Blue" is refused below.
enum class Colour : int16_t { Red = 1, Blue = 2 };

TEST(TypeChangeHelper, ConvertsValuesListsAndMaps) {
    int i = 5;
    // A failed conversion overwrites the old 5 with 0. Spaces around a number are accepted, but a
    // trailing letter is not.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("", i), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue(" -42 ", i), 0);
    EXPECT_EQ(i, -42);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("4x", i), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    uint8_t b = 0;
    // Values outside the target type are refused, not wrapped: 256 would become 0 and -1 would
    // become 255.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("256", b), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("-1", b), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);
    double d = 0;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("2.5", d), 0);
    EXPECT_EQ(d, 2.5);
    float f = 1;
    // 1e39 fits a double but is above the largest float, about 3.4e38, and 1e400 is too large for
    // both. Without a range check such texts would turn into infinity.
    for (const char* bad : {"1e39", "-1e39", "1e400", "nan", "inf"}) {
        EXPECT_EQ(TypeChangeHelper::TryConvertValue(bad, f), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR) << bad;
        EXPECT_EQ(f, 0.0f) << bad;
    }
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("3e38", f), 0);
    EXPECT_FLOAT_EQ(f, 3e38f);
    bool flag = false;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("false", flag), 0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("0", flag), 0);
    EXPECT_FALSE(flag);
    Colour c = Colour::Red;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("2", c), 0);
    EXPECT_EQ(c, Colour::Blue);
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("Blue", c), CErrCode::ERR_BASE_TYPE_CHANGE_ERROR);

    std::map<int, int> m;
    // Entries that do not convert are skipped and the call still returns 0, so success does not
    // mean that every entry was taken. An entry must have exactly two parts, which is why 3:4:5
    // drops out below.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap("1:2,1:3,x:4", m), 0);
    EXPECT_EQ(m, (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap(" 1:2,,3:4:5,6:7, ", m), 0);
    EXPECT_EQ(m, (std::map<int, int>{{1, 2}, {6, 7}}));
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyMap("   ", m), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);
    EXPECT_TRUE(m.empty());

    std::vector<int> list;
    // Skipped elements leave no gap: 3 moves from the third place to the second, so positions in
    // the list need not match those in the text.
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList(" 1,x,3 ", list), 0);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_EQ(TypeChangeHelper::ConvertStringToAnyList("", list), CErrCode::ERR_BASE_STRING_PARAMETER_ERROR);

    std::vector<double> values;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("1.5,oops,2", values), 0);
    EXPECT_EQ(values, (std::vector<double>{1.5, 2}));
    std::map<std::string, int> named;
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("a:1,b:x", named), 0);
    EXPECT_EQ(named, (std::map<std::string, int>{{"a", 1}}));
    // The entry written first wins, also when two key texts convert to the same key, and an entry
    // whose value does not convert does not let a later one with the same key text in.
    std::map<int, int> ordered;
    // The key text " 1" differs from "1" but converts to the same 1, so 5 stays. 2:x fails and
    // still blocks 2:7.
    EXPECT_EQ(TypeChangeHelper::TryConvertValue("1:5, 1:6,2:x,2:7", ordered), 0);
    EXPECT_EQ(ordered, (std::map<int, int>{{1, 5}}));
}

TEST(TotlePercent, WeightedTotal) {
    auto& t = TotlePercent::GetInstance();
    EXPECT_EQ(&t, &TotlePercent::GetInstance());
    t.Init({{"a", 1}, {"b", 3}});
    // Entries before the named one count as finished, and its own share is scaled by the given
    // progress. With weights 1 and 3, b at 0.5 gives (1 + 0.5 * 3) / 4 = 0.625.
    EXPECT_FLOAT_EQ(t.GetTotlePercent("a", 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(t.GetTotlePercent("b", 0.5f), 0.625f);
    EXPECT_FLOAT_EQ(t.GetTotlePercent("b", 1.0f), 1.0f);
    // An unknown name gives the full total, and its progress of 0.3 has no effect.
    EXPECT_FLOAT_EQ(t.GetTotlePercent("missing", 0.3f), 1.0f);
    // Init replaces the earlier weights. With a total weight of 0 the result is 0 rather than a
    // division by zero.
    t.Init({{"z", 0}});
    EXPECT_FLOAT_EQ(t.GetTotlePercent("z", 1.0f), 0.0f);
}

TEST(BaseRandomHelper, Choice) {
    // A null list and an empty list both yield no value, so the result must be tested before it is
    // read.
    EXPECT_FALSE(BaseRandomHelper::Choice<int>(nullptr));
    const std::vector<int> none;
    EXPECT_FALSE(BaseRandomHelper::Choice(&none));
    const std::vector<int> items = {4, 5, 6};
    // Only the range is checked, so the test holds whatever numbers are drawn.
    for (int i = 0; i < 50; ++i) {
        const auto v = BaseRandomHelper::Choice(&items);
        ASSERT_TRUE(v);
        EXPECT_GE(*v, 4);
        EXPECT_LE(*v, 6);
    }
}
