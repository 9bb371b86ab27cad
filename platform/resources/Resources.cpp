/*
 * Finds resources by name below one root folder and keeps opened groups, templates and materials
 * in maps held by a single function-local state. Templates and materials get their text from
 * LoadText, which checks the path and tries the extensions through ReadFile; sprites go through
 * LoadSpriteGroup. Those three loaders store null results too, so a failure is answered from the
 * map until it is cleared. LoadTexture stands apart: it takes a plain file path and keeps nothing.
 */
#include "platform/resources/Resources.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/SpriteGroup.h"
#include "platform/resources/Template.h"
#include "platform/resources/TemplateRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {
struct State {
    std::string root;
    bool rootSet = false;
    std::map<std::string, std::shared_ptr<SpriteGroup>, std::less<>> groups;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

// The first call from anywhere settles the root, SetRoot included, since it reaches here through
// ClearCaches. The flag then keeps later calls from putting the environment's value back over a
// root that was set.
State& S() {
    static State state;
    if (!state.rootSet) {
        const char* env = std::getenv("ZD_ASSETS_DIR");
        // A variable that is set but empty counts as unset and gives the built-in folder.
        state.root = env && *env ? env : ZD_DEFAULT_ASSETS_DIR;
        state.rootSet = true;
    }
    return state;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Resource paths are relative names below the root; anything that could step outside it is refused.
bool SafeRelative(const std::string& path) {
    // A backslash separates folders on Windows, and a zero byte would end the name early in system
    // calls.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part == ".." || part == ".") return false;
    return true;
}

// Absent is silent and lets the caller try another name or write its own message; Failed has
// already been logged.
enum class Read { Done, Absent, Failed };

// Reads a whole file of the assets or data folders. Something else where a file belongs (a folder) and
// read errors are logged with the file's name and give Failed; the stream's errors never escape.
template <class Bytes> Read ReadFile(const std::string& file, Bytes& out) {
    std::error_code ec;
    const auto st = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(st)) return Read::Absent;
    if (!std::filesystem::is_regular_file(st)) {
        Log::Error("Resources: cannot read " + file + ": it is not a file");
        return Read::Failed;
    }
    // The iterators read the stream's buffer directly, so an exception thrown there, or by growing
    // the output, ends in the handler below. The output may then be partly filled; both callers
    // discard it.
    try {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (!in.bad()) return Read::Done;
        }
        Log::Error("Resources: cannot read " + file);
    } catch (const std::exception& e) {
        Log::Error("Resources: cannot read " + file + ": " + e.what());
    }
    return Read::Failed;
}
} // namespace

void Resources::SetRoot(std::string dir) {
    // Cache keys do not contain the root, so entries from the old folder would otherwise answer
    // for the new one.
    ClearCaches();
    S().root = std::move(dir);
}

const std::string& Resources::Root() {
    return S().root;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!SafeRelative(path)) {
        Log::Error("Resources: refused resource path \"" + path + "\"");
        return std::nullopt;
    }
    for (const char* ext : {".txt", ".json", ".bytes"}) {
        std::string text;
        // Failed ends the search: a folder named a.txt hides a readable a.json. The break under
        // Absent leaves just the switch, so the loop goes on to the next extension.
        switch (ReadFile(Root() + "/Resources/" + path + ext, text)) {
        case Read::Done:
            return text;
        case Read::Failed:
            return std::nullopt;
        case Read::Absent:
            break;
        }
    }
    // Not logged here; LoadTemplate and LoadMaterial add their own "not found" line.
    return std::nullopt;
}

std::string Resources::TextFile(const std::string& path) {
    const std::string base = Root() + "/Resources/" + path;
    std::error_code ec;
    // Tests existence alone, so a folder in the file's place is named too, matching where LoadText
    // stops.
    for (const char* ext : {".txt", ".json", ".bytes"})
        if (std::filesystem::exists(base + ext, ec)) return base + ext;
    return base + ".txt";
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& path) {
    auto& cache = S().templates;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Template> result;
    if (auto text = LoadText(path))
        result = Template::Parse(*text, path);
    else
        Log::Error("template " + path + ": not found under " + Root() + "/Resources");
    // A null result is stored as well, so later calls return it without reading or logging again.
    cache.emplace(path, result);
    return result;
}

