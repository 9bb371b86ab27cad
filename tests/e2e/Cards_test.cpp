// The save window's pictures are character cards: drawn at full resolution from a small window, with or
// without a background, pixel for pixel as the command-line renderer draws the same work.
#include "app/RenderCommand.h"
#include "app/ZandoroBoot.h"
#include "dress/CardExport.h"
#include "dress/DressData.h"
#include "dress/WorkCard.h"
#include "dress/WorkPicture.h"
#include "frame/GardenTools.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/TempFolder.h"
#include "platform/core/Texture2D.h"
#include "platform/device/FakeDevice.h"
#include "platform/resources/PngCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "works/CardExportPanel.h"
#include "works/SaveWindows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Boots the app without a real screen over scratch folders and drives it like a user. The
// constructor sets process-wide state (singletons, current device, log sink, folders) and the
// destructor undoes it, so one instance may live at a time. Tests open a window with Open, press
// its buttons with Tap and collect card bytes with Photo.
struct CardsApp {
    // Declared first, so it is destroyed last: the device's folders and the host's data lie inside
    // it.
    TempFolder dir{"zd-cards"};
    FakeDevice device;
    std::unique_ptr<TestHost> t;

    CardsApp(int width, int height) {
        SingletonRegistry::ResetAll();
        device.dataFolder = dir.path / "data";
        device.configFolder = dir.path / "config";
        device.picturesFolder = dir.path / "Pictures";
        device.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        // The current device is held by pointer, so its folders and size are filled in first and
        // it must outlive the host.
        Device::SetCurrent(&device);
        Log::SetSink([](LogLevel, std::string_view) {});
        AppHostConfig config;
        config.width = width;
        config.height = height;
        config.handleSignals = false;
        config.drawEveryFrame = false;
        t = std::make_unique<TestHost>(config);
        LaunchSettings s;
        s.dataFolder = device.dataFolder;
        s.configFolder = device.configFolder;
        // A fatal assertion cannot be used in a constructor, so a failed boot is recorded and the
        // code goes on.
        EXPECT_TRUE(BootZandoro(t->host(), s));
        t->Frames(3);
        DressData& dress = DressData::Instance();
        dress.SetInitialBodyData(true);
        dress.InitDressRoleColor();
    }
    ~CardsApp() {
        // The host shuts down first, while its device, log sink and singletons are still in place.
        t.reset();
        Log::SetSink(nullptr);
        Device::SetCurrent(nullptr);
        SingletonRegistry::ResetAll();
        AppFolders::SetDataFolder({});
        AppFolders::SetConfigFolder({});
        // Comes after the folder overrides are cleared, so DataFolder() no longer names this
        // test's scratch folder.
        SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    }
    SaveWindows* Open() {
        PanelController::Instance().Open("SaveWindows");
        t->Frames(2);
        return PanelController::Instance().Get<SaveWindows>();
    }
    // The path is relative to the window's own root object. A missing object is recorded as a
    // failure and gives false, so a caller's ASSERT_TRUE ends the test there.
    bool Tap(SaveWindows& w, const std::string& path) {
        GameObject* go = w.panelObject()->Find(path);
        EXPECT_NE(go, nullptr) << path;
        const bool ok = go && t->Tap(*go);
        t->Frames(2);
        return ok;
    }
    // Takes a photo and reads the card it wrote.
    std::vector<std::uint8_t> Photo(SaveWindows& w) {
        // Remembered so that a photo that stored nothing cannot pass off the previous card as its
        // own.
        const std::string before = GardenTools::Instance().scrPathName;
        EXPECT_TRUE(Tap(w, "Down/photoBtn"));
        t->Wait(0.3);
        const std::string path = GardenTools::Instance().scrPathName;
        EXPECT_NE(path, before);
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // The photo button stays locked for about a second after a tap; waiting it out lets the
        // next Photo call follow at once.
        t->Wait(1.2);
        return bytes;
    }
};
} // namespace

