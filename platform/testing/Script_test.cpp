/*
 * Tests the script language in two stages: ParseScript turning text into commands that carry line
 * numbers, and ScriptRunner playing those commands against a small live scene. The parse tests
 * need no host. The run tests build a Fixture, whose Run joins both stages and hands back the exit
 * code and the printed failures. The last tests cover the point conversions of TestHost, drags
 * reaching a component, and steps registered by the app.
 */
#include "platform/core/TempFolder.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/PointerHandlers.h"
#include "platform/scene/Scene.h"
#include "platform/testing/Script.h"
#include "platform/testing/TestHost.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

// One script with every built-in verb. The commands are then checked by index, so a line added in
// the middle shifts every index after it.
TEST(ScriptParse, CommandsAndTheirArguments) {
    ScriptError err;
    auto cmds = ParseScript("# a demo\n"
                            "wait 0.5   # half a second\n"
                            "frames 3\n"
                            "tap Canvas/Main Menu/ok#1\n"
                            "tapxy 540 960\n"
                            "drag Canvas/list 0 -300\n"
                            "drag Canvas/list 10 20 0.5\n"
                            "type 你好 world\n"
                            "key Escape\n"
                            "shot out/a.png\n"
                            "expect Canvas/title text=Hello there\n"
                            "expect Canvas/Main Menu inactive\n"
                            "\n"
                            "quit\n",
                            err);
    // An assertion rather than an expectation, since the lines below dereference the optional.
    ASSERT_TRUE(cmds) << err.line << ": " << err.message;
    // Fourteen lines less the comment line and the blank one, neither of which yields a command.
    ASSERT_EQ(cmds->size(), 12u);
    using K = ScriptCommand::Kind;
    const auto& c = *cmds;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ(c[0].a, 0.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].a, 3);
    EXPECT_EQ(c[2].path, "Canvas/Main Menu/ok#1"); // '#' inside a word is not a comment
    EXPECT_EQ(c[3].kind, K::TapXY);
    EXPECT_EQ(c[3].b, 960);
    EXPECT_EQ(c[4].path, "Canvas/list");
    EXPECT_EQ(c[4].b, -300);
    // The first drag gives no duration and keeps the default from ScriptCommand; the second
    // overrides it with 0.5.
    EXPECT_DOUBLE_EQ(c[4].seconds, 0.2);
    EXPECT_DOUBLE_EQ(c[5].seconds, 0.5);
    EXPECT_EQ(c[6].text, "你好 world");
    EXPECT_EQ(c[7].text, "Escape");
    EXPECT_EQ(c[8].path, "out/a.png");
    EXPECT_EQ(c[9].check, ScriptCommand::Check::Text);
    EXPECT_EQ(c[9].path, "Canvas/title");
    // The expected text runs to the end of the line, so the space in it survives.
    EXPECT_EQ(c[9].text, "Hello there");
    EXPECT_EQ(c[10].check, ScriptCommand::Check::Inactive);
    // A path may hold spaces. The last word is the check, and what stands between the verb and
    // that word is the path.
    EXPECT_EQ(c[10].path, "Canvas/Main Menu");
    EXPECT_EQ(c[11].kind, K::Quit);
}

// A byte order mark left in place would become part of the first verb, and a carriage return part
// of the expected text, giving "Hi\r".
TEST(ScriptParse, ByteOrderMarkAndWindowsLineEndingsAreAccepted) {
    ScriptError err;
    // The mark is a literal of its own because a hex escape takes as many hex digits as follow,
    // and the f of "frames" is one.
    auto cmds = ParseScript("\xEF\xBB\xBF"
                            "frames 2\r\n"
                            "expect Canvas/title text=Hi\r\n",
                            err);
    ASSERT_TRUE(cmds) << err.line << ": " << err.message;
    ASSERT_EQ(cmds->size(), 2u);
    EXPECT_EQ((*cmds)[0].a, 2);
    EXPECT_EQ((*cmds)[1].text, "Hi");
    EXPECT_EQ((*cmds)[1].line, 2);
}

