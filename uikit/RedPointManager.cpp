/*
 * Turns path strings into nodes of a shared tree and keeps badge counts, pass counts and callbacks
 * consistent along each path. A path is split into segments, PathNodes walks them into a list of
 * shared nodes, and ChangeRedPointCount and DeleteNode hand that list to AddAndReport, which
 * updates the counts and then calls the callbacks. Lookups, counts and callback registration reach
 * their node through the same walk, so one rule decides what can be addressed. The single instance
 * is built and filled on first use, and a registered reset can drop it again.
 */
#include "uikit/RedPointManager.h"

#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace {
// The segments of a path, or nothing for an empty path or one with an empty segment.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    if (path.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = path.find('|', start);
        std::string segment = path.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // One empty segment refuses the whole path, including segments already collected. For
        // "Root|" the second round starts at 5, the string's length, where substr is still legal
        // and yields "", so the result is empty.
        if (segment.empty()) return {};
        out.push_back(std::move(segment));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

void CollectLines(const RedPonitBase& node, int depth, std::vector<std::string>& out) {
    for (auto& c : node.children) {
        out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + c.second->name + " (" +
                      std::to_string(c.second->redPointCount) + ")");
        CollectLines(*c.second, depth + 1, out);
    }
}
} // namespace

// Stays outside the unnamed namespace because the class befriends this name at global scope, which
// is what opens the private _ins. After a reset, references from Instance() dangle and the next
// call builds a new tree.
struct RedPointManagerReset {
    static bool Reset() {
        const bool had = RedPointManager::_ins != nullptr;
        RedPointManager::_ins.reset();
        return had;
    }
};

namespace {
const bool kEnrolled = SingletonRegistry::Enrol(&RedPointManagerReset::Reset);
} // namespace

RedPointManager& RedPointManager::Instance() {
    (void)kEnrolled;
    if (!_ins) {
        _ins = std::make_unique<RedPointManager>();
        _ins->Init();
    }
    return *_ins;
}

void RedPointManager::Init() {
    Root = "Root";
    ModelA = Root + "|ModelA";
    ModelA_Sub_1 = ModelA + "|ModelA_Sub_1";
    ModelA_Sub_2 = ModelA + "|ModelA_Sub_2";
    ModelB = Root + "|ModelB";
    ModelB_Sub_1 = ModelB + "|ModelB_Sub_1";
    ModelB_Sub_2 = ModelB + "|ModelB_Sub_2";
    // PathOf indexes this list with the enum value, so the order must match RedpointNodeNames. It
    // also fixes the order of siblings in the tree.
    dic = {{"Root", Root},
           {"ModelA", ModelA},
           {"ModelA_Sub_1", ModelA_Sub_1},
           {"ModelA_Sub_2", ModelA_Sub_2},
           {"ModelB", ModelB},
           {"ModelB_Sub_1", ModelB_Sub_1},
           {"ModelB_Sub_2", ModelB_Sub_2}};
    root = std::make_shared<RedPonitBase>();
    // Each prefix is inserted as a path of its own, which gives every node an endCount of 1 and
    // makes the inner nodes addressable too.
    for (auto& entry : dic)
        InsertNode(entry.second);
    // Must follow the insertions, since a change to a path that isn't found is dropped.
    ChangeRedPointCount(ModelA_Sub_1, 1);
    ChangeRedPointCount(ModelA_Sub_2, 2);
    ChangeRedPointCount(ModelB_Sub_1, 1);
    ChangeRedPointCount(ModelB_Sub_2, 3);
    PrintFullTreePath();
}

const std::string& RedPointManager::PathOf(RedpointNodeNames node) const {
    // A static empty string gives the returned reference something lasting to point to. The other
    // methods ignore an empty path, so an out-of-range value has no effect there.
    static const std::string none;
    const auto i = static_cast<std::size_t>(node);
    return i < dic.size() ? dic[i].second : none;
}

void RedPointManager::InsertNode(const std::string& name) {
    const std::vector<std::string> segments = Split(name);
    if (segments.empty()) {
        if (!name.empty()) Log::Warning("RedPointManager: path \"" + name + "\" has an empty segment");
        return;
    }
    if (!root) root = std::make_shared<RedPonitBase>();
    // Checked before any counter moves, so a repeated path leaves passCount alone. A waypoint
    // isn't found here, so inserting its path goes on, creates no node and lifts its endCount from
    // 0 to 1.
    if (SearchNode(name)) return;
    ++root->passCount;
    RedPonitBase* node = root.get();
    for (auto& segment : segments) {
        const std::shared_ptr<RedPonitBase>* child = node->Child(segment);
        if (!child) {
            auto created = std::make_shared<RedPonitBase>();
            created->name = segment;
            node->children.emplace_back(segment, std::move(created));
            // Taken after emplace_back, because growing the vector moves its elements and would
            // leave an earlier pointer dangling.
            child = &node->children.back().second;
        }
        node = child->get();
        ++node->passCount;
    }
    ++node->endCount;
}

