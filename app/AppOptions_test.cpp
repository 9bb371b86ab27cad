/*
 * Checks ParseAppOptions from the outside: which fields the options set, how --script, --window
 * and --headless combine, and which words the error holds for bad arguments. The parser writes
 * only its result and the error, so no test touches AppOptions::Current.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

TEST(AppOptions, EveryOptionIsRead) {
    std::string err;
    auto o = ParseAppOptions({"--headless", "--size", "540x960", "--data-dir", "/tmp/z", "--debug-ads",
                              "--unlock-all", "--demo", "--fill-window", "--red-dot-test", "--pass-age-gate"},
                             err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 540);
    EXPECT_EQ(o->height, 960);
    EXPECT_EQ(o->dataDir, "/tmp/z");
    EXPECT_TRUE(o->debugAds);
    EXPECT_TRUE(o->unlockAll);
    EXPECT_TRUE(o->demo);
    EXPECT_TRUE(o->fillWindow);
    EXPECT_TRUE(o->redDotTest);
    EXPECT_TRUE(o->passAgeGate);
    EXPECT_FALSE(o->HasScript());

    // A value with a space stays whole, since the arguments come already split.
    auto s = ParseAppOptions({"--script", "a b.script"}, err);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->headless); // a script always runs headless
    EXPECT_EQ(s->script, "a b.script");
    EXPECT_TRUE(ParseAppOptions({"--help"}, err)->help);
    EXPECT_TRUE(ParseAppOptions({"--version"}, err)->version);
    // rfind with position 0 can match only at the start, so this tests the prefix without fixing
    // the version.
    EXPECT_EQ(AppVersionLine().rfind("zandoro ", 0), 0u);
    auto w = ParseAppOptions({"--script", "j.script", "--window"}, err);
    ASSERT_TRUE(w) << err;
    EXPECT_FALSE(w->headless) << "a script in a real window";
    EXPECT_FALSE(ParseAppOptions({"--window"}, err));
    // err holds the message of the call just above; a successful parse would leave it untouched.
    EXPECT_NE(err.find("--window goes with --script"), std::string::npos);
    EXPECT_FALSE(ParseAppOptions({"--script", "j", "--window", "--headless"}, err));
    EXPECT_FALSE(ParseAppOptions({}, err)->headless);
    EXPECT_NE(AppUsage().find("--unlock-all"), std::string::npos);
}

TEST(AppOptions, BadArgumentsNameThemselves) {
    // words is a part of the message that must appear; for a bad size it is the quoted value, so
    // the message has to repeat what the user typed.
    struct Case {
        std::vector<std::string> args;
        const char* words;
    } cases[] = {
        {{"--size"}, "--size needs"},
        {{"--size", "1080"}, "\"1080\""},
        {{"--size", "0x10"}, "\"0x10\""},
        {{"--size", "10x-5"}, "\"10x-5\""},
        {{"--size", "99999x10"}, "\"99999x10\""},
        {{"--size", "10x10px"}, "\"10x10px\""},
        {{"--script"}, "--script needs"},
        {{"--data-dir", ""}, "--data-dir needs"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(ParseAppOptions(c.args, err)) << c.args[0];
        EXPECT_NE(err.find(c.words), std::string::npos) << err;
    }
}
