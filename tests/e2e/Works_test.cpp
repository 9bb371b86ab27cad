// The works screens as a user meets them, in the app started through its boot: the save window (its
// filters, strength and mirror, saving a work, taking a picture), the gallery (its order, a damaged work
// file), the edit window (edit, rename, photo, delete) and the confirmation window. Screenshots of each
// screen go to works_screens/ in the folder the test runs in (the build folder under CTest).
#include "app/ZandoroBoot.h"
#include "dress/AvatarDressData.h"
#include "dress/AvatarDressDataSerializer.h"
#include "dress/BigEquipType.h"
#include "dress/DressData.h"
#include "dress/WorksData.h"
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/GardenTools.h"
#include "frame/LocalDataManager.h"
#include "frame/PanelController.h"
#include "frame/SingletonRegistry.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/TempFolder.h"
#include "platform/core/Texture2D.h"
#include "platform/device/FakeDevice.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "works/EditWindows.h"
#include "works/FilterItem.h"
#include "works/SaveWindows.h"
#include "works/WorksItem.h"
#include "works/WorksPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
// A folder named by ZD_E2E_SCREENSHOTS wins over the default, so the pictures can be collected
// elsewhere without changing the tests.
fs::path ShotsFolder() {
    const char* keep = std::getenv("ZD_E2E_SCREENSHOTS");
    return keep ? fs::path(keep) : fs::current_path() / "works_screens";
}

// The app booted headless over a scratch data folder, with a device whose pictures folder is scratch too.
struct WorksApp {
    // Declared first, so it is destroyed last, after everything that keeps files in it.
    TempFolder dir{"zd-works"};
    FakeDevice device;
    std::vector<std::string> logs;
    // Held by pointer because the host can be built only once the device and the config are ready,
    // and so that the destructor can end it before the rest.
    std::unique_ptr<TestHost> t;

    // The default size is also the rectangle that the filter test captures from the renderer, so
    // the two must change together.
    explicit WorksApp(int width = 1080, int height = 1920) {
        // Singletons live for the whole process, so what an earlier test left in them is dropped
        // before the boot.
        SingletonRegistry::ResetAll();
        device.dataFolder = dir.path / "data";
        device.configFolder = dir.path / "config";
        device.picturesFolder = dir.path / "Pictures" / "Zandoro";
        device.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        Device::SetCurrent(&device);
        // The sink holds this object's address; the destructor replaces it before `logs` goes
        // away.
        Log::SetSink([this](LogLevel, std::string_view text) { logs.emplace_back(text); });
        // Frames are drawn only when something asks (a picture, a screenshot), as in script mode, so the
        // waits between the steps cost little.
        AppHostConfig config;
        config.width = width;
        config.height = height;
        config.handleSignals = false;
        config.drawEveryFrame = false;
        t = std::make_unique<TestHost>(config);
        LaunchSettings s;
        s.dataFolder = device.dataFolder;
        s.configFolder = device.configFolder;
        EXPECT_TRUE(BootZandoro(t->host(), s));
        t->Frames(3);
        // The character the dress screen starts with.
        DressData& dress = DressData::Instance();
        dress.SetInitialBodyData(true);
        dress.InitDressRoleColor();
    }
    ~WorksApp() {
        // The host ends first because its shutdown can still log, ask the device or reach
        // singletons. The folder overrides are cleared before the default store is pointed at
        // DataFolder(), otherwise it would keep this test's scratch folder.
        t.reset();
        Log::SetSink(nullptr);
        Device::SetCurrent(nullptr);
        SingletonRegistry::ResetAll();
        AppFolders::SetDataFolder({});
        AppFolders::SetConfigFolder({});
        SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    }

