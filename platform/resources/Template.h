#pragma once
// A parsed UI template: a tree of nodes, each with a name, an active flag, its rectangle and its
// components. Settings are checked and converted when the file is parsed (so an error names the file
// and the node once, at load), and each becomes a small ready-to-run step; Instantiate only creates
// objects and runs the steps. The JSON format is described in docs/templates.md.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;
class GameObject;
class InstantiateContext;

class Template {
public:
    // Applies one parsed setting to a fresh component.
    using Step = std::function<void(Component&, InstantiateContext&)>;
    struct ComponentSpec {
        std::string type;
        std::function<Component*(GameObject&)> add;
        std::vector<Step> steps;
    };
    struct Node {
        std::string name;
        std::string path; // from the root, names joined by "/" (the root's own is "")
        bool active = true;
        std::vector<Step> rectSteps; // applied to the node's RectTransform
        std::vector<ComponentSpec> components;
        std::vector<Node> children;
    };

    // Parses a template; `path` names it in errors. Logs the first error (file and node path) and
    // returns nullptr when the text is not a valid template.
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& path);

    const std::string& Path() const { return path_; }
    const Node& Root() const { return root_; }
    int NodeCount() const { return nodeCount_; }

private:
    std::string path_;
    Node root_;
    int nodeCount_ = 0;
};

// State of one Instantiate call: where references between nodes are resolved once every node exists.
class InstantiateContext {
public:
    InstantiateContext(const Template& tmpl, GameObject& root) : tmpl_(tmpl), root_(root) {}
    const Template& tmpl() const { return tmpl_; }
    GameObject& root() const { return root_; }
    // The node being built, for messages.
    const std::string& nodePath() const { return *nodePath_; }
    void SetNode(const std::string& path) { nodePath_ = &path; }
    // Runs `fix` after the whole tree is built (object references by path).
    void Defer(std::function<void(InstantiateContext&)> fix);
    // Runs `fix` after every Defer fix (values that need the references in place first).
    void DeferLate(std::function<void(InstantiateContext&)> fix);
    // The object at `path` from the template root ("" or "." is the root); logs and returns nullptr.
    GameObject* FindObject(const std::string& path, const std::string& from, const char* setting);
    void RunDeferred();
    void Error(const std::string& nodePath, const std::string& message) const;

private:
    const Template& tmpl_;
    GameObject& root_;
    const std::string* nodePath_ = nullptr;
    std::vector<std::function<void(InstantiateContext&)>> deferred_, late_;
};
