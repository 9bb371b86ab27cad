// Checks the shipped tables and sprite groups the way the app will read them, and that the packer refuses
// broken sources with a message naming the file.
#include "tools/packer/Catalogue.h"

#include "platform/core/TempFolder.h"
#include "tools/packer/ContentNames.h"
#include "tools/packer/Packer.h"
#include "tools/packer/Raster.h"
#include "tools/packer/SpriteGroup.h"
#include "tools/packer/TableText.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folder must hold Resources/Table, item and thumb. The variable, when set, wins over the path
// compiled in as ZD_DEFAULT_ASSETS_DIR.
fs::path AssetsDir() {
    const char* env = std::getenv("ZD_ASSETS_DIR");
    return env ? fs::path(env) : fs::path(ZD_DEFAULT_ASSETS_DIR);
}

// Group files are named in lower case while the sprite names inside keep their own case, so
// callers lower only the file name. The lambda takes unsigned char because std::tolower is
// undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Each file is read and unpacked once per process, as many parts share a thumbnail group.
// References stay valid while the cache grows, because std::map does not move its elements.
std::map<std::string, SpriteEntry>& Group(const fs::path& file) {
    static std::map<fs::path, std::map<std::string, SpriteEntry>> cache;
    auto it = cache.find(file);
    if (it == cache.end()) it = cache.emplace(file, SpriteGroup::Read(file)).first;
    return it->second;
}

// Replaces an existing file, which lets a test change a source between two packer runs. The stream
// is a temporary, so the text is flushed and closed before the function returns.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace

TEST(TableText, ReadsTheShippedFormat) {
    struct Case {
        const char* text;
        // Zero is a successful load without rows, as for a bare pair of brackets, so failure needs
        // a value of its own.
        int rows;    // -1: the load fails
        int badLine; // the line the error names
    } cases[] = {
        {"[\n{\"ID\":1},\n{\"ID\":2}\n]", 2, 0},
        {"[\n{\"ID\":1}   ,  \n]", 1, 0},
        {"[\n]", 0, 0},
        {"{\"ID\":1}", 0, 0},                       // fewer than three lines: nothing is read
        {"[\n{\"ID\":1},\n{\"ID\":2}\n]\n", -1, 4}, // a final line feed makes the bracket a row
        {"[\n{\"ID\":1},\n{\"ID\":\n]", -1, 3},
        {"[\n[1,2]\n]", -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.rows >= 0) {
            EXPECT_EQ(TableText::ParseRows(c.text, "t.txt").size(), size_t(c.rows));
        } else {
            // Only std::runtime_error is caught; another exception type escapes and fails the
            // test. ADD_FAILURE does not throw, so it marks the case and the loop goes on.
            try {
                TableText::ParseRows(c.text, "t.txt");
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                // Searching backwards from position 0 can match only at the start, so the message
                // has to begin with the file and line, such as "t.txt:4:".
                EXPECT_EQ(std::string(e.what()).rfind("t.txt:" + std::to_string(c.badLine) + ":", 0), 0u)
                    << e.what();
            }
        }
    }
}

