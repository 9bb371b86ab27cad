/*
 * Checks the frame helpers with fixed inputs: colours, numbers, times, tap timing, addresses,
 * permissions, child lists and the animated number. Tests about addresses install a Recording
 * bridge that writes to a local vector, and take the bridge away again before that vector goes.
 * FrameSandbox supplies the log and the preferences that some tests read back, and ManualTime
 * steps the animation by hand.
 */
#include "frame/AndroidBridge.h"
#include "frame/FrameTestSupport.h"
#include "frame/GardenTools.h"
#include "frame/Tools.h"
#include "frame/TransformExtension.h"
#include "frame/Utility.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {
// A bridge that grants nothing and keeps every address it is asked to open.
struct Recording : AndroidBridge {
    // Borrowed from the test: the bridge itself is handed over to AndroidBridge::Install, so the
    // test reads the addresses through its own vector.
    std::vector<std::string>* opened;
    explicit Recording(std::vector<std::string>* o) : opened(o) {}
    // The permission test leans on this value: 30 is above the level 29 but not above the level
    // 30.
    int GetAndroidVersion() override { return 30; }
    void PlayintAds(bool) override {}
    void shareImage(const std::string&, const std::string&, const std::string&) override {}
    int Language() override { return 10; }
    float Density() override { return 1; }
    bool HasPermission(const std::string&) override { return false; }
    void RequestPermission(const std::string&) override {}
    bool OpenAddress(const std::string& a) override {
        opened->push_back(a);
        // Reports success, so a false from Tools::OpenURL means that the address was refused
        // before it came here.
        return true;
    }
};
} // namespace

TEST(UtilityTest, ColourText) {
    // Eight digits carry their own alpha: the last pair, 80, is 128.
    EXPECT_EQ(Utility::HexToColor("#FF9EB580"), (Color{255, 158, 181, 128}));
    // Six digits have no alpha, so the second argument supplies it; without that argument it is
    // 255, as the next case shows.
    EXPECT_EQ(Utility::HexToColor("0x9FE3C7", 200), (Color{159, 227, 199, 200}));
    // Prefixes are dropped even when repeated and mixed, which leaves b9a7ff.
    EXPECT_EQ(Utility::HexToColor("#0x#b9a7ff"), (Color{185, 167, 255, 255}));
    // Three digits are doubled one by one: F80 becomes FF8800, which is 255, 136, 0.
    EXPECT_EQ(Utility::HexToColor("0xF80", 7), (Color{255, 136, 0, 7}));
    // A digit count that fits no form gives the clear colour, and so does a character that is no
    // hex digit.
    EXPECT_EQ(Utility::HexToColor("#12345"), Color::Clear());
    EXPECT_EQ(Utility::HexToColor("GG0000"), Color::Clear());
    // Each channel takes two upper-case digits, so 8 is written as 08.
    EXPECT_EQ(Utility::ColorToHex({255, 8, 0, 171}), "FF0800AB");
    EXPECT_EQ(Utility::HexToColor(Utility::ColorToHex({1, 2, 3, 4})), (Color{1, 2, 3, 4}));
}

TEST(UtilityTest, NumbersAndLogs) {
    EXPECT_EQ(Utility::ChangeThousandsSeparator(1234567), "1,234,567");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(-1000), "-1,000");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(999), "999");
    EXPECT_FLOAT_EQ(Utility::StringToFloat(2, " 1.5 "), 1.5f);
    // The whole text must be a number apart from spaces around it; with the trailing x the
    // fallback 2 is returned, not 1.5.
    EXPECT_FLOAT_EQ(Utility::StringToFloat(2, "1.5x"), 2);
    EXPECT_EQ(Utility::GreenLog("hi"), "<color=#00ff00ff>hi</color>");

    FrameSandbox box;
    // This variant returns its fallback too, but also logs the text it could not read.
    EXPECT_FLOAT_EQ(Tools::Instance().StringToFloat(3, "abc"), 3);
    EXPECT_TRUE(box.Logged("类型格式错误 abc"));

    std::vector<int> in{1, 2, 3, 4, 5};
    auto out = Utility::ShuffleList(in);
    // Shuffling takes the elements out of its argument, so a caller who still needs the list must
    // pass a copy.
    EXPECT_TRUE(in.empty());
    // The shuffled order is random; sorting first shows that no element was lost or doubled.
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(UtilityTest, ADoubleTapDoesNotMoveTheFirstTapTime) {
    // The last tap time is static and outlives a test, so it is put far enough back for the tap at
    // 1.0 to count as a first one.
    Utility::t = -10;
    EXPECT_FALSE(Utility::TapClickDouble(true, 1.0f));
    EXPECT_TRUE(Utility::TapClickDouble(true, 1.2f));
    EXPECT_TRUE(Utility::TapClickDouble(true, 1.29f)); // still within 0.3 s of the first
    EXPECT_FALSE(Utility::TapClickDouble(false, 1.295f));
    // 0.5 s after the first tap, so this is a single tap again. Had the tap at 1.29 moved the
    // stored time, the gap would be 0.21 s and the result true.
    EXPECT_FALSE(Utility::TapClickDouble(true, 1.5f));
}