// Each script must be refused with the right line number and a message containing the given words.
// Matching only a part leaves the rest of the wording free to change.
TEST(ScriptParse, BadLinesNameTheLine) {
    struct Case {
        const char* script;
        int line;
        const char* words; // part of the message
    } cases[] = {
        {"wait\n", 1, "wait"},
        {"wait -1\n", 1, "wait"},
        {"wait abc\n", 1, "wait"},
        {"wait 1e30\n", 1, "wait"}, // would run no frame at all, or forever
        {"drag a 1 2 1e30\n", 1, "drag"},
        {"frames 1.5\n", 1, "frames"},
        {"\n\ntap\n", 3, "tap"},
        {"tapxy 1\n", 1, "tapxy"},
        {"drag a 1\n", 1, "drag"},
        {"key Space\n", 1, "key"},
        {"shot picture.jpg\n", 1, ".png"},
        {"expect a maybe\n", 1, "expect"},
        {"expect text=x\n", 1, "expect"},
        {"quit now\n", 1, "quit"},
        {"wait 1\njump a\n", 2, "unknown command"},
    };
    // The script is printed with each check, since all cases share the same source lines.
    for (const auto& c : cases) {
        ScriptError err;
        EXPECT_FALSE(ParseScript(c.script, err)) << c.script;
        EXPECT_EQ(err.line, c.line) << c.script;
        EXPECT_NE(err.message.find(c.words), std::string::npos) << c.script << " -> " << err.message;
    }
}

