/*
 * Drives SharePic against a fake device and a hand-stepped clock, so that seconds of polling can
 * be played through step by step. ShareBox installs the device, puts its data folder inside the
 * sandbox and records what onShared reports; Run then advances time so the routines can proceed.
 */
#include "frame/FrameTestSupport.h"
#include "frame/SharePic.h"
#include "platform/device/FakeDevice.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
struct ShareBox {
    FrameSandbox box;
    FakeDevice device;
    ManualTime time;
    Scene scene;
    std::vector<std::string> shared;
    ShareBox() {
        device.dataFolder = box.root / "data";
        fs::create_directories(device.dataFolder);
        Device::SetCurrent(&device);
        BuildPanelStage(scene);
        SharePic::Instance().onShared = [this](const std::string& p) { shared.push_back(p); };
    }
    // Clears the global pointer while the device still exists, since a destructor's body runs
    // before its members are destroyed.
    ~ShareBox() { Device::SetCurrent(nullptr); }
    void Run(double seconds) {
        // The small tolerance keeps rounding in the repeated sum from adding a step: Run(0.1)
        // takes exactly two.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            time.Step(0.05);
    }
};
} // namespace

TEST(SharePicTest, ScreenshotNamesHaveNoColonAndClearingTouchesOnlyScreenshots) {
    ShareBox s;
    SharePic& share = SharePic::Instance();
    const std::string name = share.ScreenshotFileName(std::chrono::system_clock::now());
    EXPECT_EQ(name.find(':'), std::string::npos) << name;
    EXPECT_TRUE(share.IsScreenshotName(name));
    // The last two differ from a valid name only in the prefix: letters for the day, and colons in
    // the time.
    for (const char* other : {"20240302150405.png", "photo.png", "01-02-2024_10-11-12_other.png",
                              "aa-02-2024_10-11-12_screenshot.png", "01-02-2024_10:11:12_screenshot.png"})
        EXPECT_FALSE(share.IsScreenshotName(other)) << other;
    for (const std::string& f : {name, std::string("01-02-2024_10-11-12_screenshot.png"),
                                 std::string("photo.png"), std::string("20240302150405.png")})
        std::ofstream(s.device.dataFolder / f) << "x";
    // The two are the generated name and the fixed one with the same ending; the other pictures do
    // not match the naming.
    EXPECT_EQ(share.Clear_SavedScreenShots(), 2);
    EXPECT_TRUE(fs::exists(s.device.dataFolder / "photo.png"));
    EXPECT_TRUE(fs::exists(s.device.dataFolder / "20240302150405.png"));
    EXPECT_FALSE(fs::exists(s.device.dataFolder / name));
}

TEST(SharePicTest, TheShareWaitsForItsFileABoundedTime) {
    ShareBox s;
    SharePic& share = SharePic::Instance();
    const fs::path late = s.device.dataFolder / "late.png";
    share.ShareScreenshotWithText("look", late.string());
    s.Run(1.0);
    EXPECT_TRUE(s.shared.empty()) << "still waiting";
    std::ofstream(late) << "png";
    s.Run(0.1);
    ASSERT_EQ(s.shared, std::vector<std::string>{late.string()});
    EXPECT_EQ(s.device.Calls("ShareFile").back(),
              (std::vector<std::string>{late.string(), "look", "", "image/png", ""}));

    // A file that never comes: a failure after the limit, not a routine polling for ever.
    share.ShareScreenshotWithText("never", (s.device.dataFolder / "never.png").string());
    // With the default limit of 5 s this steps through 5.2 s, enough for a poll to fall past the
    // deadline.
    s.Run(share.waitLimit + 0.2);
    ASSERT_EQ(s.shared.size(), 2u);
    EXPECT_EQ(s.shared.back(), "");
    EXPECT_TRUE(s.box.Logged("never.png"));
    // Still the single call made by the first share: the one that timed out never reached the
    // device.
    EXPECT_EQ(s.device.Calls("ShareFile").size(), 1u);
}
