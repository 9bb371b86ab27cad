/*
 * Checks the language lookup, the desktop device and the focus and recording behaviour of the fake
 * one. The desktop tests run real child processes: ToolFolder writes small shell scripts, and
 * their paths go into Options in place of the opener and the folder tool. EnvVar changes the
 * process environment for one scope. Environment, log sink and current device are shared by the
 * whole process, so each test that changes one of them puts it back or resets it before it ends.
 */
#include "platform/device/DesktopDevice.h"
#include "platform/device/FakeDevice.h"

#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// A scratch folder holding executable scripts that stand in for desktop tools.
struct ToolFolder : TempFolder {
    ToolFolder() : TempFolder("zd-device") {}
    // Returns a full path; because it contains slashes, the script is started without a PATH
    // search. A second call with the same name overwrites the first script.
    std::string Script(const std::string& name, const std::string& body) const {
        fs::path p = path / name;
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        ::chmod(p.c_str(), 0755);
        return p.string();
    }
};

// Sets a variable, or unsets it when value is nullptr, and restores the earlier state at the end
// of the scope. Nested uses of one name unwind correctly because the inner object is destroyed
// first.
struct EnvVar {
    std::string name;
    std::optional<std::string> old;
    EnvVar(std::string n, const char* value) : name(std::move(n)) {
        // old stays empty only if the variable did not exist, so the destructor can tell "unset"
        // from "set to an empty string".
        if (const char* v = std::getenv(name.c_str())) old = v;
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    ~EnvVar() {
        if (old)
            ::setenv(name.c_str(), old->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(SystemLanguage, LocaleNamesMapToTheEngineNumbers) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"en_US", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"pt-BR", SystemLanguage::Portuguese},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"he_IL", SystemLanguage::Hebrew},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
    // The numbers themselves are pinned, so inserting or reordering enumerators fails here even
    // when the mapping above still passes.
    EXPECT_EQ(static_cast<int>(SystemLanguage::German), 15);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

TEST(SystemLanguage, EnvironmentIsReadInLocaleOrder) {
    // LC_ALL is cleared because a value from the machine running the test would win over the two
    // set here.
    EnvVar all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(LanguageFromEnvironment(), SystemLanguage::French);
    {
        EnvVar set("LC_ALL", "ja_JP.UTF-8");
        EXPECT_EQ(LanguageFromEnvironment(), SystemLanguage::Japanese);
    }
    {
        EnvVar empty("LC_MESSAGES", "");
        EXPECT_EQ(LanguageFromEnvironment(), SystemLanguage::German) << "an empty variable is skipped";
    }
}

TEST(DesktopDevice, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
    ToolFolder dir;
    DesktopDevice::Options opt;
    // The script writes its argument count and then its first argument to a file beside itself, so
    // both splitting and rewriting of the address would show.
    opt.opener = dir.Script("opener", "printf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"");
    DesktopDevice device(opt);
    // Spaces, semicolons, command substitutions, quotes and a pipe would each mean something to a
    // shell. The two touch commands would leave files behind if one ever interpreted the address.
    const std::string url = "https://example.com/a b?q=1;touch " + (dir.path / "pwned").string() +
                            "&x=$(touch " + (dir.path / "pwned2").string() + ")`id`'\"|中文";
    ASSERT_TRUE(device.OpenURL(url));
    // OpenURL returns while the script may still be running, so its file can be read only after
    // this wait.
    device.WaitForOpeners();
    EXPECT_EQ(ReadText(dir.path / "args"), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir.path / "pwned"));
    EXPECT_FALSE(fs::exists(dir.path / "pwned2"));
}

TEST(DesktopDevice, OpenUrlRefusesWhatIsNotAPlainAddressAndReportsAMissingOpener) {
    // Swallows the error lines that the refused addresses are expected to produce.
    Log::SetSink([](LogLevel, std::string_view) {});
    ToolFolder dir;
    DesktopDevice::Options opt;
    opt.opener = dir.Script("opener", "touch \"$(dirname \"$0\")/ran\"");
    DesktopDevice device(opt);
    // In turn: empty, two forms that look like options, and two with control characters inside.
    for (const char* bad : {"", "--help", "-x", "https://a\nb", "https://a\tb"})
        EXPECT_FALSE(device.OpenURL(bad)) << bad;
    // Had an opener been started by mistake, this gives it time to leave its file before the
    // check.
    device.WaitForOpeners();
    EXPECT_FALSE(fs::exists(dir.path / "ran"));
    DesktopDevice::Options none;
    none.opener = (dir.path / "no-such-opener").string();
    // With no file at that path the start itself fails, so the failure is known before OpenURL
    // returns.
    EXPECT_FALSE(DesktopDevice(none).OpenURL("https://example.com"));
    Log::SetSink(nullptr);
}

TEST(DesktopDevice, PicturesFolderComesFromTheUserDirToolWithFallbacks) {
    ToolFolder dir;
    // Points the fallback folder into the scratch folder. Declared after dir, it is undone before
    // that folder is removed.
    EnvVar home("HOME", dir.path.c_str());
    struct Case {
        std::string script; // empty: the tool is missing
        fs::path expected;
    } cases[] = {
        {"echo /srv/pics", "/srv/pics/Zandoro/"},
        {"echo \"$HOME\"", dir.path / "Pictures/Zandoro/"}, // no pictures folder configured
        {"exit 1", dir.path / "Pictures/Zandoro/"},
        {"", dir.path / "Pictures/Zandoro/"},
    };
    // Every case needs a new device, since PicturesFolder remembers its first answer. The expected
    // paths end in a slash, and path comparison takes that into account.
    for (const auto& c : cases) {
        DesktopDevice::Options opt;
        opt.userDirTool =
            c.script.empty() ? (dir.path / "missing").string() : dir.Script("userdir", c.script);
        EXPECT_EQ(DesktopDevice(opt).PicturesFolder(), c.expected) << c.script;
    }
}

TEST(DesktopDevice, DesktopAnswers) {
    Log::SetSink([](LogLevel, std::string_view) {});
    // Both must be in place before the device is built, as its constructor reads them. Density is
    // then 320 / 160 = 2.
    EnvVar level("ZD_ANDROID_API_LEVEL", nullptr), dpi("ZD_DPI", "320");
    DesktopDevice device;
    EXPECT_EQ(device.AndroidApiLevel(), 30);
    EXPECT_EQ(device.GetAndroidVersion(), 30);
    EXPECT_FLOAT_EQ(device.Density(), 2.0f);
    EXPECT_TRUE(device.HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    // Starts as false, so true afterwards proves that the answer came before RequestPermission
    // returned.
    bool answered = false;
    device.RequestPermission("x", [&](bool granted) { answered = granted; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(device.ShareFile("/tmp/a.png", "Test text", "Test subject.", "image/png", "Select sharing app"),
              "/tmp/a.png");
    device.SetScreenSize({720, 1280});
    EXPECT_EQ(device.ScreenSize(), (Vector2{720, 1280}));
    Log::SetSink(nullptr);
}

TEST(Device, FocusReportsFireOncePerChange) {
    FakeDevice device;
    std::vector<bool> seen;
    device.onFocusChanged.AddListener([&](bool f) { seen.push_back(f); });
    // The first report fires because no state was known before it; the two repeats are dropped,
    // which leaves three of the five.
    for (bool f : {true, true, false, false, true})
        device.NotifyFocusChanged(f);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(device.HasFocus());
}

TEST(FakeDevice, RecordsCallsAndCanDeny) {
    FakeDevice device;
    Device::SetCurrent(&device);
    Device& d = Device::Current();
    device.DenyPermission("android.permission.WRITE_EXTERNAL_STORAGE");
    EXPECT_FALSE(d.HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
    // Starts as true, so that false can come only from the answer being called with a refusal.
    bool granted = true;
    d.RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE", [&](bool g) { granted = g; });
    EXPECT_FALSE(granted);
    d.OpenURL("market://details?id=x");
    d.PlayintAds(true);
    d.shareImage("/p.png", "title", "https://s");
    d.ScanFile({"/a.jpg"});
    EXPECT_EQ(device.Calls("OpenURL"), (std::vector<std::vector<std::string>>{{"market://details?id=x"}}));
    EXPECT_EQ(device.Calls("PlayintAds"), (std::vector<std::vector<std::string>>{{"true"}}));
    EXPECT_EQ(device.Calls("shareImage")[0], (std::vector<std::string>{"/p.png", "title", "https://s"}));
    // An exact total, so a call recorded twice would fail here even though the lookups by name
    // pass.
    EXPECT_EQ(device.AllCalls().size(), 5u);
    // The fake lives on this test's stack, so it must be uninstalled before it is destroyed;
    // otherwise Current() would return a dangling reference in later tests.
    Device::SetCurrent(nullptr);
    EXPECT_NE(&Device::Current(), &device);
}
