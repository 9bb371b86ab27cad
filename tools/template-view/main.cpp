// template-view: renders a UI template to a PNG, headless.
//   template-view Prefabs/X out.png [--size WxH] [--assets DIR] [--match M] [--background RRGGBBAA]
// The template is a resource path under <assets>/Resources, or a .json file path. It is placed in a
// canvas scaled from the 1080 x 1920 reference layout (unless its root is a canvas itself). The app
// modules register their components first, as the app's boot does, so templates naming them render.
#include "app/TemplateTool.h"
#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Returns 2 so that a bad command line can end with `return Usage()`; the help option drops that
// value and exits with 0.
int Usage() {
    std::fprintf(
        stderr,
        "usage: template-view TEMPLATE OUT.png [--size WxH] [--assets DIR] [--match 0..1]\n"
        "                     [--background RRGGBBAA]\n"
        "  TEMPLATE  a resource path (Prefabs/DressPanel) or a .json file\n"
        "  --size    screen size in pixels (default 1080x1920)\n"
        "  --assets  assets root with Resources/, item/ and thumb/ (default $ZD_ASSETS_DIR or the build's)\n"
        "  --match   the canvas scaler's width/height match (default 0: match width)\n");
    return 2;
}

// Accepts exactly two decimal numbers around the first 'x' and writes w and h only once both have
// passed, so a refused size leaves the caller's values alone. For "1080x1920" the first strtol
// must stop on the 'x' and the second at the end of the string.
bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long lw = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    const long lh = std::strtol(s.c_str() + x + 1, &end, 10);
    // A missing number parses as 0 and is refused here ("x1920", "1080x"), as are trailing
    // characters and sides above 8192; that bound also catches values strtol clamps on overflow,
    // before the narrowing to int.
    if (*end || lw <= 0 || lh <= 0 || lw > 8192 || lh > 8192) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// Reads two hex digits per channel: "FFF7EE" becomes 255, 247, 238 with alpha 255, while
// "FFF7EE80" sets alpha to 128. The colour is assigned only after every pair has parsed.
bool ParseColor(const std::string& s, Color& c) {
    if (s.size() != 8 && s.size() != 6) return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < s.size(); i += 2) {
        char* end = nullptr;
        const std::string byte = s.substr(i, 2);
        v[i / 2] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
        // strtoul stops at the first character that is not a hex digit, so a pair such as "G0"
        // leaves `end` short of the terminator.
        if (*end) return false;
    }
    c = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
         static_cast<std::uint8_t>(v[3])};
    return true;
}
} // namespace

int main(int argc, char** argv) {
    std::string templ, out, assets;
    int width = 1080, height = 1920;
    float match = 0;
    Color background{0xFF, 0xF7, 0xEE, 0xFF};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option or a path. Yields null when the option comes last; a value
        // that begins with '-' is still taken.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") return Usage(), 0;
        if (arg == "--size") {
            const char* v = value();
            // The comma prints the specific message first, then returns Usage()'s 2.
            if (!v || !ParseSize(v, width, height)) return std::fprintf(stderr, "bad --size\n"), Usage();
        } else if (arg == "--assets") {
            const char* v = value();
            if (!v) return Usage();
            assets = v;
        } else if (arg == "--match") {
            const char* v = value();
            char* end = nullptr;
            if (v) match = std::strtof(v, &end);
            // `end == v` catches an empty or non-numeric value and `*end` trailing text. The range
            // is written as a negated test so that "nan", which strtof accepts, is refused too:
            // both of its comparisons are false.
            if (!v || end == v || *end || !(match >= 0 && match <= 1))
                return std::fprintf(stderr, "bad --match (a number from 0 to 1)\n"), Usage();
        } else if (arg == "--background") {
            const char* v = value();
            if (!v || !ParseColor(v, background)) return std::fprintf(stderr, "bad --background\n"), Usage();
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return Usage();
        } else if (templ.empty()) {
            // Arguments that are not options fill the template first and the output second,
            // wherever the options stand; a third one is an error.
            templ = arg;
        } else if (out.empty()) {
            out = arg;
        } else {
            return Usage();
        }
    }
    if (templ.empty() || out.empty()) return Usage();
    // Set before the template is loaded, so that its resource path is looked up under the
    // requested root.
    if (!assets.empty()) Resources::SetRoot(assets);
    TemplateToolApp app("zd-template-view");
    std::shared_ptr<const Template> tmpl = LoadToolTemplate(templ, "template-view");
    if (!tmpl) return 1; // the loader logged why

    // The target has the pixel size asked for, and the layout and the capture below both work to
    // that size.
    auto renderer = Renderer::CreateOffscreen(width, height);
    if (!renderer) return 1;
    renderer->SetClearColor(background);

    Scene scene;
    GameObject* instance = nullptr;
    // Only the root's own components are examined; a Canvas deeper in the template still gets the
    // wrapper canvas. With a Canvas at the root, the template keeps its own scaling and --match
    // has no effect.
    if (tmpl->Root().components.size() &&
        std::any_of(tmpl->Root().components.begin(), tmpl->Root().components.end(),
                    [](const Template::ComponentSpec& c) { return c.type == "Canvas"; })) {
        instance = Instantiate(*tmpl, nullptr);
    } else {
        GameObject* canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        instance = Instantiate(*tmpl, canvas);
    }
    if (!instance) return 1;
    // One frame: Start runs (toggle groups settle, sliders place their fill), then layout and drawing.
    scene.Update();
    scene.LateUpdate();
    // Layout comes after both updates, so it sees what the components changed in them, and before
    // Draw, which needs the resolved rectangles. It measures with the renderer's own measurer.
    Layout::Resolve(scene, renderer->ScreenSize(), renderer->Measurer());
    renderer->Draw(scene);
    // Captures the full frame as RGB: the PNG has no alpha channel, even when --background gives
    // one.
    auto shot =
        renderer->Capture({0, 0, static_cast<float>(width), static_cast<float>(height)}, PngChannels::Rgb);
    if (!shot || !SavePng(*shot, out, PngChannels::Rgb)) return 1;
    std::printf("%s: %d nodes, %dx%d -> %s\n", tmpl->Path().c_str(), tmpl->NodeCount(), width, height,
                out.c_str());
    Scene::FlushDestroyed();
    return 0;
}