TEST(GardenToolsTest, TimeFormatsAndDensityScaling) {
    GardenTools g;
    EXPECT_EQ(g.GetTimeToHMS(3725, TimeFormat::HMS), "01:02:05");
    // The hour is left out, not folded into the minutes: 3725 s gives 02:05, not 62:05.
    EXPECT_EQ(g.GetTimeToHMS(3725, TimeFormat::MS), "02:05");
    EXPECT_EQ(g.GetTimeToHMS(3725, TimeFormat::HM), "01:02");
    EXPECT_EQ(g.GetTimeToHMS(-5, TimeFormat::HMS), "00:00:00");
    // Hours do not wrap at 24 and may take three digits.
    EXPECT_EQ(g.GetTimeToHMS(100 * 3600, TimeFormat::H), "100");
    EXPECT_EQ(g.timeString, "100");
    // Both results fit 40 being taken off before the division: 140 - 40 = 100, and 100 / 3 is cut
    // to 33.
    EXPECT_EQ(GardenTools::PxTodp(40, 2.75f), 0);
    EXPECT_EQ(GardenTools::PxTodp(140, 3), 33);
    EXPECT_FLOAT_EQ(GardenTools::GetBtnsScale(2), 1.0f);
    EXPECT_FLOAT_EQ(GardenTools::GetBtnsScale(3.5f), 1.33f);
    EXPECT_FLOAT_EQ(GardenTools::GetBtnsScale(1.5f), 0.66f);
    // The exact time depends on the day of the run, so only its position is checked: a whole
    // number of days of 86400 s.
    EXPECT_EQ(GardenTools::GetNextDayTime() % 86400, 0);
}

TEST(ToolsTest, OnlyWebAndStoreAddressesAreOpened) {
    std::vector<std::string> opened;
    AndroidBridge::Install(std::make_unique<Recording>(&opened));
    Tools tools;
    EXPECT_TRUE(tools.OpenURL("https://example.org/privacy?x=1&y=2"));
    // The scheme is matched without regard to case, and the address is passed on as written.
    EXPECT_TRUE(tools.OpenURL("HTTP://example.org"));
    // Refused are other schemes, text like a command option, a line break inside a web address, a
    // market address that is not a details page, and a plain path.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-flag", "https://a\nb",
                            "market://search?q=x", "/usr/bin/x"})
        EXPECT_FALSE(tools.OpenURL(bad)) << bad;
    EXPECT_TRUE(tools.OpenAppStore("ignored"));
    // The refused addresses are absent, so they never reached the bridge. The store page carries
    // the app's own id, whatever argument was passed.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/privacy?x=1&y=2", "HTTP://example.org",
                                        "https://play.google.com/store/apps/details?id=com.velkor.zandoro"}));
    // Not granted: granted anyway above the level, otherwise asked for.
    EXPECT_TRUE(tools.RequestAndroidPermission("WRITE", 29));
    EXPECT_FALSE(tools.RequestAndroidPermission("WRITE", 30));
    // The installed bridge still points to `opened`, which ends with this test.
    AndroidBridge::Install(nullptr);
}

