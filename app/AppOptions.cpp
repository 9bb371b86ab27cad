/*
 * Turns the command-line words into an AppOptions, and that into the app host's settings.
 * ParseAppOptions reads the arguments from left to right, stops at the first bad one, and checks
 * how options combine only after the last. Parsing stores nothing globally: its result reaches
 * Current only through SetCurrent. HostConfigFor works from the options it is given, not from the
 * stored ones.
 */
#include "app/AppOptions.h"

#include "platform/apphost/AppHost.h"

#include <charconv>

namespace {
// Upper bound for either side in ParseSize; the --size error message prints it too, so the two
// stay in agreement.
constexpr int kMaxSide = 8192;
// Aspects are width divided by height, so the tallest shape is the smallest number: 9/21 is about
// 0.43, 3/4 is 0.75, and a 1080x1920 window at 0.5625 lies between them.
constexpr float kTallestAspect = 9.0f / 21.0f;
constexpr float kWidestAspect = 3.0f / 4.0f;
constexpr Color kBarColor{0xFF, 0xF7, 0xEE, 0xFF};

// Built on the first call, so a read before SetCurrent finds the defaults. Current hands out a
// reference to this one object, so a later SetCurrent also changes what holders of that reference
// see.
AppOptions& Stored() {
    static AppOptions options;
    return options;
}

// Splits at the first x or X and needs a complete number on both sides: "540x960" gives 540 and
// 960, "10x10px" fails on the leftover "px", and "x10" on its empty first half. w may already be
// written when h fails, so the outputs count only on true.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // from_chars skips no spaces and reports overflow in ec; p == e refuses trailing characters,
    // and out > 0 refuses zero and the negative numbers it does parse.
    auto num = [](const char* b, const char* e, int& out) {
        auto [p, ec] = std::from_chars(b, e, out);
        return ec == std::errc() && p == e && out > 0 && out <= kMaxSide;
    };
    const char* s = text.data();
    return num(s, s + x, w) && num(s + x + 1, s + text.size(), h);
}
} // namespace

const AppOptions& AppOptions::Current() {
    return Stored();
}
void AppOptions::SetCurrent(const AppOptions& options) {
    Stored() = options;
}

AppHostConfig HostConfigFor(const AppOptions& options) {
    AppHostConfig config;
    config.headless = options.headless;
    config.width = options.width;
    config.height = options.height;
    // With fillWindow the aspect limits and bar colour keep AppHostConfig's own defaults.
    if (!options.fillWindow) {
        config.minAspect = kTallestAspect;
        config.maxAspect = kWidestAspect;
        config.barColor = kBarColor;
    }
    return config;
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop doesn't read it
        // again as an option. An empty argument counts as missing. The pointer goes into args and
        // is null on failure, with error already set.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--debug-ads") {
            o.debugAds = true;
        } else if (a == "--unlock-all") {
            o.unlockAll = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--red-dot-test") {
            o.redDotTest = true;
        } else if (a == "--pass-age-gate") {
            o.passAgeGate = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--fill-window") {
            o.fillWindow = true;
        } else if (a == "--size") {
            const std::string* v = value("a size WxH");
            if (!v) return std::nullopt;
            if (!ParseSize(*v, o.width, o.height)) {
                error = "--size wants WIDTHxHEIGHT with sides from 1 to " + std::to_string(kMaxSide) +
                        ", not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--script") {
            const std::string* v = value("a script file");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--open") {
            const std::string* v = value("a card (an exported picture)");
            if (!v) return std::nullopt;
            o.openCard = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    // Checked once all arguments are read, so "--window --script f" and "--script f --window" give
    // the same result.
    if (o.window && !o.HasScript()) {
        error = "--window goes with --script (without a script the app opens a window anyway)";
        return std::nullopt;
    }
    if (o.window && o.headless) {
        error = "--window and --headless exclude each other";
        return std::nullopt;
    }
    if (o.HasScript() && !o.window) o.headless = true;
    return o;
}

// One literal kept by hand: an option added to ParseAppOptions does not appear here by itself, nor
// does a changed default or limit.
std::string AppUsage() {
    return "Usage: zandoro [options]\n"
           "       zandoro render INPUT -o OUT.png [--size N] [--transparent] [--filter K]\n"
           "                      [--strength S] [--mirror]\n"
           "       zandoro render --random --seed N -o OUT.png [...]\n"
           "\n"
           "  --help             show this text and exit\n"
           "  --version          print the version and the assets folder in use, then exit\n"
           "  --headless         run without a window, drawing off-screen\n"
           "  --size WxH         window or off-screen size in pixels (default: the 1080x1920\n"
           "                     reference layout, scaled to fit the screen when windowed)\n"
           "  --script FILE      run the app headless, driven by the actions in FILE, then exit\n"
           "                     (non-zero when an expectation fails or a path is not found)\n"
           "  --window           with --script: run the script in a real window (the\n"
           "                     accelerated renderer users get) instead of off-screen\n"
           "  --data-dir DIR     keep the private data (saved works, global data) in DIR\n"
           "  --open CARD        add a character card (an exported picture) to the gallery as\n"
           "                     a new work, then exit\n"
           "  --debug-ads        use the test double instead of the ad service\n"
           "  --unlock-all       unlock every part\n"
           "  --demo             show the platform demo screen instead of the app\n"
           "  --red-dot-test     open the red-dot tree's test panel over the app once it has\n"
           "                     launched (a development aid)\n"
           "  --pass-age-gate    start as if the age gate had been passed (stores it so)\n"
           "  --fill-window      lay the screens out over the whole window whatever its shape\n"
           "                     (by default a window wider than 3:4 or narrower than 9:21 shows\n"
           "                     them at the nearest of those shapes, centred between bars)\n"
           "\n"
           "Script commands, one a line (# starts a comment):\n"
           "  wait SECONDS | frames N | tap PATH | tapxy X Y | drag PATH DX DY [SECONDS]\n"
           "  type TEXT | key Escape|Return|Backspace | shot FILE.png\n"
           "  expect PATH active|inactive|text=TEXT | quit\n"
           "Steps on the app's data (each reports one line on standard output):\n"
           "  save-work | rename-work N|last NAME | unlock-part | set-pref KEY VALUE\n"
           "  report-data [PREFKEY...] | check-data\n"
           "\n"
           "render draws a work without a window into OUT.png, a character card (the picture\n"
           "with the work inside). INPUT is a saved work file, a card, or - for a work's JSON on\n"
           "standard input. --size N: N x N pixels (16 to 4096, default 1080); --transparent: no\n"
           "background; --filter K: filter 0 to 7 (0 none) at slider value S (0 to 5, default 1);\n"
           "--mirror: flipped; --random --seed N: a random outfit from free parts. Exit status 0,\n"
           "or 1 with one line on standard error (2 for a bad command line).\n";
}

// The line already ends in a newline. The std::string in front makes the + signs join text, which
// two plain literals could not do.
std::string AppVersionLine() {
    return std::string("zandoro ") + ZD_VERSION + "\n";
}