    // Both forms of Panel give null when no such panel is open, which is how the tests check that
    // a window has closed.
    template <class T> T* Panel() { return PanelController::Instance().Get<T>(); }
    PanelBase* Panel(const std::string& name) { return PanelController::Instance().Get(name); }
    // An empty path means the panel's own root object. Null covers both a panel that is not open
    // and a path that is not found.
    GameObject* In(const std::string& panel, const std::string& path) {
        PanelBase* p = Panel(panel);
        GameObject* root = p ? p->panelObject() : nullptr;
        return root ? (path.empty() ? root : root->Find(path)) : nullptr;
    }
    // The two frames after the tap let its effects, such as a panel opening or closing, happen
    // before the caller looks. The result says whether the tap was delivered, not whether the
    // button acted on it.
    bool Tap(const std::string& panel, const std::string& path) {
        GameObject* go = In(panel, path);
        EXPECT_NE(go, nullptr) << panel << "/" << path;
        if (!go) return false;
        const bool ok = t->Tap(*go);
        t->Frames(2);
        return ok;
    }
    SaveWindows* OpenSaveWindow() {
        PanelController::Instance().Open("SaveWindows");
        t->Frames(2);
        return Panel<SaveWindows>();
    }
    void Shot(const std::string& name) { EXPECT_TRUE(t->Screenshot(ShotsFolder() / name)); }
    // Searches every message since the boot, at any level, for a part of the text.
    bool Logged(const std::string& part) const {
        for (auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The number is written without padding: work 3 is AvatarData_3 plus the store's extension.
    fs::path WorkFile(int n) const {
        return device.dataFolder /
               ("VantorAvatarData/AvatarData_" + std::to_string(n) + std::string(SaveStore::Extension()));
    }
    // Reads through a store of its own, so the answer comes from the disk and not from values the
    // app's store still has in memory. If loading fails, the test is marked failed and a default
    // record is returned.
    AvatarDressData ReadWork(int n) const {
        AvatarDressDataSerializer::Register();
        SaveStore store(device.dataFolder);
        AvatarDressData r;
        EXPECT_TRUE(store.LoadInto<AvatarDressData>(
            "AvatarDressData",
            "VantorAvatarData/AvatarData_" + std::to_string(n) + std::string(SaveStore::Extension()), r));
        return r;
    }
    // The gallery's tiles, in order.
    std::vector<WorksItem*> Tiles() {
        std::vector<WorksItem*> out;
        // A closed gallery gives an empty list. The pointers are borrowed from the gallery's
        // items, so callers ask again after the gallery changes instead of keeping them.
        if (auto* g = Panel<WorksPanel>())
            for (auto& item : g->items)
                out.push_back(item.get());
        return out;
    }
    // A tile without a name text gives "?", so a broken tile shows up as a readable mismatch
    // instead of a crash.
    std::vector<std::string> TileNames() {
        std::vector<std::string> out;
        for (WorksItem* tile : Tiles())
            out.push_back(tile->roleName ? tile->roleName->text : "?");
        return out;
    }
    // `i` is the place in the gallery, not the work's number: with works 1 and 2 saved, tile 0 is
    // work 2 and tile 1 is work 1. An ASSERT here leaves just this helper, so tests check that the
    // expected window is open before relying on it.
    void TapTile(std::size_t i) {
        auto tiles = Tiles();
        ASSERT_LT(i, tiles.size());
        GameObject* mb = tiles[i]->editBtn ? tiles[i]->editBtn->gameObject() : nullptr;
        ASSERT_NE(mb, nullptr);
        // Scroll the tile into view first, as a user would.
        t->host().ResolveLayout();
        ASSERT_TRUE(t->Tap(*mb));
        t->Frames(2);
    }
    // Saves the current avatar as a work through the save window; the gallery is then open.
    void SaveWork() {
        ASSERT_NE(OpenSaveWindow(), nullptr);
        ASSERT_TRUE(Tap("SaveWindows", "Down/saveBtn"));
        // Gives the save window time to close and the gallery time to open before the rating is
        // looked for.
        t->Wait(0.5);
        CloseRating();
    }
    // The first save offers the rating once; these flows close it as a user who does not rate.
    void CloseRating() {
        // Called after every save, so finding no rating window is the usual case and not a
        // failure.
        if (!Panel("PraiseRewardPanel")) return;
        ASSERT_TRUE(Tap("PraiseRewardPanel", "bg/closeBtn"));
        t->Wait(0.2);
    }
};

// The pixels of `shot` (rows top to bottom) in the screen rectangle `r` (screen points, y up).
// Empty when they match, else where and by how much they differ.
std::string DifferenceFromScreen(const Texture2D& picture, const Texture2D& shot, Rect r) {
    const int left = static_cast<int>(std::floor(r.x));
    // Screen y counts up from the bottom while picture rows count down from the top, so the
    // rectangle's upper edge is turned into a row. In a shot 1000 high, a 400 high picture at y =
    // 300 starts at row 1000 - (300 + 400) = 300. The picture must lie wholly inside the shot,
    // since the indexes are not checked.
    const int top = shot.Height() - (static_cast<int>(std::floor(r.y)) + picture.Height());
    int maxDiff = 0;
    // The box starts inside out, so the first differing pixel sets all four of its sides.
    int bad = 0, x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const std::size_t a = (static_cast<std::size_t>(y) * picture.Width() + x) * 4;
            const std::size_t b = (static_cast<std::size_t>(top + y) * shot.Width() + left + x) * 4;
            // Red, green and blue are compared; alpha is left out.
            for (int c = 0; c < 3; ++c)
                if (picture.Pixels()[a + c] != shot.Pixels()[b + c]) {
                    maxDiff = std::max(maxDiff, std::abs(picture.Pixels()[a + c] - shot.Pixels()[b + c]));
                    ++bad;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                    // One differing channel is enough, so each pixel is counted once.
                    break;
                }
        }
    // The empty text lets a test compare with "" and have a failure print where the pictures
    // differ.
    if (bad == 0) return {};
    return std::to_string(bad) + " pixels differ, in (" + std::to_string(x0) + "," + std::to_string(y0) +
           ") - (" + std::to_string(x1) + "," + std::to_string(y1) + "), by up to " + std::to_string(maxDiff);
}

// Opened as binary so that no byte is translated on the way. Tests check the result for null
// before they use it.
std::shared_ptr<Texture2D> ReadPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodePng(bytes.data(), bytes.size(), file.string());
}

