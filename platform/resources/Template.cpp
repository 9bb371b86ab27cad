/*
 * Turns template JSON into a checked node tree and builds game objects from that tree. Parsing
 * walks the nodes recursively, has each setting converted by the parser registered for its key and
 * keeps the result as a step; the first error throws and ends the whole parse. Instantiating walks
 * the finished tree, creates the objects and runs the steps, which may postpone work through the
 * context until every node exists. Only then is the finished root handed to a parent or to the
 * active scene.
 */
#include "platform/resources/Template.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

using nlohmann::json;

namespace {
// A template deeper than this is refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 64;

// A type of its own, so that Template::Parse can tell these errors, whose text already names file
// and node, from those of the JSON library.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The root's path is empty and would leave a gap in messages.
std::string NodeLabel(const std::string& path) {
    return path.empty() ? "<root>" : path;
}

class Parser {
public:
    explicit Parser(const std::string& file) : file_(file) {}

    // Never returns. The code after each check relies on this, for instance when it dereferences
    // an iterator that was just compared with end().
    void Fail(const std::string& nodePath, const std::string& message) const {
        throw ParseError("template " + file_ + ", node " + NodeLabel(nodePath) + ": " + message);
    }

    // Fills `out` from one JSON node and recurses into its children. Until the node's own path is
    // known, errors name the parent.
    void ParseNode(const json& j, Template::Node& out, const std::string& parentPath, int depth, int& count) {
        if (!j.is_object()) Fail(parentPath, "a node must be a JSON object");
        // The root has depth 0, so a node at depth 64 is still accepted and one at 65 is refused.
        // Checking here, before recursing, bounds the recursion of the parser and later of Build.
        if (depth > kMaxDepth) Fail(parentPath, "nodes nested deeper than " + std::to_string(kMaxDepth));
        auto name = j.find("name");
        if (name == j.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
            Fail(parentPath, "a node needs a non-empty \"name\"");
        out.name = name->get<std::string>();
        // Paths join names with "/", so a slash inside a name would make them ambiguous.
        if (out.name.find('/') != std::string::npos)
            Fail(parentPath, "node name \"" + out.name + "\" contains '/'");
        // The root's name never appears in a path: a child "Panel" of the root has the path
        // "Panel", and its child "Title" has "Panel/Title".
        out.path = depth == 0 ? std::string() : parentPath.empty() ? out.name : parentPath + "/" + out.name;
        ++count;
        // The name was read before this loop because the errors below need out.path.
        // nlohmann::json iterates its keys in sorted order, not in the order of the file, so
        // nothing here may depend on how the keys were written.
        for (auto& [key, value] : j.items()) {
            if (key == "name") continue;
            if (key == "active") {
                if (!value.is_boolean()) Fail(out.path, "\"active\" must be true or false");
                out.active = value.get<bool>();
            } else if (key == "rect") {
                ParseRect(value, out);
            } else if (key == "components") {
                if (!value.is_array()) Fail(out.path, "\"components\" must be an array");
                for (auto& c : value)
                    ParseComponent(c, out);
            } else if (key == "children") {
                if (!value.is_array()) Fail(out.path, "\"children\" must be an array");
                out.children.reserve(value.size());
                for (auto& c : value) {
                    // The child is created in place and filled through the reference, which is
                    // used only until the recursive call returns.
                    out.children.emplace_back();
                    ParseNode(c, out.children.back(), out.path, depth + 1, count);
                }
            } else {
                Fail(out.path, "unknown node key \"" + key + "\"");
            }
        }
    }

private:
    void ParseRect(const json& j, Template::Node& node) {
        if (!j.is_object()) Fail(node.path, "\"rect\" must be an object");
        const ComponentDef& def = RectDef();
        // Applied in an order that lets the keys combine: stretching first, then anchors and pivot, the
        // size, the position, edge offsets, and rotation and scale last.
        static const char* const kOrder[] = {
            "stretch",          "anchorMin", "anchorMax", "pivot",    "sizeDelta",
            "anchoredPosition", "offsetMin", "offsetMax", "rotation", "scale"};
        // Unknown keys need their own pass, since the loop over kOrder looks up only the names it
        // knows and would silently skip a misspelled one. Afterwards every key in j is known to be
        // in def.settings, which the unchecked find below relies on.
        for (auto& [key, value] : j.items())
            if (def.settings.find(key) == def.settings.end())
                Fail(node.path, "rect: unknown setting \"" + key + "\"");
        // Follows kOrder rather than the JSON, whose sorted keys would put anchoredPosition ahead
        // of stretch.
        for (const char* key : kOrder) {
            auto v = j.find(key);
            if (v == j.end()) continue;
            std::string error;
            Template::Step step = def.settings.find(key)->second.parse(*v, key, error);
            // An empty step is how a setting's parser signals failure, with the reason in `error`.
            if (!step) Fail(node.path, std::string("rect.") + key + ": " + error);
            node.rectSteps.push_back(std::move(step));
        }
    }

    void ParseComponent(const json& j, Template::Node& node) {
        if (!j.is_object()) Fail(node.path, "a component must be a JSON object");
        auto type = j.find("type");
        if (type == j.end() || !type->is_string()) Fail(node.path, "a component needs a \"type\"");
        const std::string& typeName = type->get_ref<const std::string&>();
        auto& defs = ComponentDefs();
        auto def = defs.find(typeName);
        if (def == defs.end()) Fail(node.path, "unknown component \"" + typeName + "\"");
        // Compares with the components finished so far on this node; other nodes may use the same
        // type.
        for (auto& spec : node.components)
            if (spec.type == typeName) Fail(node.path, "component " + typeName + " given twice");
        Template::ComponentSpec spec;
        spec.type = typeName;
        // Keeps the function that adds the component, so Build needs no registry lookup.
        spec.add = def->second.add;
        // Steps are stored, and later run, in sorted key order, whatever the order in the file.
        for (auto& [key, value] : j.items()) {
            if (key == "type") continue;
            auto it = def->second.settings.find(key);
            if (it == def->second.settings.end())
                Fail(node.path, typeName + ": unknown setting \"" + key + "\"");
            std::string error;
            Template::Step step = it->second.parse(value, key, error);
            if (!step) Fail(node.path, typeName + "." + key + ": " + error);
            spec.steps.push_back(std::move(step));
        }
        node.components.push_back(std::move(spec));
    }

    std::string file_;
};

// Applies one node to an object that already exists, then creates and builds its children. Steps
// run before the node's children and later siblings exist, so one that refers to another node has
// to go through Defer or DeferLate.
void Build(const Template::Node& node, GameObject& go, InstantiateContext& ctx) {
    // The context keeps only a pointer to this string, which is valid because the template
    // outlives the call.
    ctx.SetNode(node.path);
    for (auto& step : node.rectSteps)
        step(go.transform(), ctx);
    for (auto& spec : node.components) {
        Component* c = spec.add(go);
        // A component that cannot be added is logged and its steps are skipped; the rest of the
        // tree is still built.
        if (!c) {
            ctx.Error(node.path, "component " + spec.type + " could not be added");
            continue;
        }
        for (auto& step : spec.steps)
            step(*c, ctx);
    }
    for (auto& child : node.children) {
        GameObject* g = go.CreateChild(child.name);
        Build(child, *g, ctx);
        // The recursive call left the context pointing at a descendant, so it is set back to this
        // node.
        ctx.SetNode(node.path);
    }
    // Deactivating after the children exist keeps activeInHierarchy right for the whole subtree.
    if (!node.active) go.SetActive(false);
}
} // namespace

// Builds into a fresh Template that is returned only when the whole tree parsed; after an error
// the partial tree is dropped.
std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& path) {
    json j;
    std::string problem;
    if (!JsonGuard::Parse(text, j, &problem)) {
        Log::Error("template " + path + ": " + problem);
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path_ = path;
    try {
        Parser parser(path);
        parser.ParseNode(j, t->root_, "", 0, t->nodeCount_);
    } catch (const ParseError& e) {
        Log::Error(e.what());
        // Errors raised by the JSON library itself carry no file name, so it is added here.
        return nullptr;
    } catch (const json::exception& e) {
        Log::Error("template " + path + ": " + e.what());
        return nullptr;
    }
    return t;
}

void InstantiateContext::Defer(std::function<void(InstantiateContext&)> fix) {
    deferred_.push_back(std::move(fix));
}

// `from` is the path of the node that holds the reference and serves only the message. It is
// passed in because, once Build has finished, nodePath() names the root and no longer the node
// that deferred the work.
GameObject* InstantiateContext::FindObject(const std::string& path, const std::string& from,
                                           const char* setting) {
    if (path.empty() || path == ".") return &root_;
    GameObject* go = root_.Find(path);
    if (!go) Error(from, std::string(setting) + ": no node \"" + path + "\" in the template");
    return go;
}

void InstantiateContext::DeferLate(std::function<void(InstantiateContext&)> fix) {
    late_.push_back(std::move(fix));
}

// Say A defers B, and L is waiting in the late list. The first round runs A, sees B and starts
// over without touching L; the second runs B and then L. The loop ends when both lists are empty.
void InstantiateContext::RunDeferred() {
    // Take the lists first, so a fix that defers more cannot invalidate the loop; what a fix defers runs
    // in a further round (a late reference resolves after the late values before it).
    while (!deferred_.empty() || !late_.empty()) {
        auto list = std::move(deferred_);
        // A moved-from vector has an unspecified content, so it is cleared before the fixes add to
        // it.
        deferred_.clear();
        for (auto& fix : list)
            fix(*this);
        if (!deferred_.empty()) continue;
        auto late = std::move(late_);
        late_.clear();
        for (auto& fix : late)
            fix(*this);
    }
}

void InstantiateContext::Error(const std::string& nodePath, const std::string& message) const {
    Log::Error("template " + tmpl_.Path() + ", node " + NodeLabel(nodePath) + ": " + message);
}

// The root returned has no parent and belongs to no scene; the caller owns it. References that
// cannot be resolved are logged and do not stop the build.
std::unique_ptr<GameObject> InstantiateDetached(const Template& tmpl) {
    auto root = std::make_unique<GameObject>(tmpl.Root().name);
    // Lives only for this call, so a step must not keep a reference to it.
    InstantiateContext ctx(tmpl, *root);
    Build(tmpl.Root(), *root, ctx);
    // Must follow Build, because path lookups can only find nodes that already exist.
    ctx.RunDeferred();
    return root;
}

GameObject* Instantiate(const Template& tmpl, GameObject* parent) {
    // The active scene matters only without a parent. Checking for a destination first avoids
    // building a tree that has nowhere to go.
    Scene* scene = parent ? nullptr : Scene::Active();
    if (!parent && !scene) {
        Log::Error("Instantiate: no parent and no active scene for template " + tmpl.Path());
        return nullptr;
    }
    auto root = InstantiateDetached(tmpl);
    // Ownership moves to the parent or the scene; the pointer returned is only for access.
    return parent ? parent->AddChild(std::move(root)) : scene->AddRoot(std::move(root));
}

// Lets a caller pass the result of a load directly, null included, and get null back with a log
// line.
GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent) {
    if (!tmpl) {
        Log::Error("Instantiate: the template is null (it failed to load)");
        return nullptr;
    }
    return Instantiate(*tmpl, parent);
}