// Check covers the structure; the rest of the test holds the shipped tables to stricter demands
// that Check does not make, such as how many parts a category offers.
TEST(ShippedContent, TablesHoldWhatTheAppNeeds) {
    Catalogue c = Catalogue::Load(AssetsDir() / "Resources/Table");
    EXPECT_EQ(c.Check(), std::vector<std::string>{});
    std::map<int, int> perCategory;
    // Remove rows are left out of the count, since they offer nothing to wear.
    for (const auto& p : c.parts)
        if (p.isPictureName != Catalogue::DeleteModel) ++perCategory[p.typeID];
    // A category without parts reads as 0 from the map and fails here. Category 1 needs four
    // parts, every other one eight.
    for (int cat = 1; cat <= 16; ++cat)
        EXPECT_GE(perCategory[cat], cat == 1 ? 4 : 8) << "category " << cat;
    EXPECT_GE(c.colors.size(), 24u);
    EXPECT_LE(c.colors.size(), 40u);
    // The first character is complete: one part per listed category, eyes and a mouth among them.
    std::set<int> worn;
    for (int id : c.GlobalIds("initialcharacter")) {
        const CataloguePart* p = c.Part(id);
        // Has to be an ASSERT, because the lines below dereference p.
        ASSERT_NE(p, nullptr) << id;
        // The set refuses a category it already holds, so a second initial part for the same
        // category is caught here.
        EXPECT_TRUE(worn.insert(p->typeID).second) << "two initial parts in category " << p->typeID;
        EXPECT_TRUE(p->isActive && p->unlockType == 0) << id;
    }
    for (int must : {1, 3, 6, 12})
        EXPECT_TRUE(worn.count(must)) << must;
    // Categories 3 and 6 must be among those a random character always gets; others may be listed
    // as well.
    auto have = c.GlobalIds("randommusthave");
    EXPECT_TRUE(std::count(have.begin(), have.end(), 3) && std::count(have.begin(), have.end(), 6));
    // Rating rewards are hidden until granted; a background is drawn first and the bubble last.
    for (int id : c.GlobalIds("praiseandreward")) {
        ASSERT_NE(c.Part(id), nullptr) << id;
        EXPECT_FALSE(c.Part(id)->isActive) << id;
    }
    auto order = c.DrawingOrder();
    EXPECT_EQ(order.front(), Catalogue::BackgroundType);
    EXPECT_EQ(order.back(), Catalogue::DialogType);
    // Compares positions in the drawing order, where a smaller one is drawn earlier and so lies
    // underneath: category 5 must be below category 1, and below that check 3 below 4.
    EXPECT_LT(std::find(order.begin(), order.end(), 5) - order.begin(),
              std::find(order.begin(), order.end(), 1) - order.begin());
    EXPECT_LT(std::find(order.begin(), order.end(), 3) - order.begin(),
              std::find(order.begin(), order.end(), 4) - order.begin());
}

// Follows each name from the tables to the packed file: item sprites by ItemSprites, grid icons by
// IconGroup, and last the interface sprites that no table mentions.
TEST(ShippedContent, EverySpriteARowNamesIsInItsGroup) {
    const fs::path dir = AssetsDir();
    Catalogue c = Catalogue::Load(dir / "Resources/Table");
    for (const auto& part : c.parts) {
        for (const auto& name : c.ItemSprites(part)) {
            // Each item sprite has a group file of its own, named after it: a sprite "S3" would be
            // looked up as "S3" inside item/s3.bytes.
            auto& group = Group(dir / "item" / (Lower(name) + ".bytes"));
            // Stops here with the part and sprite named; otherwise the at() below would throw
            // without saying which row was at fault.
            ASSERT_TRUE(group.count(name)) << part.id << " " << name;
            const SpriteEntry& e = group.at(name);
            Surface s = Raster::DecodePng(e.png);
            // The picture is stored trimmed, with x and y as its place on the untrimmed w by h
            // canvas, so offset plus picture size must stay inside it. With x 10 and width 40, the
            // right edge is at 50.
            EXPECT_LE(e.x + Raster::Width(s.get()), e.w) << name;
            EXPECT_LE(e.y + Raster::Height(s.get()), e.h) << name;
            // Only the first layer of a background gets the full-canvas rule. Its other sprites
            // must have the 1080 square canvas like those of the other categories.
            if (part.typeID == Catalogue::BackgroundType && name == part.groupID.front()) {
                // Stretched over the canvas by the avatar view: square, and opaque to its edges.
                EXPECT_EQ(e.w, e.h) << name;
                // A picture as wide as its canvas has had nothing trimmed at the sides, which
                // leaves no room for an offset in the check above.
                EXPECT_EQ(Raster::Width(s.get()), e.w) << name;
                EXPECT_EQ(Raster::Height(s.get()), e.h) << name;
            } else {
                EXPECT_EQ(e.w, 1080) << name;
                EXPECT_EQ(e.h, 1080) << name;
            }
        }
        std::string icons = c.IconGroup(part);
        if (!icons.empty()) {
            // Icons are named by the bare part id and grouped by category, so one thumbnail file
            // answers for all parts of that category.
            EXPECT_TRUE(Group(dir / "thumb" / (Lower(icons) + ".bytes")).count(std::to_string(part.id)))
                << part.id;
        }
    }
    for (const auto& [group, name] : ContentNames::RequiredUiSprites())
        EXPECT_TRUE(Group(dir / "thumb" / (Lower(group) + ".bytes")).count(name)) << group << "/" << name;
}