// Lists the finished pictures. A folder that does not exist yet counts as empty, because errors go
// to `ec` instead of being thrown; stepping with increment(ec) keeps that true inside the loop.
// Names starting with a dot are skipped.
std::vector<fs::path> Pictures(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png" && it->path().filename().string()[0] != '.')
            out.push_back(it->path());
    // A directory is listed in no particular order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

// Follows one work through its life: saved, joined by a second, opened from the gallery, and saved
// again under the same number. The last save must leave both the list of names and the list of
// numbers as they were.
TEST(WorksTest, ASavedWorkComesFirstInTheGalleryAndEditingSavesItInPlace) {
    WorksApp app;
    app.SaveWork();
    EXPECT_EQ(app.Panel("SaveWindows"), nullptr);
    ASSERT_NE(app.Panel<WorksPanel>(), nullptr);
    EXPECT_EQ(app.TileNames(), (std::vector<std::string>{"Unnamed-1", "New Archive"}));
    EXPECT_TRUE(fs::exists(app.WorkFile(1)));
    // Saving leaves the gallery open; it is closed so that the next save starts without it.
    PanelController::Instance().Close("WorksPanel");
    app.t->Frames(2);

    // A second work, with other parts: it comes first.
    (*DressData::Instance().DressBodyDataDic)[BigEquipType::Background] = -1;
    app.SaveWork();
    EXPECT_EQ(app.TileNames(), (std::vector<std::string>{"Unnamed-2", "Unnamed-1", "New Archive"}));
    app.t->Wait(0.3);
    app.Shot("gallery.png");

    // Edit the older one: the dress screen hears of it, with the work's own number.
    int editedNumber = -1;
    // Takes the part of the dress screen: it receives the record and makes it the current one, so
    // the later save has the right work to write. The lambda refers to locals of this test, so it
    // has to be removed before the test ends.
    EventCenter::AddListener(
        EventType::InitEditDress, CallBack<AvatarDressData>(&editedNumber, "edit", [&](AvatarDressData d) {
            editedNumber = d.roleID;
            DressData::Instance().MyAvararDressData = d;
            // Uses the stored copy and not `d`, which is gone when the callback returns.
            DressData::Instance().UseRecordParts(DressData::Instance().MyAvararDressData);
        }));
    app.TapTile(1);
    ASSERT_NE(app.Panel<EditWindows>(), nullptr);
    app.t->Wait(0.3);
    app.Shot("edit_window.png");
    ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/editBtn"));
    app.t->Wait(0.5);
    EXPECT_EQ(editedNumber, 1);
    EXPECT_TRUE(DressData::Instance().isEdit);
    EXPECT_EQ(app.Panel("EditWindows"), nullptr);
    EXPECT_EQ(app.Panel("WorksPanel"), nullptr);
    // The listener is found by its owner address and the name "edit", so an empty function is
    // enough to remove it.
    EventCenter::RemoveListener(EventType::InitEditDress,
                                CallBack<AvatarDressData>(&editedNumber, "edit", {}));

    app.SaveWork();
    // The order follows the work numbers, highest first, and not the time of saving: work 1 was
    // written last and still comes second.
    EXPECT_EQ(app.TileNames(), (std::vector<std::string>{"Unnamed-2", "Unnamed-1", "New Archive"}))
        << "same number, same name, no new work";
    EXPECT_EQ(WorksData::WorkNumbers(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(DressData::Instance().isEdit);
}

TEST(WorksTest, RenamingStoresTheNameAsTypedAndTheGalleryShowsItAtOnce) {
    WorksApp app;
    app.SaveWork();
    struct Case {
        std::string typed;
        std::string stored;
    };
    const std::string longName(40, 'a');
    // The cases share work 1, so each one starts from the name the case before it left behind.
    const Case cases[] = {
        {"Rosie", "Rosie"},
        {"", ""},                         // an empty name is stored too
        {longName, std::string(24, 'a')}, // the field takes 24 characters
        {"小雪🌸 Ümlaut", "小雪🌸 Ümlaut"}, // multi-byte text whole
    };
    for (const Case& c : cases) {
        app.TapTile(0);
        ASSERT_NE(app.Panel<EditWindows>(), nullptr) << c.typed;
        ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/roleName"));
        // Thirty presses are more than the 24 characters the field takes, so any earlier name is
        // fully erased.
        for (int i = 0; i < 30; ++i)
            app.t->Press(Key::Backspace);
        if (!c.typed.empty()) app.t->Type(c.typed);
        // Return ends the typing, which is what stores the name.
        app.t->Press(Key::Return);
        app.t->Frames(2);
        // Read back from the disk, while the next check reads the open gallery: both must have the
        // new name, and neither stands in for the other.
        EXPECT_EQ(app.ReadWork(1).roleName, c.stored) << c.typed;
        EXPECT_EQ(app.TileNames().front(), c.stored) << "the gallery behind shows it at once";
        if (c.typed == "Rosie") app.Shot("rename.png");
        ASSERT_TRUE(app.Tap("EditWindows", "bg/closeBtn"));
        app.t->Wait(0.4);
    }
    // Four renamings have written to the one file and created no further work.
    EXPECT_EQ(WorksData::WorkNumbers(), std::vector<int>{1});
}

// Goes through the confirmation twice, first closing it and then accepting it, while the work in
// question is marked as being edited.
TEST(WorksTest, DeletingAsksFirstAndDeletingTheEditedWorkEndsTheEditing) {
    WorksApp app;
    app.SaveWork();
    PanelController::Instance().Close("WorksPanel");
    app.t->Frames(2);
    app.SaveWork();
    // The user edits work 1, comes back to the gallery and deletes it.
    DressData::Instance().isEdit = true;
    // The flag says that a work is being edited and roleID says which. Both are set by hand here,
    // so deleting work 1 has an editing state to end.
    DressData::Instance().MyAvararDressData.roleID = 1;
    // The newest work comes first, so the second tile is work 1.
    app.TapTile(1);
    ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/delBtn"));
    ASSERT_NE(app.Panel("HintPanel"), nullptr);
    app.t->Wait(0.3);
    app.Shot("delete_hint.png");
    // Closing the confirmation keeps everything.
    ASSERT_TRUE(app.Tap("HintPanel", "bg/closeBtn"));
    app.t->Wait(0.4);
    EXPECT_EQ(app.Panel("HintPanel"), nullptr);
    EXPECT_NE(app.Panel("EditWindows"), nullptr);
    EXPECT_TRUE(fs::exists(app.WorkFile(1)));

    ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/delBtn"));
    ASSERT_TRUE(app.Tap("HintPanel", "bg/yesBtn"));
    app.t->Wait(0.4);
    EXPECT_EQ(app.Panel("HintPanel"), nullptr);
    EXPECT_EQ(app.Panel("EditWindows"), nullptr);
    EXPECT_FALSE(fs::exists(app.WorkFile(1)));
    EXPECT_EQ(app.TileNames(), (std::vector<std::string>{"Unnamed-2", "New Archive"}));
    // If the flag stayed on, the save below would write to the deleted number again.
    EXPECT_FALSE(DressData::Instance().isEdit) << "the deleted work is no longer being edited";

    // The next save is a new work, not the deleted one brought back.
    PanelController::Instance().Close("WorksPanel");
    app.t->Frames(2);
    app.SaveWork();
    EXPECT_FALSE(fs::exists(app.WorkFile(1)));
    // The new work gets 3, one above the highest number left; the freed number 1 is not used
    // again.
    EXPECT_EQ(WorksData::WorkNumbers(), (std::vector<int>{2, 3}));
}

TEST(WorksTest, TheNewArchiveTileStartsAFreshCharacter) {
    WorksApp app;
    PanelController::Instance().Open("WorksPanel");
    app.t->Frames(2);
    // Without any works the gallery still has this one tile, so index 0 below means it.
    EXPECT_EQ(app.TileNames(), std::vector<std::string>{"New Archive"});
    ASSERT_TRUE(app.Tiles().front()->addBtn);
    EXPECT_TRUE(app.Tiles().front()->addBtn->activeSelf());
    app.Shot("gallery_empty.png");
    // Switched on beforehand so that the check below proves the tile switches it off.
    DressData::Instance().isEdit = true;
    app.TapTile(0);
    app.t->Wait(0.4);
    DressData& dress = DressData::Instance();
    EXPECT_FALSE(dress.isEdit);
    EXPECT_EQ(dress.DressBodyDataDic->at(BigEquipType::Body), 220101);
    EXPECT_EQ(dress.DressBodyDataDic->at(BigEquipType::Clothes), -1);
    EXPECT_EQ(dress.DressColorDataDic[BigEquipType::Body][0], (Color{255, 255, 255, 255}));
    EXPECT_EQ(app.Panel("WorksPanel"), nullptr);
}

// Three works are saved, the middle one is spoiled, and the gallery is then used as normal. The
// spoiled work must drop out of the list, keep its bytes and keep its number reserved, while work
// 1 can still be renamed and deleted.
TEST(WorksTest, AnUnreadableWorkIsLeftAsideAndNothingActsOnItsFile) {
    WorksApp app;
    app.SaveWork();
    PanelController::Instance().Close("WorksPanel");
    app.t->Frames(2);
    app.SaveWork();
    PanelController::Instance().Close("WorksPanel");
    app.t->Frames(2);
    app.SaveWork();
    PanelController::Instance().Close("WorksPanel");
    app.t->Frames(2);
    // Work 2 is damaged on the disk; a stray file and a look-alike name lie beside the works.
    const std::string damaged =
        "{\"AvatarDressData\": {\"__type\": \"AvatarDressData\", \"value\": {\"roleID\": \"x\"";
    std::ofstream(app.WorkFile(2), std::ios::binary) << damaged;
    std::ofstream(app.device.dataFolder / "VantorAvatarData" / "notes.txt") << "hello";
    // The copy holds a readable record under the number 03. If that name were taken as 3, work 3
    // would appear twice in the gallery.
    fs::copy_file(app.WorkFile(3), app.device.dataFolder / "VantorAvatarData" /
                                       ("AvatarData_03" + std::string(SaveStore::Extension())));
    // The app has just saved these works; without this the gallery could be filled from the
    // store's memory and not see the damage.
    LocalDataManager::Instance().Store().ClearCache();

    PanelController::Instance().Open("WorksPanel");
    app.t->Frames(2);
    EXPECT_EQ(app.TileNames(), (std::vector<std::string>{"Unnamed-3", "Unnamed-1", "New Archive"}));
    // The skipped work is not dropped silently: its file name turns up in the log.
    EXPECT_TRUE(app.Logged("AvatarData_2"));

    // Renaming and deleting the work after it touch only its own file.
    app.TapTile(1);
    ASSERT_NE(app.Panel<EditWindows>(), nullptr);
    // Called directly, since typing into the field is covered by the renaming test.
    app.Panel<EditWindows>()->SavaRoleName("First");
    EXPECT_EQ(app.ReadWork(1).roleName, "First");
    // The damaged file is kept as it was (moved aside by the store, never written over).
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(app.device.dataFolder / "VantorAvatarData")) {
        // rfind with position 0 asks whether the name starts with this text, which fits both the
        // original name and a longer one given when the file was moved aside.
        if (entry.path().filename().string().rfind("AvatarData_2", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The comparison adds 1 or 0, so the total of 1 below means that exactly one file still
        // holds the damaged bytes unchanged.
        kept +=
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) == damaged;
    }
    EXPECT_EQ(kept, 1);
    ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/delBtn"));
    ASSERT_TRUE(app.Tap("HintPanel", "bg/yesBtn"));
    app.t->Wait(0.4);
    EXPECT_FALSE(fs::exists(app.WorkFile(1)));
    // Work 3 lies next to the deleted work in the folder and in the gallery, so it would show a
    // deletion that reached too far.
    EXPECT_TRUE(fs::exists(app.WorkFile(3)));
    EXPECT_EQ(app.TileNames(), (std::vector<std::string>{"Unnamed-3", "New Archive"}));
    // The damaged work's number is never given again.
    EXPECT_EQ(WorksData::Instance().NextRoleID(), 4);
}

// Walks through all eight filters in one window. For each it checks the tile, the material's
// values and the mirror, takes a photo, and compares the written file with a screenshot of the
// same area made at that moment.
TEST(WorksTest, EachFilterWithItsStrengthAndTheMirrorIsSavedAsShown) {
    WorksApp app;
    SaveWindows* w = app.OpenSaveWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->filters.size(), 8u);
    // The expected values come from the app's own table, so this test checks that they reach the
    // material, not what the numbers are.
    const auto& filters = DressData::Instance().FilterVecList;
    struct Case {
        int filter;
        float strength; // slider value; -1 leaves it as the tile set it
        bool mirror;
    };
    // Between them the cases use both ends of the slider's tested range, 0 and 2.5, and switch the
    // mirror on and off several times, so settings left over from one case would spoil the next.
    const Case cases[] = {{0, -1, false},   {1, -1, false}, {2, 2.5f, false}, {3, 0, true},
                          {4, 1.5f, false}, {5, -1, true},  {6, 0.5f, false}, {7, 2, true}};
    fs::path previous;
    for (const Case& c : cases) {
        SCOPED_TRACE("filter " + std::to_string(c.filter));
        w = app.Panel<SaveWindows>();
        ASSERT_NE(w, nullptr);
        GameObject* tile = w->filters[static_cast<std::size_t>(c.filter)]->transform.Get();
        ASSERT_NE(tile, nullptr);
        // The row scrolls: bring the tile into view the way a user would, then tap it.
        ScrollRect* row = w->filterScroll.Get();
        row->content->anchoredPosition.x = c.filter >= 4 ? -600.0f : 0.0f;
        app.t->Frames(1);
        ASSERT_TRUE(app.t->Tap(*tile));
        app.t->Frames(2);
        EXPECT_EQ(w->filterindex, c.filter);
        // A copy, because its last part is changed below and the shared table must stay as it is.
        Vector4 v = filters[static_cast<std::size_t>(c.filter)];
        EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), v);
        EXPECT_FLOAT_EQ(w->filterSlider->value(), 1.0f);
        if (c.strength >= 0) {
            w->filterSlider->SetValue(c.strength);
            // The strength goes into the last part as 0.2 times the slider minus 1: 2.5 gives
            // -0.5, 1.5 gives -0.7 and 0 gives -1. Filter 0 keeps its table value.
            if (c.filter != 0) v.w = c.strength * 0.2f - 1;
            EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), v);
        }
        const bool mirrored = w->bodyPanel->transform().localScale.x < 0;
        // The mirror stays as the case before left it, so the button is tapped only when a change
        // is needed: filter 3 turns it on, filter 4 turns it off again.
        if (c.mirror != mirrored) ASSERT_TRUE(app.Tap("SaveWindows", "Down/flipBtn"));
        EXPECT_EQ(w->bodyPanel->transform().localScale.x, c.mirror ? -1.0f : 1.0f);

        // Cached layers blend a little differently (by up to 2 in a channel) from direct drawing, so two
        // frames of the same screen may differ; drawn directly, the picture must match the screen exactly.
        Renderer* renderer = app.t->host().renderer();
        // Switched off before the tap so that the photo and the screenshot are both drawn
        // directly.
        renderer->SetLayerCaching(false);
        ASSERT_TRUE(app.Tap("SaveWindows", "Down/photoBtn"));
        EXPECT_FALSE(w->photoBtn->interactable());
        EXPECT_FALSE(w->panel->activeSelf()) << "the hint is not in the picture";
        // The same rectangle of a screenshot taken now, while the hint is hidden and before the toast:
        // written as a file for two of the filters (to look at), the others kept in memory.
        std::shared_ptr<Texture2D> shot;
        if (c.filter == 0 || c.filter == 7) {
            const fs::path shotFile = ShotsFolder() / ("save_filter_" + std::to_string(c.filter) + ".png");
            // Shot adds the folder itself, so it gets the bare file name and writes to the same
            // `shotFile` that is read back next.
            app.Shot(shotFile.filename().string());
            shot = ReadPng(shotFile);
        } else {
            // Frames are not drawn by themselves in this setup, so one is requested and run before
            // its pixels are captured.
            app.t->host().RequestDraw();
            app.t->Frame();
            shot = renderer->Capture({0, 0, 1080, 1920}, PngChannels::Rgb);
        }
        renderer->SetLayerCaching(true);
        // Time for the picture to be written and its path stored; the button is still locked at
        // this point.
        app.t->Wait(0.2);
        const fs::path saved = GardenTools::Instance().scrPathName;
        ASSERT_FALSE(saved.empty());
        EXPECT_NE(saved, previous) << "a new picture every time";
        previous = saved;
        EXPECT_EQ(saved.parent_path(), app.device.picturesFolder);
        // The device must be told about the new file by its full path, and this must be the latest
        // such call.
        EXPECT_EQ(app.device.Calls("ScanFile").back(), std::vector<std::string>{saved.string()});
        if (c.filter == 7)
            fs::copy_file(saved, ShotsFolder() / "picture_filter_7_mirrored.png",
                          fs::copy_options::overwrite_existing);
        auto picture = ReadPng(saved);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(shot, nullptr);
        const Rect r = w->bodyPanel->transform().resolvedWorldRect;
        // The layout's size can have a fraction, which the picture drops: a width of 810.6 would
        // give 810 pixels.
        EXPECT_EQ(picture->Width(), static_cast<int>(r.width));
        EXPECT_EQ(picture->Height(), static_cast<int>(r.height));
        EXPECT_EQ(DifferenceFromScreen(*picture, *shot, r), "");
        // Together with the 0.2 seconds above this passes the one second for which the button is
        // locked and the hint hidden.
        app.t->Wait(1.0);
        EXPECT_TRUE(w->photoBtn->interactable());
        EXPECT_TRUE(w->panel->activeSelf());
        app.t->Wait(0.6); // the toast is gone, so the next screenshot shows the window alone
    }
    // One picture for each of the eight cases, so none replaced another.
    EXPECT_EQ(Pictures(app.device.picturesFolder).size(), 8u);
}

