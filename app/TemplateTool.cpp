/*
 * Points the app's storage at a scratch folder before registering its modules, and loads a
 * template through the resource loader or by parsing a named file.
 */
#include "app/TemplateTool.h"

#include "app/ZandoroBoot.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/SaveStore.h"

#include <cstdio>
#include <fstream>
#include <iterator>

TemplateToolApp::TemplateToolApp(const std::string& scratchPrefix) : scratch_(scratchPrefix) {
    AppFolders::SetDataFolder(scratch_ / "data");
    AppFolders::SetConfigFolder(scratch_ / "config");
    // Comes after SetDataFolder, because it reads that folder back.
    SaveStore::Default().SetBaseFolder(AppFolders::DataFolder());
    RegisterAppModules();
}

std::shared_ptr<const Template> LoadToolTemplate(const std::string& templ, const std::string& toolName) {
    // The name must be longer than five characters, so a bare ".json" counts as a resource path;
    // the match is case-sensitive.
    const bool isFile = templ.size() > 5 && templ.compare(templ.size() - 5, 5, ".json") == 0;
    if (!isFile) return Resources::LoadTemplate(templ);
    std::ifstream in(templ, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", toolName.c_str(), templ.c_str());
        return nullptr;
    }
    return Template::Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                           templ);
}
