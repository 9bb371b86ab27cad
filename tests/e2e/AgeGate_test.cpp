// The age gate as a user meets it on a fresh install: the privacy page, the age page with its two
// snapping wheels, and what each answer leaves for the next launch.
#include "agegate/AgeItemScrollView.h"
#include "agegate/AgePanel.h"
#include "agegate/PrivacyPolicy.h"
#include "agegate/ScrollViewAge.h"
#include "app/ZandoroBoot.h"
#include "frame/GameData.h"
#include "frame/PanelController.h"
#include "frame/PrefsData.h"
#include "frame/SingletonRegistry.h"
#include "frame/TrackingSDK.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"
#include "platform/device/Device.h"
#include "platform/device/FakeDevice.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scroller.h"
#include "uikit/StartPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr const char* kPanel = "GameLanuch/CanvasRoot/CanvasEffect/AgePanel";

std::string At(const char* rest) {
    return std::string(kPanel) + "/" + rest;
}

// One data folder across several launches, each launch a fresh process's state.
struct Install {
    TempFolder dir{"zd-agegate"};
    std::vector<std::string> logs;
    FakeDevice device;
    Install() {
        SingletonRegistry::ResetAll();
        Device::SetCurrent(&device);
        Log::SetSink([this](LogLevel, std::string_view t) { logs.emplace_back(t); });
    }
    ~Install() {
        Log::SetSink(nullptr);
        Device::SetCurrent(nullptr);
        SingletonRegistry::ResetAll();
        AppFolders::SetDataFolder({});
        AppFolders::SetConfigFolder({});
        SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    }
    LaunchSettings Settings() const {
        LaunchSettings s;
        s.dataFolder = dir.path / "data";
        s.configFolder = dir.path / "config";
        return s;
    }
    bool Logged(const std::string& part) const {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// A launch on a headless host; the process state is reset when it ends.
struct Launch {
    std::optional<TestHost> host;
    explicit Launch(Install& install, int width = 1080, int height = 1920) {
        SingletonRegistry::ResetAll();
        // Frames are drawn only when something asks (as in script mode): the wheels' many frames cost
        // little.
        AppHostConfig config;
        config.width = width;
        config.height = height;
        config.handleSignals = false;
        config.drawEveryFrame = false;
        host.emplace(config);
        EXPECT_TRUE(BootZandoro(host->host(), install.Settings()));
        host->Frames(3);
    }
    ~Launch() {
        host->host().Shutdown();
        host.reset();
        SingletonRegistry::ResetAll();
    }
    TestHost& t() { return *host; }
    AgePanel* Panel() const { return PanelController::Instance().Get<AgePanel>(); }
    ScrollViewAge* Wheel(bool tens) const {
        return t_().Find(At(tens ? "Age/AgeSHIContent" : "Age/AgeGEContent"))->GetComponent<ScrollViewAge>();
    }
    TestHost& t_() const { return const_cast<TestHost&>(*host); }
    bool OkEnabled() const { return Panel() && Panel()->OkEnabled(); }
    // Drags a wheel by `items` cells (a cell is 112 reference units; up raises the digit) over a third
    // of a second, holds the finger still for a moment (no fling), releases and lets it come to rest.
    void Turn(bool tens, float items) {
        GameObject* wheel = t().Find(At(tens ? "Age/AgeSHIContent" : "Age/AgeGEContent"));
        const Vector2 from = t().CenterOf(*wheel);
        const Vector2 delta = t().ReferenceDeltaToScreen({0, -112 * items});
        t().PointerDown(from);
        t().Frames(1);
        for (int i = 1; i <= 20; ++i) {
            t().PointerMove(from + delta * (static_cast<float>(i) / 20));
            t().Frames(1);
        }
        t().Frames(20);
        t().PointerUp(from + delta);
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            t().Frames(1);
            if (Wheel(true)->scroller->IsAtRest() && Wheel(false)->scroller->IsAtRest()) break;
        }
        t().Frames(1);
    }
    int Digit(bool tens) const { return tens ? Panel()->Shi : Panel()->Ge; }
};

std::string Sent() {
    std::string all;
    if (AnalyticsService* s = TrackingSDK::Instance().Service())
        for (auto& line : s->PendingRecords())
            all += line + "\n";
    return all;
}

AgeType Stored(Install& install) {
    return static_cast<AgeType>(
        SaveStore(install.dir.path / "data")
            .Load<int>("ChooseAge", "GlobleData/GlobleData" + std::string(SaveStore::Extension()), 0));
}
} // namespace