// Leaves the window with filter 5 at strength 2, opens it again and expects none of that to
// remain. It then checks the strength formula and the mirror on the fresh window.
TEST(WorksTest, ReopeningTheSaveWindowShowsTheNeutralFilterItsTileSays) {
    WorksApp app;
    SaveWindows* w = app.OpenSaveWindow();
    ASSERT_NE(w, nullptr);
    // Setting the toggle directly selects the filter without having to scroll its tile into view.
    w->filters[5]->toggle->SetIsOn(true);
    app.t->Frames(1);
    EXPECT_EQ(w->filterindex, 5);
    w->filterSlider->SetValue(2);
    // Keeping a share of the old material alive matters: if it were freed, the new window's
    // material could land at the same address and the comparison below would mean nothing.
    const std::shared_ptr<Material> first = w->filterMaterial;
    ASSERT_TRUE(app.Tap("SaveWindows", "closeBtn"));
    app.t->Wait(0.5);
    EXPECT_EQ(app.Panel("SaveWindows"), nullptr);

    w = app.OpenSaveWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->filterMaterial, first) << "the overlay's material is the window's own";
    EXPECT_EQ(w->filterindex, 0);
    EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), (Vector4{0, 0, 0, -1}));
    EXPECT_EQ(w->filterSpr->material, w->filterMaterial);
    // Exactly one tile is on, the first; the other seven must be off.
    for (std::size_t i = 0; i < w->filters.size(); ++i)
        EXPECT_EQ(w->filters[i]->toggle->isOn(), i == 0) << i;
    // The neutral filter has no strength.
    w->filterSlider->SetValue(2.5f);
    // By the formula of the other filters 2.5 would give -0.5 here; the neutral filter stays at
    // -1.
    EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), (Vector4{0, 0, 0, -1}));
    // Filter 3 and its strength: (-0.8, 1, 1, 0.2 v - 1).
    w->filters[3]->toggle->SetIsOn(true);
    // Choosing the filter puts the slider back to 1, so the last part is 0.2 * 1 - 1 = -0.8
    // although the slider stood at 2.5 before.
    EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), (Vector4{-0.8f, 1, 1, -0.8f}));
    w->filterSlider->SetValue(0);
    EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), (Vector4{-0.8f, 1, 1, -1}));
    w->filterSlider->SetValue(2.5f);
    EXPECT_EQ(w->filterMaterial->GetVector(Material::kHsvProperty), (Vector4{-0.8f, 1, 1, -0.5f}));
    // Mirror twice comes back; a scale of 0.5 mirrors to -1.
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/flipBtn"));
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/flipBtn"));
    EXPECT_EQ(w->bodyPanel->transform().localScale.x, 1);
    w->bodyPanel->transform().localScale.x = 0.5f;
    w->FlipCallBack();
    EXPECT_EQ(w->bodyPanel->transform().localScale.x, -1);
}