std::shared_ptr<SpriteGroup> Resources::LoadSpriteGroup(const std::string& key) {
    auto& groups = S().groups;
    // Looks up the key as given, before lowering, so "DressUI" and "dressui" become two entries
    // for one file.
    if (auto it = groups.find(key); it != groups.end()) return it->second;
    std::string relative = Lower(key);
    // rfind from position 0 tests for a prefix. "DressUI" becomes "dressui", then "thumb/dressui";
    // "Item/Hat" becomes "item/hat" and stays as it is.
    if (relative.rfind("item/", 0) != 0 && relative.rfind("thumb/", 0) != 0) relative = "thumb/" + relative;
    std::shared_ptr<SpriteGroup> group;
    if (SafeRelative(relative))
        group = SpriteGroup::Open(Root() + "/" + relative + ".bytes");
    else
        Log::Error("Resources: refused sprite group \"" + key + "\"");
    groups.emplace(key, group);
    return group;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& group, const std::string& name) {
    auto g = LoadSpriteGroup(group);
    if (!g) return nullptr;
    return g->GetSprite(name);
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& reference) {
    // Splits at the last slash, so "a/b/c" is sprite "c" of group "a/b". A missing group or name,
    // as in "/x" or "x/", is refused.
    const auto slash = reference.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == reference.size()) {
        Log::Error("Resources: sprite reference \"" + reference + "\" is not \"Group/Name\"");
        return nullptr;
    }
    std::string group = reference.substr(0, slash), name = reference.substr(slash + 1);
    // "item/Hat01" gives group "item/Hat01" and sprite "Hat01": the file name is lowered later,
    // but the sprite name keeps its case.
    if (Lower(group) == "item") group = "item/" + name;
    return LoadSprite(group, name);
}

std::shared_ptr<Material> Resources::LoadMaterial(const std::string& path) {
    auto& cache = S().materials;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Material> material;
    auto text = LoadText(path);
    if (!text) {
        Log::Error("material " + path + ": not found under " + Root() + "/Resources");
    } else {
        nlohmann::json json;
        std::string problem;
        JsonGuard::Parse(*text, json, &problem);
        std::string error;
        // Covers both text that does not parse and valid JSON of another kind, such as an array.
        // The parser's reason is added in brackets when there is one.
        if (json.is_discarded() || !json.is_object())
            Log::Error("material " + path + ": not a JSON object" +
                       (problem.empty() ? "" : " (" + problem + ")"));
        else if (!TemplateValues::MaterialObject(json, material, error))
            Log::Error("material " + path + ": " + error);
    }
    cache.emplace(path, material);
    return material;
}

std::shared_ptr<Texture2D> Resources::LoadTexture(const std::string& filePath) {
    std::vector<std::uint8_t> bytes;
    // The path is used as given, without the root or the relative-path check. Only Absent is
    // logged here, because ReadFile has already reported Failed.
    switch (ReadFile(filePath, bytes)) {
    case Read::Absent:
        Log::Error("LoadTexture " + filePath + ": file not found");
        return nullptr;
    case Read::Failed:
        return nullptr;
    case Read::Done:
        break;
    }
    std::string why;
    // An empty file also gets this far and is refused as not a PNG.
    auto texture = DecodePng(bytes.data(), bytes.size(), filePath, &why);
    if (!texture) Log::Error("LoadTexture " + filePath + ": " + why);
    return texture;
}

void Resources::UnloadGroups() {
    // Removes the null entries of failed groups too, so the next request tries the file again.
    S().groups.clear();
}

void Resources::ClearCaches() {
    auto& s = S();
    s.groups.clear();
    s.templates.clear();
    s.materials.clear();
}
