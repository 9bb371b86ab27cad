#pragma once
// The script language of `zandoro --script FILE`: one command a line, '#' starts a comment (a whole
// line, or after whitespace), blank lines are skipped.
//   wait SECONDS               advance the clock by SECONDS, running frames
//   frames N                   run N frames
//   tap PATH                   tap the centre of the object at PATH (from the scene root, "a/b/c")
//   tapxy X Y                  tap a point in reference-layout units, origin top-left
//   drag PATH DX DY [SECONDS]  press on PATH, move by DX, DY (reference units, y down), release
//   type TEXT                  type TEXT (the rest of the line) into the focused input
//   key NAME                   press a key: Escape, Return, Backspace (also Back, Delete, Tab, Left,
//                              Right, Up, Down, Home, End)
//   shot FILE.png              save a screenshot
//   expect PATH active|inactive|text=TEXT
//   quit                       stop here
// TEXT and PATH are taken without the blanks around them; a '#' after a blank starts a comment even
// there. The whole script is parsed before anything runs, so a typo is reported without side effects.
//
// The app adds steps of its own (saving a work, writing a preference, checking its data folder) with
// RegisterScriptStep before a script is parsed; a registered verb takes the words after it.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TestHost;

struct ScriptCommand {
    enum class Kind { Wait, Frames, Tap, TapXY, Drag, Type, Key, Shot, Expect, Quit, Step };
    enum class Check { Active, Inactive, Text };

    Kind kind = Kind::Quit;
    int line = 0;
    std::string path;     // tap, drag, expect; the file for shot
    std::string text;     // type; the expected text; the key name
    double a = 0, b = 0;  // wait seconds / frames; tapxy x, y; drag dx, dy
    double seconds = 0.2; // drag duration
    Check check = Check::Active;
    std::vector<std::string> words; // a registered step: its verb, then the words after it
};

// A step the app adds to the language. `run` gets the host and the words after the verb; it returns an
// empty text when the step passed, else what went wrong (printed with the line like any failure).
struct ScriptStep {
    std::size_t minWords = 0;
    std::size_t maxWords = 0;
    std::string usage; // "VERB ARGS": shown when the words do not fit
    std::function<std::string(TestHost&, const std::vector<std::string>&)> run;
};
// Adds or replaces the step called `verb` (the built-in commands cannot be replaced).
void RegisterScriptStep(const std::string& verb, ScriptStep step);
// The registered verbs with their usage lines, sorted by verb.
std::vector<std::string> ScriptStepUsages();

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses a script; on the first bad line returns nullopt and fills `error`.
std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, ScriptError& error);

// Runs parsed commands on a test host. Failures (an expectation not met, a path not found, a shot not
// written) are written to `out` as "NAME:LINE: message" and stop the run.
class ScriptRunner {
public:
    ScriptRunner(TestHost& host, std::ostream& out, std::string scriptName = "script");
    // 0 when every command passed (or quit was reached), 1 on the first failure.
    int Run(const std::vector<ScriptCommand>& commands);

private:
    bool Execute(const ScriptCommand& c);
    bool Fail(const ScriptCommand& c, const std::string& message);

    TestHost& host_;
    std::ostream& out_;
    std::string name_;
};

// Reads, parses and runs a script file; parse and read errors count as failures (exit code 2).
int RunScriptFile(TestHost& host, const std::filesystem::path& file, std::ostream& out);