std::vector<std::shared_ptr<RedPonitBase>>
RedPointManager::PathNodes(const std::vector<std::string>& segments) const {
    std::vector<std::shared_ptr<RedPonitBase>> nodes;
    if (segments.empty() || !root) return nodes;
    const RedPonitBase* node = root.get();
    for (auto& segment : segments) {
        const std::shared_ptr<RedPonitBase>* child = node->Child(segment);
        if (!child) return {};
        nodes.push_back(*child);
        node = child->get();
    }
    // The nodes exist, but no inserted path ends here, so the path counts as not found.
    if (node->endCount <= 0) return {};
    return nodes;
}

bool RedPointManager::StillAt(const std::vector<std::string>& segments, std::size_t depth,
                              const RedPonitBase* node) const {
    const RedPonitBase* at = root.get();
    for (std::size_t i = 0; at && i <= depth && i < segments.size(); ++i) {
        const std::shared_ptr<RedPonitBase>* child = at->Child(segments[i]);
        at = child ? child->get() : nullptr;
    }
    // Compares identity, not name: a node deleted and inserted again under the same path is a
    // different object. The caller's shared pointer keeps the old one alive, so its address can't
    // be reused meanwhile.
    return at == node;
}

RedPonitBase* RedPointManager::SearchNode(const std::string& name) const {
    const auto nodes = PathNodes(Split(name));
    return nodes.empty() ? nullptr : nodes.back().get();
}

void RedPointManager::AddAndReport(const std::vector<std::string>& segments,
                                   const std::vector<std::shared_ptr<RedPonitBase>>& nodes, int delta) {
    // All counts change before the first callback runs, so a callback that reads another node on
    // the path sees the finished sums.
    for (auto& node : nodes)
        node->redPointCount += delta;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!StillAt(segments, i, nodes[i].get())) continue; // deleted by an earlier callback
        // The copy keeps the loop valid when a callback adds or replaces entries on this node. The
        // count is read afresh for each call, so a nested change shows up at once.
        const auto callbacks = nodes[i]->updateCallBack;
        for (auto& entry : callbacks)
            if (entry.second) entry.second(nodes[i]->redPointCount);
    }
}

void RedPointManager::ChangeRedPointCount(const std::string& name, int deltaCount) {
    const std::vector<std::string> segments = Split(name);
    const auto nodes = PathNodes(segments);
    if (nodes.empty()) return;
    if (deltaCount < 0) {
        int lowest = nodes.front()->redPointCount;
        for (auto& node : nodes)
            lowest = std::min(lowest, node->redPointCount);
        // With counts 7, 3, 2 and a change of -5, lowest is 2 and the change becomes -2. The inner
        // max keeps a negative lowest from turning the change into an increase. A change cut to 0
        // is still reported.
        deltaCount = std::max(deltaCount, -std::max(lowest, 0));
    }
    AddAndReport(segments, nodes, deltaCount);
}

int RedPointManager::GetRedpointCount(const std::string& name) const {
    const RedPonitBase* node = SearchNode(name);
    return node ? node->redPointCount : 0;
}

void RedPointManager::SetCallBack(const std::string& name, const std::string& key,
                                  RedPonitBase::CallBack callback) {
    if (RedPonitBase* node = SearchNode(name)) node->SetCallBack(key, std::move(callback));
}

void RedPointManager::DeleteNode(const std::string& name) {
    const std::vector<std::string> segments = Split(name);
    const auto nodes = PathNodes(segments);
    if (nodes.empty()) return;
    // What was added at this node itself (its children keep theirs) leaves every count above it.
    RedPonitBase& last = *nodes.back();
    // A ModelB at 9 whose children show 1 and 3 holds 5 of its own. A parent reduced below its
    // children's sum would give a negative share, hence the 0.
    int gone = std::max(0, last.redPointCount - last.ChildrenCount());
    for (auto& node : nodes)
        gone = std::min(gone, std::max(node->redPointCount, 0));

    --root->passCount;
    RedPonitBase* parent = root.get();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        RedPonitBase* node = nodes[i].get();
        // Erasing drops only the tree's reference; `nodes` still holds the node, so the next round
        // and the endCount step below can use it.
        if (--node->passCount <= 0) parent->RemoveChild(segments[i]);
        parent = node;
    }
    --last.endCount;
    // Runs once the tree has its new shape, so StillAt skips a removed node while a remaining
    // waypoint is reported like its ancestors.
    if (gone > 0) AddAndReport(segments, nodes, -gone);
}

std::vector<std::string> RedPointManager::TreeLines() const {
    std::vector<std::string> lines;
    if (root) CollectLines(*root, 0, lines);
    return lines;
}

void RedPointManager::PrintFullTreePath() const {
    for (auto& line : TreeLines())
        Log::Info("RedPointManager: " + line);
}