TEST(ShippedContent, LanguagesPointAtCompleteTextTables) {
    const fs::path tables = AssetsDir() / "Resources/Table";
    auto languages = TableText::ReadRows(tables / "default_language.txt");
    // The count is fixed because rows are addressed by position below; with fewer, languages[41]
    // could reach past the end.
    ASSERT_EQ(languages.size(), 43u);
    // Returns the text ids of one language table, failing on a repeat. It uses EXPECT because the
    // ASSERT macros return void and would not compile in a lambda that returns a set.
    auto ids = [&](const std::string& name) {
        std::set<int> out;
        for (const auto& row : TableText::ReadRows(tables / (name + ".txt"))) {
            EXPECT_TRUE(row["text"].is_string());
            EXPECT_TRUE(out.insert(row["ID"].get<int>()).second) << name << " repeats " << row["ID"];
        }
        return out;
    };
    // English is the reference. The others are compared as whole sets, so an id missing from a
    // translation fails, and so does one that English lacks.
    const std::set<int> english = ids("language_English");
    EXPECT_TRUE(english.count(10027));
    for (size_t i = 0; i < languages.size(); ++i) {
        // Ids run from 1 without gaps in file order, so index 10 is language ID 11. Moving or
        // inserting a row breaks this and the fixed positions below.
        EXPECT_EQ(languages[i]["ID"].get<int>(), int(i) + 1);
        std::string name = languages[i]["jsonName"].get<std::string>();
        EXPECT_EQ(ids(name), english) << name;
    }
    EXPECT_EQ(languages[10]["jsonName"], "language_English");
    EXPECT_EQ(languages[40]["jsonName"], "language_Chinese");
    EXPECT_EQ(languages[41]["jsonName"], "language_ChineseTraditional");
}

