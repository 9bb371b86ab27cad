// Pictures: their names, writing them without ever replacing a file, the storage permission, and the
// capture of a node's rectangle as it is on screen.
#include "frame/AndroidBridge.h"
#include "frame/FrameTestSupport.h"
#include "frame/GardenTools.h"
#include "platform/core/Texture2D.h"
#include "platform/device/FakeDevice.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {
std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

TEST(PictureTest, NamesAreTheUtcTimeOnTheTwentyFourHourClockWithPng) {
    struct Case {
        std::chrono::system_clock::time_point when;
        int n;
        std::string name;
    };
    const Case cases[] = {
        {Utc(2024, 3, 2, 15, 4, 5), 1, "20240302150405.png"}, // not "...030405" as a 12-hour clock gives
        {Utc(2024, 3, 2, 3, 4, 5), 1, "20240302030405.png"},  // 12 hours earlier: another name
        {Utc(2024, 3, 2, 0, 0, 0), 1, "20240302000000.png"},
        {Utc(2024, 3, 2, 15, 4, 5), 2, "20240302150405-2.png"},
        {Utc(1999, 12, 31, 23, 59, 59), 10, "19991231235959-10.png"},
    };
    for (const Case& c : cases) {
        const std::string name = GardenTools::PictureFileName(c.when, c.n);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(name.find(':'), std::string::npos);
    }
}

TEST(PictureTest, APictureNeverReplacesAFile) {
    FrameSandbox box;
    const fs::path folder = box.root / "Pictures" / "Zandoro"; // created by the first write
    Texture2D red(2, 2, std::vector<std::uint8_t>(16, 0));
    for (std::size_t i = 0; i < 16; i += 4)
        red.MutablePixels()[i] = red.MutablePixels()[i + 3] = 255;
    const auto when = Utc(2024, 3, 2, 15, 4, 5);
    auto& g = GardenTools::Instance();

    const fs::path first = g.WritePicture(red, folder, when);
    EXPECT_EQ(first, folder / "20240302150405.png");
    // A file of the user's that happens to have the next name is kept as it is.
    std::ofstream(folder / "20240302150405-2.png") << "the user's own file";
    const fs::path second = g.WritePicture(red, folder, when); // the same second
    EXPECT_EQ(second, folder / "20240302150405-3.png");
    EXPECT_EQ(ReadAll(folder / "20240302150405-2.png"), "the user's own file");
    const std::string png = ReadAll(first);
    EXPECT_EQ(png, ReadAll(second));
    auto decoded = DecodePng(png.data(), png.size());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 2);
    EXPECT_EQ(decoded->Pixels()[0], 255);
    // Nothing but the pictures is left in the folder.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 3);

    // A folder that cannot be made is a logged failure, not a picture.
    std::ofstream(box.root / "blocked") << "a file where the folder should be";
    EXPECT_TRUE(g.WritePicture(red, box.root / "blocked" / "Zandoro", when).empty());
    EXPECT_TRUE(box.Logged("SavePicture"));
}

TEST(PictureTest, PermissionIsAskedForOnlyBelowApiLevelThirty) {
    FrameSandbox box;
    FakeDevice device;
    Device::SetCurrent(&device);
    const std::string permission = "android.permission.WRITE_EXTERNAL_STORAGE";
    struct Case {
        int api;
        bool granted;
        bool allowed;
        bool asked;
    };
    for (const Case c :
         {Case{29, false, false, true}, Case{29, true, true, false}, Case{30, false, true, false},
          Case{33, false, true, false}, Case{21, false, false, true}}) {
        device.androidApiLevel = c.api;
        if (c.granted)
            device.GrantPermission(permission);
        else
            device.DenyPermission(permission);
        device.ClearCalls();
        EXPECT_EQ(GardenTools::Instance().RequestPermission(), c.allowed) << c.api << " " << c.granted;
        EXPECT_EQ(device.Calls("RequestPermission").size(), c.asked ? 1u : 0u) << c.api << " " << c.granted;
    }
    Device::SetCurrent(nullptr);
}

TEST(PictureTest, TheCaptureIsTheNodesRectangleOnScreen) {
    // A 400 x 1000 screen: the layout is scaled by 400 / 1080 and the node sits in the lower left, far
    // from the centred rectangle a formula from its local position would give.
    Scene scene;
    GameObject* canvasGo = scene.CreateRoot("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<Image>()->color = {0, 0, 255, 255};
    canvasGo->transform().SetStretch();
    GameObject* node = canvasGo->CreateChild("node");
    RectTransform& rt = node->transform();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {108, 270};
    rt.sizeDelta = {540, 270};
    node->AddComponent<Image>()->color = {255, 0, 0, 255};
    auto renderer = Renderer::CreateOffscreen(400, 1000);
    ASSERT_NE(renderer, nullptr);
    Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
    renderer->Draw(scene);

    auto picture = GardenTools::Instance().GetCanvasPicture(rt, ShareType::DressPanel, renderer.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 200);
    EXPECT_EQ(picture->Height(), 100);
    int red = 0;
    for (std::size_t i = 0; i < picture->Pixels().size(); i += 4)
        red +=
            picture->Pixels()[i] == 255 && picture->Pixels()[i + 2] == 0 && picture->Pixels()[i + 3] == 255;
    EXPECT_EQ(red, 200 * 100) << "every pixel is the node's, none of the blue around it";
}