// Goes from a refused permission to a granted one, first in the save window and then in the edit
// window. The number of files shows whether a photo was made, and the device's recorded calls show
// whether the permission was asked for.
TEST(WorksTest, PhotosAskForThePermissionBelowApiLevelThirtyAndComeOneASecond) {
    WorksApp app;
    const std::string permission = "android.permission.WRITE_EXTERNAL_STORAGE";
    // The highest level that still needs the storage permission for a picture.
    app.device.androidApiLevel = 29;
    app.device.DenyPermission(permission);
    SaveWindows* w = app.OpenSaveWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/photoBtn"));
    app.t->Wait(0.3);
    // One request, with this permission as its single argument.
    EXPECT_EQ(app.device.Calls("RequestPermission"), std::vector<std::vector<std::string>>{{permission}});
    EXPECT_TRUE(Pictures(app.device.picturesFolder).empty()) << "no picture without the permission";
    // A refused photo locks the button just as a successful one does.
    EXPECT_FALSE(w->photoBtn->interactable());
    // With the 0.3 seconds above this makes 1.1 since the tap, just past the lock.
    app.t->Wait(0.8);
    EXPECT_TRUE(w->photoBtn->interactable()) << "the button and the hint come back as usual";
    EXPECT_TRUE(w->panel->activeSelf());

    // Granted: one picture, and a second tap within the second does nothing.
    app.device.GrantPermission(permission);
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/photoBtn"));
    // This tap is delivered as well, so the call succeeds; that it had no effect is seen from the
    // single file below.
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/photoBtn"));
    app.t->Wait(0.5);
    EXPECT_EQ(Pictures(app.device.picturesFolder).size(), 1u);
    // Again 1.1 seconds after the first of the two taps, so the next tap counts.
    app.t->Wait(0.6);
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/photoBtn"));
    app.t->Wait(0.3);
    EXPECT_EQ(Pictures(app.device.picturesFolder).size(), 2u)
        << "same second: a second name, not a replacement";

    // The edit window's photo takes the same path.
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/saveBtn"));
    // The save has replaced the window with the gallery, so `w` is not used from here on.
    app.t->Wait(0.5);
    app.CloseRating();
    app.device.DenyPermission(permission);
    app.TapTile(0);
    ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/saveBtn"));
    app.t->Wait(0.3);
    EXPECT_EQ(Pictures(app.device.picturesFolder).size(), 2u);
    // One request from each window, both made while the permission was refused; the granted photos
    // added none.
    EXPECT_EQ(app.device.Calls("RequestPermission").size(), 2u);
    app.device.GrantPermission(permission);
    ASSERT_TRUE(app.Tap("EditWindows", "bg/Panel/saveBtn"));
    app.t->Wait(0.3);
    EXPECT_EQ(Pictures(app.device.picturesFolder).size(), 3u);
    // Taking a photo leaves the edit window open, unlike its edit and delete buttons.
    EXPECT_NE(app.Panel("EditWindows"), nullptr);
}