// One window takes all three photos, and its settings carry over: filter, strength, mirror and
// full size set for the second photo still hold for the third, which adds the clear background.
TEST(CardsTest, TheSaveWindowExportsCardsAtFullResolutionFromASmallWindow) {
    CardsApp app(540, 960);
    SaveWindows* w = app.Open();
    ASSERT_NE(w, nullptr);
    // A copy taken before anything else runs, so it stays the expected work for the first card and
    // the input for the command line.
    const AvatarDressData record = DressData::Instance().MyAvararDressData;

    // As today: the square as large as the screen shows it, now carrying its work.
    const auto screen = app.Photo(*w);
    WorkCard::Contents card;
    std::string error;
    ASSERT_TRUE(WorkCard::Read(screen.data(), screen.size(), card, &error)) << error;
    EXPECT_LT(card.width, 540);
    EXPECT_EQ(WorkCard::RecordText(card.record), WorkCard::RecordText(record));

    // Full size, filter 2 at 1.5, mirrored: 1080 x 1080 whatever the window, as the command line draws it.
    ASSERT_TRUE(app.Tap(*w, "Down/fullSizeToggle"));
    ASSERT_TRUE(w->fullSizeToggle->isOn());
    w->SetFilterCallBack(2);
    // Set after the filter, because choosing a filter puts the strength back to 1.
    w->filterSlider->SetValue(1.5f);
    ASSERT_TRUE(app.Tap(*w, "Down/flipBtn"));
    const auto full = app.Photo(*w);
    ASSERT_TRUE(WorkCard::Read(full.data(), full.size(), card, &error)) << error;
    EXPECT_EQ(card.width, 1080);
    EXPECT_EQ(card.height, 1080);
    const auto picture = DecodePng(full.data(), full.size());
    ASSERT_TRUE(picture);

    // Without a background (the full-size picture above stays for the comparison below): nothing drawn is
    // transparent.
    ASSERT_TRUE(app.Tap(*w, "Down/clearToggle"));
    const auto clear = app.Photo(*w);
    const auto transparent = DecodePng(clear.data(), clear.size());
    ASSERT_TRUE(transparent);
    EXPECT_EQ(transparent->Width(), 1080);
    // Pixels are four bytes each, so index 3 is the alpha of the first pixel, in a corner the
    // character does not reach.
    EXPECT_EQ(transparent->Pixels()[3], 0);

    // The same work, options and size through the command line (last: it loads its own scratch data).
    const fs::path work = app.dir.path / "work.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command reads it.
    std::ofstream(work, std::ios::binary) << WorkCard::RecordText(record);
    const fs::path out = app.dir.path / "cli.png";
    std::istringstream in;
    std::ostringstream err;
    ASSERT_EQ(
        RunRenderCommand(
            {work.string(), "-o", out.string(), "--filter", "2", "--strength", "1.5", "--mirror"}, in, err),
        0)
        << err.str();
    std::ifstream cli(out, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(cli), {}};
    const auto drawn = DecodePng(bytes.data(), bytes.size());
    ASSERT_TRUE(drawn);
    // Decoded pixels are compared rather than file bytes, so compression and embedded data play no
    // part. Equal vectors also mean equally many pixels.
    EXPECT_EQ(drawn->Pixels(), picture->Pixels()) << "the command line draws what the app exports";
}

TEST(CardsTest, TheGalleryExportsEveryWorkAsACardWithAProgressBarAndCanStop) {
    CardsApp app(1080, 1920);
    DressData& dress = DressData::Instance();
    for (int i = 0; i < 3; ++i) {
        // With isEdit off each save makes a new work instead of writing over the last one, which
        // gives the three works counted below.
        dress.isEdit = false;
        dress.GetDressBodyData();
        ASSERT_TRUE(dress.SaveDressData());
    }
    PanelController::Instance().Open("WorksPanel");
    app.t->Frames(2);
    auto* gallery = PanelController::Instance().Get("WorksPanel");
    ASSERT_NE(gallery, nullptr);
    GameObject* exportBtn = gallery->panelObject()->Find("Panel/exportBtn");
    ASSERT_NE(exportBtn, nullptr);
    ASSERT_TRUE(app.t->Tap(*exportBtn));
    app.t->Frames(1);
    auto* panel = PanelController::Instance().Get<CardExportPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->exporter);
    app.t->Frames(5);
    EXPECT_TRUE(panel->exporter->Finished());
    EXPECT_EQ(panel->exporter->Written().size(), 3u);
    // The first 13 characters are exactly "Done: 3 cards"; whatever follows them is left open.
    EXPECT_EQ(panel->text->text.substr(0, 13), "Done: 3 cards");
    EXPECT_EQ(panel->cancelText->text, "Close");
    // The bar's right anchor is the finished share, so 1 means full width.
    EXPECT_FLOAT_EQ(panel->fill->transform().anchorMax.x, 1);
    app.t->host().RequestDraw();
    EXPECT_TRUE(app.t->Screenshot(fs::current_path() / "cards_export_done.png"));
    for (const auto& card : panel->exporter->Written()) {
        // Two levels up: the cards lie in a folder of their own inside the pictures folder.
        EXPECT_EQ(card.parent_path().parent_path(), app.device.picturesFolder);
        std::ifstream in(card, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        WorkCard::Contents read;
        EXPECT_TRUE(WorkCard::Read(bytes.data(), bytes.size(), read)) << card;
    }
    ASSERT_TRUE(app.t->Tap(*panel->cancelBtn->gameObject()));
    app.t->Frames(2);
    EXPECT_EQ(PanelController::Instance().Get<CardExportPanel>(), nullptr) << "Close closes it";

    // Cancelled while it runs: it stops before the last work, and the window says so.
    ASSERT_TRUE(app.t->Tap(*exportBtn));
    app.t->Frames(1);
    // Fetched again, since the earlier pointer belonged to the window that was just closed.
    panel = PanelController::Instance().Get<CardExportPanel>();
    ASSERT_NE(panel, nullptr);
    // Called directly after a single frame, while works are still left to export. The window stays
    // open afterwards, so its text and exporter can still be read.
    panel->CancelCallBack();
    app.t->Frames(3);
    EXPECT_TRUE(panel->exporter->Cancelled());
    EXPECT_LT(panel->exporter->Written().size(), 3u) << "stopped before the last work";
    EXPECT_EQ(panel->text->text.substr(0, 8), "Stopped:");
}