namespace {
// A canvas with a button that hides a panel, and an input field.
struct Fixture {
    // Half the 1080 x 1920 reference size, so one reference unit is half a pixel. Frames of 0.1 s
    // keep the frame counts in the tests small.
    TestHost t{540, 960, 0.1};
    int clicks = 0;
    // The listeners capture this, so a Fixture has to stay where it was built and must not be
    // copied or moved.
    Fixture() {
        GameObject* root = t.scene().CreateRoot("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        GameObject* panel = root->CreateChild("panel");
        panel->transform().sizeDelta = {600, 400};
        panel->transform().anchoredPosition = {0, 400};
        panel->AddComponent<Image>();
        GameObject* btn = root->CreateChild("hide");
        btn->transform().sizeDelta = {300, 150};
        btn->AddComponent<Image>();
        auto* b = btn->AddComponent<Button>();
        b->onClick.AddListener([this, panel] {
            ++clicks;
            panel->SetActive(false);
        });
        // The button itself has no Text; expecting "Hide" on Canvas/hide therefore depends on the
        // lookup reaching into children.
        GameObject* label = btn->CreateChild("label");
        label->AddComponent<Text>()->text = "Hide";
        // Below the bottom edge: scrolled or slid out of view, not something a user can touch.
        GameObject* below = root->CreateChild("below");
        // The reference layout reaches 960 units below its centre, while the top edge of this
        // button is at -1200 + 75 = -1125.
        below->transform().sizeDelta = {300, 150};
        below->transform().anchoredPosition = {0, -1200};
        below->AddComponent<Image>();
        // Counts into the same counter as the visible button, so a click that wrongly got through
        // would show in the tests.
        below->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        GameObject* field = root->CreateChild("name");
        field->transform().sizeDelta = {600, 120};
        field->transform().anchoredPosition = {0, -400};
        field->AddComponent<Image>();
        GameObject* textGo = field->CreateChild("Text");
        auto* text = textGo->AddComponent<Text>();
        auto* input = field->AddComponent<InputField>();
        input->textComponent = text;
        // This frame puts 0.1 s on the clock before a test starts, which the clock check further
        // down includes.
        t.Frame();
    }
    // Parses and runs a script. A parse failure returns -1, distinct from the runner's own 0 and
    // 1, and leaves out untouched.
    int Run(const std::string& script, std::string& out) {
        ScriptError err;
        auto cmds = ParseScript(script, err);
        EXPECT_TRUE(cmds) << err.message;
        if (!cmds) return -1;
        std::ostringstream s;
        ScriptRunner r(t, s, "demo.script");
        int code = r.Run(*cmds);
        out = s.str();
        return code;
    }
};
} // namespace

// A whole session in one script. Backspace must remove 李 as one character although it takes three
// bytes in UTF-8, and the expectation after quit would fail if it were ever reached. The shots
// folder is not created here, so the shot has to make it.
TEST(ScriptRun, TapsTypesAndChecksLikeAUser) {
    Fixture f;
    std::string out;
    const TempFolder folder("zd-script");
    const auto shot = folder / "shots" / "s.png";
    EXPECT_EQ(f.Run("expect Canvas/panel active\n"
                    "expect Canvas/hide text=Hide\n"
                    "tap Canvas/hide\n"
                    "expect Canvas/panel inactive\n"
                    "tap Canvas/name\n"
                    "type Ada李\n"
                    "key Backspace\n"
                    "expect Canvas/name text=Ada\n"
                    "wait 1\n"
                    "shot " +
                        shot.string() +
                        "\n"
                        "quit\n"
                        "expect Canvas/nothing active\n",
                    out),
              0)
        << out;
    // Only the tap on the button counts; the tap on the input field must not reach it.
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The output is compared whole, so a second failure line or any other printing breaks the case. In
// the first script the tap after the failed expectation would raise clicks to 1 if the run went
// on.
TEST(ScriptRun, FailuresPrintTheLineAndStop) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"frames 1\nexpect Canvas/panel inactive\ntap Canvas/hide\n",
         "demo.script:2: expect Canvas/panel: the object is active"},
        {"tap Canvas/missing\n", "demo.script:1: tap Canvas/missing: no object at this path"},
        {"expect Canvas/missing active\n", "demo.script:1: expect Canvas/missing: no object at this path"},
        {"expect Canvas/hide text=Show\n",
         "demo.script:1: expect Canvas/hide: text is \"Hide\", not \"Show\""},
        {"drag Canvas/nope 1 2\n", "demo.script:1: drag Canvas/nope: no object at this path"},
        {"type Ada\n", "demo.script:1: type: no input field has the focus"},
        {"tapxy 540 2100\n", "demo.script:1: tapxy: the point is off the screen"},
        {"tap Canvas/below\n", "demo.script:1: tap Canvas/below: the object is off the screen"},
        {"drag Canvas/below 0 -500\n", "demo.script:1: drag Canvas/below: the object is off the screen"},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case, so that no case sees the focus or the hidden panel left by
        // another.
        Fixture f;
        std::string out;
        EXPECT_EQ(f.Run(c.script, out), 1) << c.script;
        EXPECT_EQ(out, std::string(c.message) + "\n");
        EXPECT_EQ(f.clicks, 0) << "the run stops at the failure";
    }
}

// Code 2 sets a script that never started apart from code 1, a command that failed while running.
TEST(ScriptRun, UnreadableOrBadFileIsAnError) {
    Fixture f;
    std::ostringstream out;
    EXPECT_EQ(RunScriptFile(f.t, "/nonexistent/x.script", out), 2);
    const TempFolder folder("zd-script");
    const auto file = folder / "bad.script";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // script is read.
    std::ofstream(file) << "wait 1\nfly away\n";
    EXPECT_EQ(RunScriptFile(f.t, file, out), 2);
    // A search rather than a comparison, because out also holds what the unreadable file printed.
    EXPECT_NE(out.str().find(":2: unknown command \"fly\""), std::string::npos) << out.str();
}

TEST(TestHostPoints, ReferencePointsFollowTheCanvasScale) {
    Fixture f; // 540 x 960: half the reference size
    EXPECT_EQ(f.t.ReferenceToScreen({0, 0}), (Vector2{0, 960}));
    EXPECT_EQ(f.t.ReferenceToScreen({1080, 1920}), (Vector2{540, 0}));
    // A distance is scaled and its y flipped, but unlike a point it is not shifted by the screen
    // height.
    EXPECT_EQ(f.t.ReferenceDeltaToScreen({100, 50}), (Vector2{50, -25}));
    // The button sits at the centre of the screen: a tap at the reference centre clicks it.
    std::string out;
    EXPECT_EQ(f.Run("tapxy 540 960\n", out), 0);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.t.Tap(*f.t.Find("Canvas/hide")));
    EXPECT_EQ(f.clicks, 2);
    // A refused tap returns before pressing and runs no frame; the time checked below relies on
    // that.
    EXPECT_FALSE(f.t.Tap(*f.t.Find("Canvas/panel"))); // hidden by the first click
    f.t.Wait(0.3);
    EXPECT_NEAR(f.t.clock().time(), 0.8, 1e-5); // set-up, two taps of two frames, three of 0.1 s
}