TEST(Catalogue, CheckFindsWhatWouldBreakTheApp) {
    // Builds a catalogue that satisfies every rule of Check, so each case can break one thing.
    // Category n sits at index n - 1 in both lists, which is how the cases choose their target:
    // parts index 6 is category 7.
    auto valid = [] {
        Catalogue c;
        for (int cat = 1; cat <= 16; ++cat) {
            c.paths.push_back({cat,
                               cat == 1    ? "1_body"
                               : cat == 15 ? "15_dialog"
                                           : "p" + std::to_string(cat),
                               cat});
            // The values follow the field order of CataloguePart, so a field added or moved there
            // must be matched here.
            c.parts.push_back({cat == 1 ? 220101 : 230000 + cat, false, {}, cat, 0, 1, 0, 0, true});
        }
        c.globals = {{"initialcharacter", "220101"},
                     {"randomcolor", "FFFFFF#FF9EB5AA"},
                     {"randomtype", "2#3"},
                     {"randommusthave", "3"},
                     {"praiseandreward", "230004"}};
        return c;
    };
    EXPECT_EQ(valid().Check(), std::vector<std::string>{});
    struct Case {
        void (*mutate)(Catalogue&);
        const char* error;
    } cases[] = {
        {[](Catalogue& c) { c.paths.erase(c.paths.begin() + 3); }, "filepath has no row for category 4"},
        {[](Catalogue& c) { c.parts.erase(c.parts.begin() + 6); }, "no part in category 7"},
        {[](Catalogue& c) { c.parts[0].id = 220100; }, "no part 220101 in the body category"},
        {[](Catalogue& c) { c.paths[14].path = "dialog"; }, "the dialog category's path must be 15_dialog"},
        {[](Catalogue& c) { c.globals.erase("randomtype"); }, "global has no key randomtype"},
        {[](Catalogue& c) { c.globals["praiseandreward"] = "230004#12a"; },
         "holds \"12a\", not a decimal id"},
        {[](Catalogue& c) { c.globals["initialcharacter"] = "220101#"; }, "holds \"\", not a decimal id"},
        {[](Catalogue& c) { c.globals["randomcolor"] = "FFFFFF#pink"; }, "randomcolor holds \"pink\""},
    };
    for (const auto& c : cases) {
        Catalogue broken = valid();
        c.mutate(broken);
        auto errors = broken.Check();
        // Exactly one error is expected, which also proves that a single fault is not reported
        // twice, for instance a missing key as a bad id too. It must be an ASSERT because
        // errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.error;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

// Gives each test a small, complete source tree in a temporary folder: tables in t, drawings in
// art, output in out. SetUp writes the tables that stay fixed and only prepares the text of the
// drawings and the part rows, so a test can alter them before writing the art and calling Pack.
class PackerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string paths = "[\n", parts = "[\n";
        for (int cat = 1; cat <= 16; ++cat) {
            std::string path = cat == 1 ? "1_body" : cat == 15 ? "15_dialog" : "c" + std::to_string(cat);
            paths += "{\"ID\":" + std::to_string(cat) + ",\"path\":\"" + path +
                     "\",\"typeID\":" + std::to_string(cat) + "}" + (cat < 16 ? ",\n" : "\n");
            // Category 5 gets part 220501 and category 15 gets 221501; the tests below use these
            // ids literally.
            int id = 220001 + cat * 100;
            if (cat == 1) id = 220101;
            // The row names layer "s5" and the drawing below has the group id "L_s5": the prefix
            // marks a layer in the art and is not part of the sprite name. The last row keeps its
            // comma, so tests can append more rows.
            parts += "{\"ID\":" + std::to_string(id) + ",\"groupID\":[\"s" + std::to_string(cat) +
                     "\"],\"typeID\":" + std::to_string(cat) + ",\"isPictureName\":0},\n";
            art += "<g id=\"L_s" + std::to_string(cat) +
                   "\"><rect x=\"10\" y=\"10\" width=\"40\" height=\"40\"/></g>";
        }
        // Part 221501 is in the bubble category and has a groupID, so ItemSprites also asks for
        // "221501a", which needs a drawing of its own.
        art += "<g id=\"L_221501a\"><rect x=\"600\" y=\"20\" width=\"400\" height=\"200\"/></g>";
        WriteFile(root / "t/filepath.txt", paths + "]");
        dressup = parts;
        WriteFile(root / "t/total_color.txt", "[\n{\"ID\":1,\"colorLabel\":\"FFFFFF\"}\n]");
        WriteFile(
            root / "t/global.txt",
            "[\n{\"stringID\":\"initialcharacter\",\"param\":\"220101\"},\n{\"stringID\":\"randomcolor\","
            "\"param\":"
            "\"FFFFFF\"},\n{\"stringID\":\"randomtype\",\"param\":\"2\"},\n{\"stringID\":\"randommusthave\","
            "\"param\":\"3\"},\n{\"stringID\":\"praiseandreward\",\"param\":\"220101\"}\n]");
    }

    // The 1080 by 1080 size becomes the untrimmed canvas recorded for each sprite cut from the
    // drawing.
    std::string Svg(const std::string& inner) const {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1080\" height=\"1080\">" + inner + "</svg>";
    }

    // Runs the packer and returns its error message, empty when it succeeded.
    std::string Pack() {
        // Written afresh on each call, so changes to dressup since the last run take effect. The
        // closing bracket is added here and never stored, which keeps dressup open for more rows.
        WriteFile(root / "t/deploy_dressup.txt", dressup + "]");
        try {
            Packer({root / "art", root / "t", root / "out", {}, 2}).Run();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }

    // Must stay declared above root, which is initialised from its path; members are initialised
    // in the order of declaration.
    TempFolder folder{"zd-packer"};
    fs::path root = folder.path;
    std::string art, dressup;
};

TEST_F(PackerFixture, StopsNamingTheFileOfABrokenSource) {
    WriteFile(root / "art/parts/all.svg", Svg(art));
    // The group is never closed, so this is not well-formed XML. The valid drawing beside it shows
    // that the message picks out the right file.
    WriteFile(root / "art/parts/broken.svg", "<svg width=\"1080\" height=\"1080\"><g></svg>");
    std::string error = Pack();
    EXPECT_NE(error.find("broken.svg"), std::string::npos) << error;
    EXPECT_NE(error.find("does not parse"), std::string::npos) << error;
}

TEST_F(PackerFixture, StopsOnASpriteDrawnTwice) {
    WriteFile(root / "art/parts/all.svg", Svg(art));
    // Differs from the "L_s3" of all.svg only in case, yet must count as the same sprite. The
    // message has to name both drawings, so that either can be corrected.
    WriteFile(root / "art/parts/again.svg", Svg("<g id=\"L_S3\"><rect width=\"5\" height=\"5\"/></g>"));
    std::string error = Pack();
    // Item groups are named in lower case, so names differing only in case would share a file.
    EXPECT_NE(error.find("is also drawn by"), std::string::npos) << error;
    EXPECT_NE(error.find("again.svg"), std::string::npos) << error;
    EXPECT_NE(error.find("all.svg"), std::string::npos) << error;
}

TEST_F(PackerFixture, StopsOnARowNamingAMissingSpriteOrARepeatedId) {
    WriteFile(root / "art/parts/all.svg", Svg(art));
    // The row is well formed and its category exists, so it loads; the fault shows only when its
    // sprite is looked for among the drawings.
    dressup += "{\"ID\":220999,\"groupID\":[\"nowhere\"],\"typeID\":4},\n";
    std::string error = Pack();
    EXPECT_NE(error.find("deploy_dressup.txt: part 220999 names the sprite nowhere"), std::string::npos)
        << error;

    // Cuts off the row added above, leaving the sixteen valid ones for the second fault.
    dressup.resize(dressup.rfind("{\"ID\":220999"));
    dressup += "{\"ID\":220101,\"typeID\":1}\n";
    error = Pack();
    EXPECT_NE(error.find("deploy_dressup.txt:18: duplicate ID 220101"), std::string::npos) << error;
}

TEST_F(PackerFixture, WritesCroppedSpritesWithTheirCanvasBox) {
    WriteFile(root / "art/parts/all.svg", Svg(art));
    // The parts are complete but no interface sprite has been drawn yet, so this first run must
    // fail and name one that is missing.
    std::string error = Pack();
    EXPECT_NE(error.find("art/ui/DressUI: no source draws the sprite Parts_Frame"), std::string::npos)
        << error;
    for (const auto& [group, name] : ContentNames::RequiredUiSprites())
        WriteFile(root / "art/ui" / group / (name + ".svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\"><circle cx=\"40\" "
                  "cy=\"16\" r=\"8\"/></svg>");
    ASSERT_EQ(Pack(), "");
    auto group = SpriteGroup::Read(root / "out/item/s5.bytes");
    ASSERT_TRUE(group.count("s5"));
    const SpriteEntry& e = group.at("s5");
    EXPECT_EQ(e.w, 1080);
    // The rectangle covers 10 to 50 in both directions, so trimming leaves a picture of 40 by 40
    // placed at 10, 10 on the full canvas.
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 10);
    Surface s = Raster::DecodePng(e.png);
    EXPECT_EQ(Raster::Width(s.get()), 40);
    EXPECT_EQ(Raster::Height(s.get()), 40);
    auto ui = SpriteGroup::Read(root / "out/thumb/public.bytes");
    ASSERT_TRUE(ui.count("Star2"));
    EXPECT_EQ(ui.at("Star2").w, 64);
    // The circle has its centre at 40 and a radius of 8, so its left edge, and the trim offset, is
    // 32.
    EXPECT_EQ(ui.at("Star2").x, 32);
    // Category 5 has the path "c5", which names the thumbnail file, and its only part is 220501,
    // which names the icon.
    EXPECT_TRUE(SpriteGroup::Read(root / "out/thumb/c5.bytes").count("220501"));

    // A layer dropped from the sources leaves no group behind on the next run.
    art.erase(art.find("<g id=\"L_s5\">"),
              std::string("<g id=\"L_s5\"><rect x=\"10\" y=\"10\" width=\"40\" height=\"40\"/></g>").size());
    // Overwrites the drawing without layer s5. The text erased above must match what SetUp wrote
    // for that layer exactly, as its length is taken from a literal.
    WriteFile(root / "art/parts/all.svg", Svg(art));
    WriteFile(root / "art/parts/five.svg", Svg("<g id=\"L_s5b\"><rect width=\"5\" height=\"5\"/></g>"));
    // The quotes are part of the search, so only the whole name is found; 4 is the length of "s5"
    // with them.
    dressup.replace(dressup.find("\"s5\""), 4, "\"s5b\"");
    ASSERT_EQ(Pack(), "");
    // Both runs share the out folder, so the file from the first run would still be here if the
    // packer only added files.
    EXPECT_FALSE(fs::exists(root / "out/item/s5.bytes"));
    EXPECT_TRUE(fs::exists(root / "out/item/s5b.bytes"));
}