TEST(AgeGateTest, FirstLaunchShowsThePrivacyPageThenTheAgePageAndAChosenAgeEndsTheGate) {
    Install install;
    {
        Launch l(install);
        ASSERT_NE(l.Panel(), nullptr);
        EXPECT_FALSE(install.Logged("no such panel class"));
        EXPECT_TRUE(l.t().IsActive(At("Privacy")));
        EXPECT_FALSE(l.t().IsActive(At("Age")));
        EXPECT_NE(PanelController::Instance().Get<StartPanel>(), nullptr) << "the start screen waits below";

        // The policy button opens our address with the browser and stays on the page.
        ASSERT_TRUE(l.t().Tap(At("Privacy/UrlBtn")));
        EXPECT_EQ(install.device.Calls("OpenURL"),
                  (std::vector<std::vector<std::string>>{{PrivacyPolicy::DefaultAddress}}));
        EXPECT_TRUE(l.t().IsActive(At("Privacy")));

        ASSERT_TRUE(l.t().Tap(At("Privacy/yesBtn")));
        l.t().Frames(2);
        EXPECT_EQ(Stored(install), AgeType::ChooseAge) << "written at once";
        EXPECT_NE(Sent().find("morva_privacy"), std::string::npos);
        EXPECT_TRUE(l.t().IsActive(At("Age")));
        EXPECT_FALSE(l.t().IsActive(At("Privacy")));
        EXPECT_EQ(l.Digit(true), 0);
        EXPECT_EQ(l.Digit(false), 0);
        EXPECT_FALSE(l.OkEnabled()) << "age 0 cannot be confirmed";

        // Tens up by two, units up by five: 25.
        l.Turn(true, 2);
        EXPECT_EQ(l.Digit(true), 2);
        l.Turn(false, 5);
        EXPECT_EQ(l.Digit(false), 5);
        EXPECT_TRUE(l.OkEnabled());
        ASSERT_TRUE(l.t().Tap(At("Age/OkButton")));
        l.t().Frames(3);
        EXPECT_EQ(l.Panel(), nullptr);
        EXPECT_EQ(Stored(install), AgeType::Over);
        EXPECT_TRUE(install.Logged("当前年龄为：25"));
        const std::string sent = Sent();
        EXPECT_NE(sent.find("morva_age"), std::string::npos) << sent;
        EXPECT_NE(sent.find("\"age\":25"), std::string::npos) << sent;
        // The start screen is what is left, and it takes taps again.
        EXPECT_TRUE(l.t().IsActive("GameLanuch/CanvasRoot/Canvas/StartPanel/bg"));
    }
    {
        Launch next(install);
        EXPECT_EQ(next.Panel(), nullptr) << "the gate is passed";
        EXPECT_NE(PanelController::Instance().Get<StartPanel>(), nullptr);
    }
}

TEST(AgeGateTest, ATensDigitOfZeroClosesWithoutStoringAndTheNextLaunchOpensTheAgePage) {
    Install install;
    {
        Launch l(install);
        ASSERT_TRUE(l.t().Tap(At("Privacy/yesBtn")));
        l.t().Frames(2);
        l.Turn(false, -3); // units down three: 7
        EXPECT_EQ(l.Digit(false), 7);
        EXPECT_TRUE(l.OkEnabled());
        ASSERT_TRUE(l.t().Tap(At("Age/OkButton")));
        l.t().Frames(3);
        EXPECT_EQ(l.Panel(), nullptr);
        EXPECT_EQ(GameData::Instance().AgeType(), AgeType::ChooseAge);
        EXPECT_EQ(Sent().find("morva_age"), std::string::npos);
    }
    {
        Launch next(install);
        ASSERT_NE(next.Panel(), nullptr);
        EXPECT_TRUE(next.t().IsActive(At("Age")));
        EXPECT_FALSE(next.t().IsActive(At("Privacy")));
    }
    {
        // A restart on the privacy page comes back to it.
        Install fresh;
        { Launch l(fresh); }
        Launch again(fresh);
        ASSERT_NE(again.Panel(), nullptr);
        EXPECT_TRUE(again.t().IsActive(At("Privacy")));
    }
}

// The fault mended here: one flag shared by both wheels let a wheel that came to rest enable OK while
// the other was still turning, so OK took that wheel's stale digit.
TEST(AgeGateTest, OkWaitsForBothWheelsToRestOnADigit) {
    Install install;
    Launch l(install);
    ASSERT_TRUE(l.t().Tap(At("Privacy/yesBtn")));
    l.t().Frames(2);
    l.Turn(true, 3);
    l.Turn(false, 1);
    ASSERT_TRUE(l.OkEnabled());
    // Fling the tens wheel and, while it turns, stop the units wheel on another digit.
    TestHost& t = l.t();
    GameObject* tens = t.Find(At("Age/AgeSHIContent"));
    t.DragAt(t.CenterOf(*tens), t.ReferenceDeltaToScreen({0, -300}), 0.1);
    EXPECT_FALSE(l.Wheel(true)->scroller->IsAtRest());
    l.Wheel(false)->SelectCell(4);
    for (int i = 0; i < 10; ++i) {
        t.Frames(1);
        if (l.Wheel(false)->scroller->IsAtRest()) break;
    }
    ASSERT_TRUE(l.Wheel(false)->scroller->IsAtRest());
    ASSERT_FALSE(l.Wheel(true)->scroller->IsAtRest()) << "the tens wheel still turns";
    EXPECT_FALSE(l.OkEnabled()) << "the units wheel's rest must not enable OK for both";
    ASSERT_TRUE(t.Tap(At("Age/OkButton")));
    EXPECT_NE(l.Panel(), nullptr) << "a tap on the disabled OK does nothing";
    l.Settle();
    EXPECT_TRUE(l.OkEnabled());
    EXPECT_NE(l.Digit(true), 3) << "the fling moved the tens wheel on";
}

