/*
 * Runs the render command and the card opener in-process, with string streams in place of standard
 * input and standard error. RenderSandbox prepares one work record in a sandbox folder; the tests
 * write it out as a file or a card, run the command on it and read the PNG back, to compare its
 * pixels with WorkPicture's and its embedded record with the one written. The other checks cover
 * the parser's refusals, the exit statuses and messages, replay by seed, and what opening a card
 * adds to the works.
 */
#include "app/RenderCommand.h"

#include "app/CardDrop.h"

#include "dress/DressData.h"
#include "dress/WorkCard.h"
#include "dress/WorksData.h"
#include "frame/EventType.h"
#include "frame/FrameTestSupport.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
struct RenderSandbox : FrameSandbox {
    RenderSandbox() {
        const char* env = std::getenv("ZD_ASSETS_DIR");
        Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
        std::string error;
        // Google Test's ASSERT macros cannot stand in a constructor, so a missing catalogue is
        // recorded as a failure and the set-up goes on.
        EXPECT_TRUE(LoadAvatarCatalogue(&error)) << error;
        auto& dd = DressData::Instance();
        dd.SetInitialBodyData(true);
        dd.InitDressRoleColor();
        dd.GetDressBodyData();
        // Read only once the three calls above have run, as the record is whatever they leave in
        // DressData.
        record = dd.MyAvararDressData;
        record.Text = "Hi";
    }
    std::string Path(const std::string& name) const { return (root / name).string(); }
    // Binary mode keeps the line-end bytes of a PNG signature as they are. The temporary stream
    // closes at the end of the statement, so the file is complete before a command opens it.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty vector, not an error.
    std::vector<std::uint8_t> Read(const std::string& name) const {
        std::ifstream in(root / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs the command; `err` gets what it wrote on standard error.
    int Run(const std::vector<std::string>& args, std::string& err, const std::string& input = {}) {
        std::istringstream in(input);
        std::ostringstream e;
        const int code = RunRenderCommand(args, in, e);
        err = e.str();
        return code;
    }
    AvatarDressData record;
};
} // namespace

TEST(RenderCommandTest, TheCommandLineIsCheckedBeforeAnythingIsDrawn) {
    std::string error;
    auto r = ParseRenderArgs({"work.json", "-o", "out.png", "--size", "540", "--transparent", "--filter", "3",
                              "--strength", "2.5", "--mirror"},
                             error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->input, "work.json");
    EXPECT_EQ(r->picture.size, 540);
    EXPECT_TRUE(r->picture.transparent && r->picture.mirror);
    EXPECT_EQ(r->picture.filter, 3);
    EXPECT_FLOAT_EQ(r->picture.strength, 2.5f);
    r = ParseRenderArgs({"--random", "--seed", "42", "-o", "x.png"}, error);
    ASSERT_TRUE(r) << error;
    EXPECT_TRUE(r->random);
    EXPECT_EQ(r->seed, 42u);

    // Pairs a command line with a fragment that its message must contain. The values fail in
    // different ways: 10 is too small a size, 1080px is a number with text after it, nan reads as
    // a float but is no usable strength, and --strength or --seed alone lacks the option it
    // belongs to.
    const std::vector<std::pair<std::vector<std::string>, const char*>> bad = {
        {{"-o", "x.png"}, "no input"},
        {{"w.json"}, "no output"},
        {{"w.json", "-o"}, "needs"},
        {{"w.json", "-o", "x.png", "--size", "10"}, "--size"},
        {{"w.json", "-o", "x.png", "--size", "1080px"}, "--size"},
        {{"w.json", "-o", "x.png", "--filter", "8"}, "--filter"},
        {{"w.json", "-o", "x.png", "--filter", "1", "--strength", "nan"}, "--strength"},
        {{"w.json", "-o", "x.png", "--strength", "2"}, "goes with --filter"},
        {{"w.json", "-o", "x.png", "--seed", "2"}, "goes with --random"},
        {{"--random", "w.json", "-o", "x.png"}, "give no input"},
        {{"a.json", "b.json", "-o", "x.png"}, "more than one input"},
        {{"w.json", "-o", "x.png", "--bogus"}, "unknown option"},
    };
    for (const auto& [args, reason] : bad) {
        EXPECT_FALSE(ParseRenderArgs(args, error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    std::ostringstream err;
    std::istringstream in;
    EXPECT_EQ(RunRenderCommand({"--size"}, in, err), 2);
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << "one line: " << err.str();
}

TEST(RenderCommandTest, AWorkFileACardAndStandardInputGiveTheAppsPicture) {
    RenderSandbox box;
    box.Write("work.json", WorkCard::RecordText(box.record));
    std::string err;
    ASSERT_EQ(box.Run({box.Path("work.json"), "-o", box.Path("a.png"), "--size", "540", "--mirror",
                       "--filter", "2", "--strength", "3"},
                      err),
              0)
        << err;
    EXPECT_EQ(err, "");
    const auto card = box.Read("a.png");
    WorkCard::Contents read;
    std::string error;
    ASSERT_TRUE(WorkCard::Read(card.data(), card.size(), read, &error)) << error;
    // Records are compared as text, which shows that the card carries the same work after the trip
    // through file, drawing and PNG.
    EXPECT_EQ(WorkCard::RecordText(read.record), WorkCard::RecordText(box.record));
    const auto pixels = DecodePng(card.data(), card.size());
    ASSERT_TRUE(pixels);
    // What the save window exports for the same options.
    WorkPictureOptions options;
    // These repeat the command line above by hand, so a change to one needs the same change in the
    // other.
    options.size = 540;
    options.mirror = true;
    options.filter = 2;
    options.strength = 3;
    const auto app = WorkPicture().Render(box.record, options);
    ASSERT_TRUE(app);
    EXPECT_EQ(pixels->Pixels(), app->Pixels());

    // The card itself, and the work's JSON on standard input, draw the same.
    ASSERT_EQ(box.Run({box.Path("a.png"), "-o", box.Path("b.png"), "--size", "540", "--mirror", "--filter",
                       "2", "--strength", "3"},
                      err),
              0)
        << err;
    // The card a.png is already mirrored, and mirroring it again would turn it back. Equal pixels
    // therefore show that the command draws the record inside the card, not the card's picture.
    const auto b = box.Read("b.png");
    EXPECT_EQ(DecodePng(b.data(), b.size())->Pixels(), app->Pixels());
    ASSERT_EQ(box.Run({"-", "-o", box.Path("c.png"), "--transparent"}, err, WorkCard::RecordText(box.record)),
              0)
        << err;
    const auto c = box.Read("c.png");
    // Index 3 is the alpha of the first pixel, after its red, green and blue.
    EXPECT_EQ(DecodePng(c.data(), c.size())->Pixels()[3], 0) << "a transparent corner";
    EXPECT_TRUE(WorksData::WorkNumbers().empty()) << "rendering adds no work";
}

TEST(RenderCommandTest, InputThatIsNoWorkFailsWithOneLine) {
    RenderSandbox box;
    box.Write("notes.txt", "just some words");
    // The length is given because the text holds zero bytes: without it the string would end after
    // the 8-byte signature instead of holding 10 bytes.
    box.Write("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    auto card = WorkCard::Encode(*WorkPicture().Render(box.record, {}), box.record);
    card.resize(card.size() / 2);
    box.Write("half.png", std::string(card.begin(), card.end()));
    // The name "." resolves to the sandbox folder itself, which exists but is no file.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"missing.json", "no such file"},
        {"notes.txt", "not a saved work"},
        {"cut.png", "cut short"},
        {"half.png", "cut short"},
        {".", "not a file"},
    };
    for (const auto& [input, reason] : cases) {
        std::string err;
        EXPECT_EQ(box.Run({box.Path(input), "-o", box.Path("out.png")}, err), 1) << input;
        EXPECT_NE(err.find(reason), std::string::npos) << input << ": " << err;
        // The first newline must also be the last character: 20 characters and a newline make a
        // size of 21, with the newline at index 20.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
    // Checked after all five cases, which share this output name: a failed run leaves no file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(box.root / "out.png"));
    std::string err;
    // Well-formed JSON with a number where the record should be. There is no file to name, so the
    // message must speak of standard input.
    EXPECT_EQ(box.Run({"-", "-o", box.Path("out.png")}, err, "{\"AvatarDressData\": 3}"), 1);
    EXPECT_NE(err.find("standard input"), std::string::npos) << err;
}

TEST(RenderCommandTest, ARandomOutfitReplaysFromItsSeed) {
    RenderSandbox box;
    std::string err;
    ASSERT_EQ(box.Run({"--random", "--seed", "11", "-o", box.Path("r1.png"), "--size", "256"}, err), 0)
        << err;
    ASSERT_EQ(box.Run({"--random", "--seed", "11", "-o", box.Path("r2.png"), "--size", "256"}, err), 0)
        << err;
    ASSERT_EQ(box.Run({"--random", "--seed", "12", "-o", box.Path("r3.png"), "--size", "256"}, err), 0)
        << err;
    const auto r1 = box.Read("r1.png"), r2 = box.Read("r2.png"), r3 = box.Read("r3.png");
    // Whole files are compared, so the same seed must repeat the embedded record and the PNG
    // encoding as well as the pixels.
    EXPECT_EQ(r1, r2);
    WorkCard::Contents a, c;
    ASSERT_TRUE(WorkCard::Read(r1.data(), r1.size(), a));
    ASSERT_TRUE(WorkCard::Read(r3.data(), r3.size(), c));
    EXPECT_NE(WorkCard::RecordText(a.record), WorkCard::RecordText(c.record));
    EXPECT_NE((*a.record.BodyDataDic)[BigEquipType::Body], -1) << "the body is never emptied";
}

TEST(RenderCommandTest, ACardDroppedOnTheWindowBecomesTheNextWork) {
    RenderSandbox box;
    const auto card = WorkCard::Encode(*WorkPicture().Render(box.record, {}), box.record);
    box.Write("card.png", std::string(card.begin(), card.end()));
    box.Write("photo.png", "not even a picture");
    int refreshed = 0;
    EventCenter::AddListener(EventType::UpdateWorksAllItem,
                             CallBack<>(&box, "refresh", [&refreshed] { ++refreshed; }));

    EXPECT_EQ(OpenCardFile(box.Path("card.png")), "Added to your works as No. 1.");
    // The same card opened again is a new work with the next number, not a duplicate to be
    // dropped.
    EXPECT_EQ(OpenCardFile(box.Path("card.png")), "Added to your works as No. 2.");
    EXPECT_EQ(refreshed, 2) << "the gallery rebuilds its tiles";
    const std::string refused = OpenCardFile(box.Path("photo.png"));
    EXPECT_NE(refused.find("cannot be opened: not a PNG"), std::string::npos) << refused;
    // The refused file has taken no number, and the count below shows that it sent no refresh.
    EXPECT_EQ(WorksData::WorkNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(refreshed, 2);
}
