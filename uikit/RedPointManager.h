#pragma once
// The red-dot tree: notification badges in a tree of named nodes addressed by paths, node names
// joined with "|" from the top down ("Root|ModelA|ModelA_Sub_1"). Changing a node's count adds the same
// amount to every node on its path, so a parent shows the sum of what was added below it, and every
// node on the path then reports its new count to its callbacks, the top of the path first.
//
// Counts never go below zero anywhere on a path: a negative change is shortened to what the lowest
// count on the path allows. Deleting a path takes the count that was added at its node out of every
// node above it too (and reports the new counts), so no badge stays lit for a node that is gone.
// Callbacks run over a copy of the path and of each node's callbacks, so a callback may register or
// remove callbacks, change counts or delete nodes without disturbing the report in progress; a node
// deleted before its turn is not reported.
//
// Instance() builds the demonstration layout of seven nodes on first use (see Init). Paths with an
// empty segment ("a||b", a leading or trailing "|") are refused. Main thread only.
#include "uikit/RedPonitBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

enum class RedpointNodeNames {
    Root = 0,
    ModelA = 1,
    ModelA_Sub_1 = 2,
    ModelA_Sub_2 = 3,
    ModelB = 4,
    ModelB_Sub_1 = 5,
    ModelB_Sub_2 = 6
};

class RedPointManager {
public:
    static RedPointManager& Instance();

    // The unnamed node above every path.
    std::shared_ptr<RedPonitBase> root;
    // Node name to full path, in the order of RedpointNodeNames.
    std::vector<std::pair<std::string, std::string>> dic;

    // The seven paths of the demonstration layout (filled by Init).
    std::string Root, ModelA, ModelA_Sub_1, ModelA_Sub_2, ModelB, ModelB_Sub_1, ModelB_Sub_2;

    // Builds the demonstration layout: inserts the seven paths, then adds 1 at ModelA_Sub_1, 2 at
    // ModelA_Sub_2, 1 at ModelB_Sub_1 and 3 at ModelB_Sub_2 (Root shows 7, ModelA 3, ModelB 4), and
    // logs the tree. Starts from an empty tree when called again.
    void Init();

    // Adds a path; nothing when it is empty, refused or already there.
    void InsertNode(const std::string& name);
    // The node the path ends at, or nullptr when a segment is missing, the node is only a waypoint of
    // longer paths, or the path is empty or refused.
    RedPonitBase* SearchNode(const std::string& name) const;
    // Adds `deltaCount` along the path (see the contract above); nothing when SearchNode finds nothing.
    void ChangeRedPointCount(const std::string& name, int deltaCount);
    // The badge count of the node, 0 when SearchNode finds nothing.
    int GetRedpointCount(const std::string& name) const;
    // Stores `callback` under `key` on the node, replacing an earlier one under that key; an empty
    // callback keeps the key and silences it. Nothing when the node does not exist.
    void SetCallBack(const std::string& name, const std::string& key, RedPonitBase::CallBack callback);
    // Removes a path: nodes no other path passes through leave the tree. Nothing when SearchNode finds
    // nothing.
    void DeleteNode(const std::string& name);
    // Logs one line per node, depth first, a node before its children, children in insertion order,
    // indented by depth.
    void PrintFullTreePath() const;
    // The lines PrintFullTreePath logs.
    std::vector<std::string> TreeLines() const;

    // The full path of a node of the demonstration layout.
    const std::string& PathOf(RedpointNodeNames node) const;

private:
    static inline std::unique_ptr<RedPointManager> _ins;
    friend struct RedPointManagerReset;

    // The nodes from the first segment down to the last, or empty when the path is not addressable.
    std::vector<std::shared_ptr<RedPonitBase>> PathNodes(const std::vector<std::string>& segments) const;
    // Whether `node` is still the node at segments[0..depth] of the tree.
    bool StillAt(const std::vector<std::string>& segments, std::size_t depth, const RedPonitBase* node) const;
    // Adds `delta` to every node of `nodes`, then reports each node still in the tree, top first.
    void AddAndReport(const std::vector<std::string>& segments,
                      const std::vector<std::shared_ptr<RedPonitBase>>& nodes, int delta);
};