TEST(WorksTest, InASmallWindowThePictureIsStillWhatTheWindowShows) {
    // Narrower than the default and of another shape (2:5 instead of 9:16), so the character's
    // area gets a different size and place on the screen.
    WorksApp app(400, 1000);
    SaveWindows* w = app.OpenSaveWindow();
    ASSERT_NE(w, nullptr);
    w->filters[6]->toggle->SetIsOn(true);
    app.t->Wait(0.3);
    app.Shot("save_window_400x1000.png");
    Renderer* renderer = app.t->host().renderer();
    renderer->SetLayerCaching(false);
    ASSERT_TRUE(app.Tap("SaveWindows", "Down/photoBtn"));
    const fs::path shotFile = ShotsFolder() / "save_window_400x1000_photo.png";
    // Taken before any waiting, while the hint is still hidden, so it shows the same moment as the
    // photo.
    app.Shot(shotFile.filename().string());
    app.t->Wait(0.2);
    auto picture = ReadPng(GardenTools::Instance().scrPathName);
    auto shot = ReadPng(shotFile);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(shot, nullptr);
    const Rect r = w->bodyPanel->transform().resolvedWorldRect;
    EXPECT_EQ(picture->Width(), static_cast<int>(r.width));
    EXPECT_EQ(picture->Height(), static_cast<int>(r.height));
    // The picture follows the area on the screen, which is narrower than the window, and is not
    // enlarged to a fixed size.
    EXPECT_LT(picture->Width(), 400);
    EXPECT_EQ(DifferenceFromScreen(*picture, *shot, r), "");
}
