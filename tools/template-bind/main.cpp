// template-bind: prints the C++ fields and lookups of a UI template's buttons and texts, to paste
// into the template's panel class.
//   template-bind Prefabs/X [--assets DIR]
// The template is a resource path under <assets>/Resources, or a .json file path. The fields go first,
// then the lookups (for the panel's Inited()), on standard output; what the generation reports
// (renamed duplicate fields, paths that find another element) goes to standard error. Exit code 0, or
// 1 when the template cannot be loaded, 2 for a bad command line.
#include "app/TemplateTool.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/scene/GameObject.h"
#include "uikit/UIComponentBase.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
int Usage() {
    std::fprintf(stderr, "usage: template-bind TEMPLATE [--assets DIR]\n"
                         "  TEMPLATE  a resource path (Prefabs/StartPanel) or a .json file\n"
                         "  --assets  assets root with Resources/ (default $ZD_ASSETS_DIR or the build's)\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string templ, assets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage(), 0;
        if (arg == "--assets") {
            if (i + 1 >= argc) return Usage();
            assets = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return Usage();
        } else if (templ.empty()) {
            templ = arg;
        } else {
            return Usage();
        }
    }
    if (templ.empty()) return Usage();
    if (!assets.empty()) Resources::SetRoot(assets);
    TemplateToolApp app("zd-template-bind");
    std::shared_ptr<const Template> tmpl = LoadToolTemplate(templ, "template-bind");
    if (!tmpl) return 1; // the loader logged why
    std::unique_ptr<GameObject> root = InstantiateDetached(*tmpl);
    if (!root) return 1;

    auto* binder = root->AddComponent<UIComponentBase>();
    binder->Editor_InitComponent();
    std::printf("// Fields of %s\n%s\n// Lookups, in Inited()\n%s", tmpl->Path().c_str(),
                binder->scriptContent.c_str(), binder->loadScriptContent.c_str());
    for (auto& note : binder->notes)
        std::fprintf(stderr, "template-bind: %s\n", note.c_str());
    return 0;
}