TEST(ScriptRun, KeysReachTheAppAndDragsMoveThings) {
    Fixture f;
    int backs = 0;
    f.t.host().events().onBack.AddListener([&] { ++backs; });
    // A knob that follows drags.
    struct Knob : Behaviour, IBeginDragHandler, IDragHandler {
        ZD_COMPONENT_CLONE(Knob)
        Vector2 moved;
        void OnBeginDrag(PointerEventData&) override {}
        // Sums the reported movement, which the checks compare with the length of the whole drag.
        void OnDrag(PointerEventData& e) override { moved += e.delta; }
    };
    GameObject* knobGo = f.t.Find("Canvas")->CreateChild("knob");
    knobGo->transform().sizeDelta = {100, 100};
    // At x 300 the knob spans 250 to 350, clear of the button, whose right edge is at 150.
    knobGo->transform().anchoredPosition = {300, 0};
    knobGo->AddComponent<Image>();
    auto* knob = knobGo->AddComponent<Knob>();
    std::string out;
    EXPECT_EQ(f.Run("key Escape\ndrag Canvas/knob 200 -100 0.3\n", out), 0) << out;
    EXPECT_EQ(backs, 1);
    // 200 x 100 reference units are 100 x 50 screen points at half size, y up on screen; the part
    // before the drag threshold is not reported as drag movement.
    EXPECT_NEAR(knob->moved.x / knob->moved.y, 2.0f, 0.05f);
    // The full drag would be 50 points up. The range allows for the part lost to the threshold but
    // still demands more than half.
    EXPECT_GT(knob->moved.y, 25.0f);
    EXPECT_LE(knob->moved.y, 50.0f);
}

TEST(ScriptSteps, ARegisteredStepIsParsedCheckedAndRun) {
    // The step records into this by reference, so it has to outlive every run of the step.
    std::vector<std::vector<std::string>> calls;
    RegisterScriptStep("note", {.minWords = 1,
                                .maxWords = 2,
                                .usage = "note WORD [WORD]",
                                .run = [&](TestHost&, const std::vector<std::string>& words) -> std::string {
                                    calls.push_back(words);
                                    return words[0] == "bad" ? "it went wrong" : "";
                                }});
    // An attempt to take over a built-in verb. Had it worked, the wait below would fail, since
    // this step accepts no words and returns an error text.
    RegisterScriptStep("wait",
                       {.run = [](TestHost&, const std::vector<std::string>&) { return std::string("x"); }});
    Fixture f;
    std::string out;
    EXPECT_EQ(f.Run("note a\nnote b c\nwait 0.1\n", out), 0) << out;
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}})) << "built-in verbs stay";

    ScriptError error;
    // Too few words are caught while parsing, so the step is never called; three words, one above
    // the maximum, are refused as well.
    EXPECT_FALSE(ParseScript("frames 1\nnote\n", error));
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.message, "usage: note WORD [WORD]");
    EXPECT_FALSE(ParseScript("note a b c\n", error));

    // Emptied so that the count below covers only the next run.
    calls.clear();
    EXPECT_EQ(f.Run("note bad\nnote never\n", out), 1);
    EXPECT_EQ(out, "demo.script:1: note: it went wrong\n");
    EXPECT_EQ(calls.size(), 1u) << "the run stops at the failing step";
    // Searched for, not compared whole, since the list holds the usage of every registered verb.
    const auto usages = ScriptStepUsages();
    EXPECT_NE(std::find(usages.begin(), usages.end(), "note WORD [WORD]"), usages.end());
}