TEST(AgeGateTest, ATapOnACellScrollsItToTheMiddleAndTheAddressIsASetting) {
    Install install;
    Launch l(install);
    PrefsData::Instance().SetString("PrivacyPolicyAddress", "https://example.org/policy");
    ASSERT_TRUE(l.t().Tap(At("Privacy/yesBtn")));
    l.t().Frames(2);
    // The cell below the middle of the units wheel shows 1; tapping it brings it to the middle.
    ScrollViewAge* units = l.Wheel(false);
    AgeItemScrollView* below = nullptr;
    for (ScrollViewCell* c : units->Cells())
        if (c->IsVisible() && c->Index == 1) below = static_cast<AgeItemScrollView*>(c);
    ASSERT_NE(below, nullptr);
    EXPECT_NEAR(below->currentPosition, 0.7f, 1e-3f);
    ASSERT_TRUE(l.t().Tap(*below->gameObject()));
    l.Settle();
    EXPECT_EQ(l.Digit(false), 1);
    EXPECT_NEAR(below->currentPosition, 0.5f, 1e-3f);
    EXPECT_TRUE(l.OkEnabled());
    ASSERT_TRUE(l.t().Tap(At("Age/UrlBtn")));
    EXPECT_EQ(install.device.Calls("OpenURL"),
              (std::vector<std::vector<std::string>>{{"https://example.org/policy"}}));
    // An address that is not http(s) is refused, not handed to the system.
    PrefsData::Instance().SetString("PrivacyPolicyAddress", "file:///etc/passwd");
    ASSERT_TRUE(l.t().Tap(At("Age/UrlBtn")));
    EXPECT_EQ(install.device.Calls("OpenURL").size(), 1u);
    EXPECT_NE(l.Panel(), nullptr);
}

TEST(AgeGateTest, TheWheelsTurnAlikeOnATabletAndASmallWindow) {
    for (auto [w, h] : {std::pair{1536, 2048}, std::pair{400, 1000}}) {
        Install install;
        Launch l(install, w, h);
        ASSERT_TRUE(l.t().Tap(At("Privacy/yesBtn")));
        l.t().Frames(2);
        l.Turn(true, 4);
        EXPECT_EQ(l.Digit(true), 4) << w << "x" << h;
        EXPECT_TRUE(l.OkEnabled());
    }
}

// The window form of the gate, with its free-drag wheels: every age is taken, 0 and 99 included.
TEST(AgeGateTest, TheAgeWindowsWheelsTakeEveryAge) {
    const std::string win = "GameLanuch/CanvasRoot/CanvasWindows/AgeWindows/";
    for (int age : {99, 0}) {
        Install install;
        Launch l(install, age == 99 ? 1080 : 400, age == 99 ? 1920 : 1000);
        ASSERT_NE(PanelController::Instance().Open("AgeWindows"), nullptr);
        l.t().Frames(2);
        EXPECT_TRUE(l.t().IsActive(win + "TextBg"));
        ASSERT_TRUE(l.t().Tap(win + "TextBg/yesBtn"));
        EXPECT_EQ(GameData::Instance().AgeType(), AgeType::ChooseAge);
        EXPECT_TRUE(l.t().IsActive(win + "bg"));
        if (age == 99) {
            // Down by one number on each wheel: 0 comes after 9 the other way round.
            ASSERT_TRUE(l.t().Drag(win + "bg/panel/AgeBan1", {0, 115}, 0.1));
            ASSERT_TRUE(l.t().Drag(win + "bg/panel/AgeBan2", {0, 115}, 0.1));
        }
        ASSERT_TRUE(l.t().Tap(win + "bg/yesBtn"));
        l.t().Frames(2);
        EXPECT_EQ(PanelController::Instance().Get("AgeWindows"), nullptr);
        EXPECT_EQ(Stored(install), AgeType::Over);
        const std::string sent = Sent();
        EXPECT_NE(sent.find("\"age\":" + std::to_string(age)), std::string::npos) << sent;
    }
}