TEST(GardenToolsTest, TextColourCheckPaintsShortValuesAndRestoresTheFirstSeenColour) {
    FrameSandbox box;
    LocalDataManager::Instance().init();
    GameObject go("price");
    auto* text = go.AddComponent<Text>();
    text->color = Color{10, 20, 30, 255};
    GardenTools g;
    const Color red{253, 95, 78, 255};
    struct Step {
        int stored; // the global value "Coin" (-1: not stored, read as 0)
        bool enough;
        Color shown;
    } steps[] = {{-1, false, red},
                 {3, false, red},
                 {5, true, {10, 20, 30, 255}},
                 {4, false, red},
                 {9, true, {10, 20, 30, 255}}};
    // The steps share one GardenTools and their order matters. The first two paint the text red,
    // so at 5 the original colour can come only from what was remembered at the first call.
    for (const auto& s : steps) {
        // The first step saves nothing, so the check meets a key that was never stored. The limit
        // itself is enough: 5 passes against 5, 4 does not.
        if (s.stored >= 0) LocalDataManager::Instance().SaveGlobleData<int>("Coin", s.stored);
        EXPECT_EQ(g.ChangeTextColor(*text, "Coin", 5), s.enough) << s.stored;
        EXPECT_EQ(text->color, s.shown) << s.stored;
    }
}

TEST(ToolsTest, TheStorePageAddressIsASetting) {
    FrameSandbox box;
    std::vector<std::string> opened;
    AndroidBridge::Install(std::make_unique<Recording>(&opened));
    Tools tools;
    box.prefs->SetString("StorePageAddress", "https://store.example.org/app?id=");
    EXPECT_TRUE(tools.OpenAppStore());
    // A market details address is turned into the configured page with the id of the app it names.
    EXPECT_TRUE(tools.OpenURL("market://details?id=other.app"));
    box.prefs->SetString("StorePageAddress", "file:///tmp/page?id="); // not a web address: refused
    EXPECT_FALSE(tools.OpenAppStore());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example.org/app?id=com.velkor.zandoro",
                                                "https://store.example.org/app?id=other.app"}));
    AndroidBridge::Install(nullptr);
}

TEST(TransformExtensionTest, DirectChildrenInOrderOrAnErrorNamingTheElement) {
    FrameSandbox box;
    GameObject root("grid");
    GameObject* a = root.CreateChild("a");
    GameObject* b = root.CreateChild("b");
    // One level deeper, so it must appear in neither list.
    b->CreateChild("grandchild");
    EXPECT_EQ(TransformExtension::GetAllChildrenByArray(&root), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(TransformExtension::GetAllChildrenByList(&root), (std::vector<GameObject*>{a, b}));
    EXPECT_TRUE(TransformExtension::GetAllChildrenByList(a).empty());
    EXPECT_TRUE(box.Logged("a have not child!"));
}

TEST(GardenToolsTest, NumberAnimationRestartsFromTheNewStartAfterItsWait) {
    ManualTime time;
    GameObject go("score");
    auto* text = go.AddComponent<Text>();
    GardenTools g;
    g.TextValueChangeAnim(*text, 0, 100, 1, 0);
    time.StepN(26, 0.02); // about half way
    const int halfway = std::stoi(text->text);
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 80);
    // Same text, so this count is to replace the first one, but only after 0.5 s.
    g.TextValueChangeAnim(*text, 7, 10, 1, 0.5f); // waits first: the running count goes on
    // 0.2 s of the 0.5 s wait have passed, so the number must still be climbing from the first
    // call.
    time.StepN(10, 0.02);
    EXPECT_GT(std::stoi(text->text), halfway);
    // 26 steps make 0.52 s, so the new count is only about 0.02 s old and has barely left 7.
    time.StepN(16, 0.02); // the wait is over: the old count stopped, the new one starts at 7
    EXPECT_GE(std::stoi(text->text), 7);
    EXPECT_LE(std::stoi(text->text), 8);
    time.StepN(100, 0.02);
    EXPECT_EQ(text->text, "10");
    // Two calls on one text leave one entry.
    EXPECT_EQ(g.animDic.size(), 1u); // a finished count stays registered
}
