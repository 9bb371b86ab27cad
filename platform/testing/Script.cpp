/*
 * Reads a line-based test script and plays it against a TestHost. RunScriptFile loads the text,
 * ParseScript turns it into ScriptCommands, and ScriptRunner carries them out in order until one
 * fails or a quit is reached. The whole script is parsed before the first command runs, so a
 * syntax error on the last line means nothing is played. Custom verbs live in one shared table
 * that the parser and the runner both consult, so they must be registered before parsing. The
 * result is 0 for success, 1 for a failed command and 2 for a script that cannot be read or
 * parsed.
 */
#include "platform/testing/Script.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestHost.h"
#include "platform/ui/InputField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace {

// Carriage returns count as blanks, so files with Windows line endings parse the same way.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A comment starts at a '#' at the start of the line or after whitespace, so "a#b" stays a name.
std::string_view StripComment(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

// Splits on runs of spaces and tabs without producing empty words. The results are views into s,
// which ParseScript relies on to cut out paths that span several words.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t')
            ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The transparent std::less<> lets the parser look up a string_view without building a string. The
// table has no lock.
std::map<std::string, ScriptStep, std::less<>>& Steps() {
    static std::map<std::string, ScriptStep, std::less<>> steps;
    return steps;
}

// The longest wait or drag a script may ask for: 600,000 frames at 60 a second, the order of the
// frames command's own limit, so a typo cannot hang the run.
constexpr double kMaxSeconds = 10000;

bool Number(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word has to be a number, so "5s" is refused, and so are "inf" and "nan", which
    // from_chars would take. On failure out may already have been changed.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The text after the first `n` words (the path of "tap a b/c", the text of "type ...").
std::string_view After(std::string_view s, std::string_view word) {
    // The word must occur in s. ParseScript passes a trimmed line and its first word, so the match
    // is at position 0. Spacing inside the remainder is kept.
    std::size_t at = s.find(word);
    return Trim(s.substr(at + word.size()));
}

// Names are case-sensitive, and Enter and Return give the same key. An unknown name leaves key
// unchanged.
bool KnownKey(std::string_view name, Key& key) {
    static const std::pair<const char*, Key> keys[] = {
        {"Escape", Key::Escape}, {"Back", Key::Back},           {"Return", Key::Return},
        {"Enter", Key::Return},  {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
        {"Tab", Key::Tab},       {"Left", Key::Left},           {"Right", Key::Right},
        {"Up", Key::Up},         {"Down", Key::Down},           {"Home", Key::Home},
        {"End", Key::End},
    };
    for (const auto& [n, k] : keys)
        if (name == n) {
            key = k;
            return true;
        }
    return false;
}

// A user can only touch what is on the screen: an object whose centre lies outside it (scrolled or slid
// out of view, or laid out for another screen shape) cannot be tapped or dragged. Missing and inactive
// objects count as reachable here; the host reports those itself.
bool Reachable(TestHost& host, const std::string& path) {
    GameObject* go = host.Find(path);
    if (!go || !go->activeInHierarchy()) return true;
    Vector2 p = host.CenterOf(*go), size = host.host().ScreenSize();
    // The edges count as on the screen: at a width of 1920, a centre at x 1920 can be tapped and
    // one at 1921 cannot.
    return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}
} // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(std::string_view text, ScriptError& error) {
    // The commands own copies of their strings, because the text may be a temporary, as it is in
    // RunScriptFile. Empty text gives an empty list, which is a valid script.
    std::vector<ScriptCommand> out;
    int lineNo = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first line.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines are counted too, so reported numbers match those in an editor.
        ++lineNo;
        // Comments go first so that the blanks before the '#' are trimmed as well. This applies to
        // every verb: "type hi #1" types "hi".
        std::string_view line = Trim(StripComment(raw));
        if (line.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto words = Words(line);
        std::string_view verb = words[0];
        std::string_view rest = After(line, verb);
        ScriptCommand c;
        c.line = lineNo;
        // Records the first error and ends the parse; the commands collected so far are dropped.
        auto fail = [&](std::string message) {
            error = {lineNo, std::move(message)};
            return std::nullopt;
        };
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (words.size() != 2 || !Number(words[1], c.a) || c.a < 0 || c.a > kMaxSeconds)
                return fail("wait wants one number of seconds, from 0 to 10000");
        } else if (verb == "frames") {
            c.kind = ScriptCommand::Kind::Frames;
            // The whole-number test and the upper limit also make the later cast to int exact.
            if (words.size() != 2 || !Number(words[1], c.a) || c.a < 0 || c.a != std::floor(c.a) || c.a > 1e6)
                return fail("frames wants a whole number of frames");
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            // The path is the rest of the line, so it may hold spaces: "tap Main Menu/Play" looks
            // for "Main Menu/Play".
            c.path = rest;
            if (c.path.empty()) return fail("tap wants an object path");
        } else if (verb == "tapxy") {
            c.kind = ScriptCommand::Kind::TapXY;
            if (words.size() != 3 || !Number(words[1], c.a) || !Number(words[2], c.b))
                return fail("tapxy wants two numbers: X Y in reference-layout units");
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            // The numbers are at the end, so a path may hold spaces: PATH DX DY [SECONDS].
            std::size_t n = words.size();
            double x, y, z;
            // Three trailing numbers are tried before two, and n still has to leave the verb and
            // one path word. "drag My List 0 -200 0.5" gives the path "My List" and half a second.
            // A path that ends in a number needs the seconds spelled out: "drag Slot 2 10 5" drags
            // "Slot" for 5 seconds, while "drag Slot 2 10 5 1" drags "Slot 2".
            if (n >= 5 && Number(words[n - 3], x) && Number(words[n - 2], y) && Number(words[n - 1], z)) {
                c.a = x, c.b = y, c.seconds = z;
                n -= 3;
            } else if (n >= 4 && Number(words[n - 2], x) && Number(words[n - 1], y)) {
                c.a = x, c.b = y;
                n -= 2;
            } else {
                return fail("drag wants PATH DX DY [SECONDS]");
            }
            if (c.seconds < 0 || c.seconds > kMaxSeconds)
                return fail("drag wants a duration from 0 to 10000 seconds");
            std::string_view first = words[1], last = words[n - 1];
            // Both words are views into the same line, so the span from the first to the end of
            // the last keeps the spacing between them exactly.
            c.path = std::string(first.data(), last.data() + last.size() - first.data());
        } else if (verb == "type") {
            c.kind = ScriptCommand::Kind::Type;
            c.text = rest;
            if (c.text.empty()) return fail("type wants some text");
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            // Used only to check the name. The command stores the name, and Execute turns it into
            // a key again.
            Key k;
            if (words.size() != 2 || !KnownKey(words[1], k))
                return fail("key wants one of Escape, Return, Backspace, Back, Delete, Tab, Left, Right, Up, "
                            "Down, Home, End");
            c.text = words[1];
        } else if (verb == "shot") {
            c.kind = ScriptCommand::Kind::Shot;
            c.path = rest;
            // Five characters means at least one before the extension. The comparison is
            // case-sensitive.
            if (c.path.size() < 5 || c.path.substr(c.path.size() - 4) != ".png")
                return fail("shot wants a file name ending in .png");
        } else if (verb == "expect") {
            c.kind = ScriptCommand::Kind::Expect;
            std::size_t t = rest.find(" text=");
            if (rest.rfind("text=", 0) == 0) return fail("expect wants PATH before text=");
            if (t != std::string_view::npos) {
                c.check = ScriptCommand::Check::Text;
                c.path = Trim(rest.substr(0, t));
                // Skips the six characters of " text=". What follows is taken as it stands, so a
                // leading space is part of the expected text, and nothing after the sign expects
                // an empty text.
                c.text = rest.substr(t + 6);
            } else if (words.size() >= 3 && (words.back() == "active" || words.back() == "inactive")) {
                c.check =
                    words.back() == "active" ? ScriptCommand::Check::Active : ScriptCommand::Check::Inactive;
                // The last word is the state, so the path ends at the one before it: "expect My
                // Panel active" checks "My Panel".
                std::string_view first = words[1], last = words[words.size() - 2];
                c.path = std::string(first.data(), last.data() + last.size() - first.data());
            } else {
                return fail("expect wants PATH active, PATH inactive or PATH text=TEXT");
            }
        } else if (verb == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
            if (words.size() != 1) return fail("quit takes nothing after it");
        } else if (auto step = Steps().find(verb); step != Steps().end()) {
            c.kind = ScriptCommand::Kind::Step;
            c.words.assign(words.begin(), words.end());
            // The verb is not counted against the step's limits.
            const std::size_t n = words.size() - 1;
            if (n < step->second.minWords || n > step->second.maxWords)
                return fail("usage: " + step->second.usage);
        } else {
            return fail("unknown command \"" + std::string(verb) + "\"");
        }
        out.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return out;
}

ScriptRunner::ScriptRunner(TestHost& host, std::ostream& out, std::string scriptName)
    : host_(host), out_(out), name_(std::move(scriptName)) {}

// Always returns false, so that a failing command can report and stop in a single return
// statement.
bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
    out_ << name_ << ":" << c.line << ": " << message << "\n";
    return false;
}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const auto& c : commands) {
        // Quit ends the run as a success, and the commands after it are not carried out.
        if (c.kind == ScriptCommand::Kind::Quit) return 0;
        if (!Execute(c)) return 1;
    }
    return 0;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    std::string error;
    switch (c.kind) {
    case K::Wait:
        host_.Wait(c.a);
        return true;
    case K::Frames:
        host_.Frames(static_cast<int>(c.a));
        return true;
    case K::Tap:
        if (!Reachable(host_, c.path)) return Fail(c, "tap " + c.path + ": the object is off the screen");
        if (!host_.Tap(c.path, &error)) return Fail(c, "tap " + c.path + ": " + error);
        return true;
    case K::TapXY: {
        Vector2 p = host_.ReferenceToScreen({static_cast<float>(c.a), static_cast<float>(c.b)});
        Vector2 size = host_.host().ScreenSize();
        // The negated form also refuses a NaN coordinate, for which each comparison is false. This
        // is checked here and not in the parser because it depends on the host's screen size.
        if (!(p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y))
            return Fail(c, "tapxy: the point is off the screen");
        host_.TapAt(p);
        return true;
    }
    case K::Drag:
        if (!Reachable(host_, c.path)) return Fail(c, "drag " + c.path + ": the object is off the screen");
        if (!host_.Drag(c.path, {static_cast<float>(c.a), static_cast<float>(c.b)}, c.seconds, &error))
            return Fail(c, "drag " + c.path + ": " + error);
        return true;
    case K::Type:
        // Typed text only ever reaches a focused field; without one it would vanish unnoticed.
        if (!InputField::Focused()) return Fail(c, "type: no input field has the focus");
        host_.Type(c.text);
        return true;
    case K::Key: {
        Key k = Key::Unknown;
        KnownKey(c.text, k);
        host_.Press(k);
        return true;
    }
    case K::Shot:
        if (!host_.Screenshot(c.path))
            return Fail(c, "shot " + c.path + ": the screenshot could not be written");
        return true;
    case K::Expect: {
        GameObject* go = host_.Find(c.path);
        // A missing object fails in all three forms, so "inactive" cannot be satisfied by an
        // object that does not exist.
        if (!go) return Fail(c, "expect " + c.path + ": no object at this path");
        if (c.check == ScriptCommand::Check::Text) {
            auto shown = host_.TextOf(c.path);
            if (!shown) return Fail(c, "expect " + c.path + ": the object shows no text");
            if (*shown != c.text)
                return Fail(c, "expect " + c.path + ": text is \"" + *shown + "\", not \"" + c.text + "\"");
            return true;
        }
        bool active = host_.IsActive(c.path);
        bool want = c.check == ScriptCommand::Check::Active;
        if (active != want)
            return Fail(c, "expect " + c.path + ": the object is " + (active ? "active" : "inactive"));
        return true;
    }
    case K::Quit:
        return true;
    case K::Step: {
        // The command holds just the words, so the step is looked up again. Its function gets the
        // words after the verb and reports success with an empty string.
        auto step = Steps().find(c.words.front());
        if (step == Steps().end()) return Fail(c, c.words.front() + ": no such step");
        std::string problem =
            step->second.run(host_, std::vector<std::string>(c.words.begin() + 1, c.words.end()));
        if (!problem.empty()) return Fail(c, c.words.front() + ": " + problem);
        return true;
    }
    }
    return true;
}

void RegisterScriptStep(const std::string& verb, ScriptStep step) {
    // Must list the same verbs as the chain in ParseScript, which tests its own verbs before the
    // table. A step under one of these names is ignored without a message; registering another
    // verb again replaces its step.
    static const char* const builtIn[] = {"wait", "frames", "tap",  "tapxy",  "drag",
                                          "type", "key",    "shot", "expect", "quit"};
    if (std::find(std::begin(builtIn), std::end(builtIn), verb) != std::end(builtIn)) return;
    Steps()[verb] = std::move(step);
}

std::vector<std::string> ScriptStepUsages() {
    std::vector<std::string> out;
    // The map is ordered, so the usages come out sorted by verb. Built-in commands are not
    // included.
    for (const auto& [verb, step] : Steps())
        out.push_back(step.usage);
    return out;
}

int RunScriptFile(TestHost& host, const std::filesystem::path& file, std::ostream& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out << file.string() << ": cannot read the script\n";
        return 2;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    ScriptError error;
    auto commands = ParseScript(buffer.str(), error);
    if (!commands) {
        out << file.string() << ":" << error.line << ": " << error.message << "\n";
        return 2;
    }
    ScriptRunner runner(host, out, file.string());
    return runner.Run(*commands);
}
