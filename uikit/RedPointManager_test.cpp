/*
 * Exercises the red-dot tree through its public methods and pins the counts, pass counts and
 * callback order that result. Each test expects to begin with the demonstration layout, whose
 * counts are 7, 3, 1, 2, 4, 1, 3, and compares the whole row after a change, so an unwanted effect
 * on another branch shows as well. Callbacks append to local lists or maps, which makes the order
 * and the values of the reports visible.
 */
#include "frame/FrameTestSupport.h"
#include "uikit/RedPointManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {
// Reads the seven counts in enum order through PathOf. A node that was deleted or is only a
// waypoint also reads as 0, so a 0 here doesn't prove that the node is still addressable.
struct Counts {
    RedPointManager& tree;
    std::vector<int> operator()() const {
        std::vector<int> out;
        for (int i = 0; i < 7; ++i)
            out.push_back(tree.GetRedpointCount(tree.PathOf(static_cast<RedpointNodeNames>(i))));
        return out;
    }
};
using V = std::vector<int>; // Root, ModelA, A_Sub_1, A_Sub_2, ModelB, B_Sub_1, B_Sub_2
} // namespace

TEST(RedPointManagerTest, TheDemonstrationLayoutSumsItsCountsUpThePaths) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    EXPECT_EQ(tree.ModelA_Sub_1, "Root|ModelA|ModelA_Sub_1");
    EXPECT_EQ(tree.ModelB_Sub_2, "Root|ModelB|ModelB_Sub_2");
    ASSERT_EQ(tree.dic.size(), 7u);
    EXPECT_EQ(tree.dic[3].first, "ModelA_Sub_2");
    EXPECT_EQ(Counts{tree}(), (V{7, 3, 1, 2, 4, 1, 3}));
    // All seven paths start at Root, so the unnamed node and Root both count 7. ModelA counts its
    // own path and those of its two leaves, which makes 3.
    EXPECT_EQ(tree.root->passCount, 7);
    EXPECT_EQ(tree.SearchNode("Root")->passCount, 7);
    EXPECT_EQ(tree.SearchNode(tree.ModelA)->passCount, 3);
    EXPECT_EQ(tree.SearchNode(tree.ModelA_Sub_1)->endCount, 1);
    // Logged depth first, a node before its children, in insertion order.
    const std::vector<std::string> lines = tree.TreeLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Root (7)");
    EXPECT_EQ(lines[1], "  ModelA (3)");
    EXPECT_EQ(lines[3], "    ModelA_Sub_2 (2)");
    EXPECT_EQ(lines[4], "  ModelB (4)");
    EXPECT_TRUE(box.Logged("ModelB_Sub_2 (3)"));
}

TEST(RedPointManagerTest, PathsThatCannotBeAddressedFindNothingAndChangeNothing) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    tree.InsertNode("Root|ModelA|Deep|Leaf"); // "Deep" becomes a waypoint only
    // The list covers a missing leaf, a waypoint, an unknown top node, empty segments in the
    // middle, at the end and at the start, and a real node named without its parents.
    for (const char* path :
         {"", "Root|ModelA|Nope", "Root|ModelA|Deep", "Nope", "Root||ModelA", "Root|", "|Root", "ModelA"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(tree.SearchNode(path), nullptr);
        EXPECT_EQ(tree.GetRedpointCount(path), 0);
        tree.ChangeRedPointCount(path, 5);
        tree.DeleteNode(path);
        bool called = false;
        tree.SetCallBack(path, "k", [&](int) { called = true; });
        // A change of 0 moves no count but still reports every node on the path, the waypoint
        // "Deep" included. A callback wrongly stored on one of these nodes would therefore run.
        tree.ChangeRedPointCount("Root|ModelA|Deep|Leaf", 0);
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(Counts{tree}(), (V{7, 3, 1, 2, 4, 1, 3}));
    // Seven paths of the layout plus the one inserted above; the failed deletions took nothing
    // off.
    EXPECT_EQ(tree.root->passCount, 8);
    EXPECT_NE(tree.SearchNode("Root|ModelA|Deep|Leaf"), nullptr);

    tree.InsertNode("Root||X");
    EXPECT_TRUE(box.Logged("empty segment"));
    EXPECT_EQ(tree.root->passCount, 8);
}

TEST(RedPointManagerTest, InsertingAPathTwiceCountsItOnce) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    tree.InsertNode(tree.ModelA_Sub_1);
    // Root is both a path of its own and the start of the others, so a repeat here would show in
    // the pass counts of two nodes.
    tree.InsertNode("Root");
    EXPECT_EQ(tree.root->passCount, 7);
    EXPECT_EQ(tree.SearchNode("Root")->passCount, 7);
    EXPECT_EQ(tree.SearchNode(tree.ModelA)->passCount, 3);
    EXPECT_EQ(tree.SearchNode(tree.ModelA_Sub_1)->passCount, 1);
    EXPECT_EQ(tree.SearchNode(tree.ModelA_Sub_1)->endCount, 1);
}

TEST(RedPointManagerTest, ChangesReportEveryNodeOnThePathTopFirstAndClampAtZero) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    std::vector<std::string> calls;
    for (int i = 0; i < 7; ++i) {
        // Copied into the callback by value, because the callback runs long after this loop
        // variable is gone.
        const std::string name = tree.dic[static_cast<std::size_t>(i)].first;
        tree.SetCallBack(tree.dic[static_cast<std::size_t>(i)].second, "test",
                         [&calls, name](int n) { calls.push_back(name + "=" + std::to_string(n)); });
    }
    // The path holds 7, 3, 2, so the full -1 fits and gives 6, 2, 1. The ModelB branch isn't on
    // the path and stays silent.
    tree.ChangeRedPointCount(tree.ModelA_Sub_2, -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Root=6", "ModelA=2", "ModelA_Sub_2=1"}));
    EXPECT_EQ(Counts{tree}(), (V{6, 2, 1, 1, 4, 1, 3}));

    calls.clear();
    tree.ChangeRedPointCount(tree.ModelA_Sub_1, -1);
    tree.ChangeRedPointCount(tree.ModelA_Sub_1, -1); // clamped to nothing, still reported
    EXPECT_EQ(calls, (std::vector<std::string>{"Root=5", "ModelA=1", "ModelA_Sub_1=0", "Root=5", "ModelA=1",
                                               "ModelA_Sub_1=0"}));
    EXPECT_EQ(Counts{tree}(), (V{5, 1, 0, 1, 4, 1, 3}));

    // A second callback under the same key replaces the first; an empty one keeps the key silent.
    int other = 0;
    // Takes over the key from the recording callback above, so "ModelB=" no longer appears in
    // `calls` and the value lands in `other`.
    tree.SetCallBack(tree.ModelB, "test", [&](int n) { other = n; });
    tree.SetCallBack(tree.ModelB, "quiet", nullptr);
    calls.clear();
    tree.ChangeRedPointCount(tree.ModelB_Sub_1, 2);
    // Root goes from 5 to 7 and the leaf from 1 to 3, while ModelB's new count of 6 goes to
    // `other`.
    EXPECT_EQ(calls, (std::vector<std::string>{"Root=7", "ModelB_Sub_1=3"}));
    EXPECT_EQ(other, 6);
    EXPECT_EQ(tree.SearchNode(tree.ModelB)->updateCallBack.size(), 2u);
    tree.SetCallBack(tree.ModelB, "test", nullptr);
    calls.clear();
    // ModelB is now 7, but both of its keys are empty, so `other` keeps 6 and only Root and the
    // leaf add a call.
    tree.ChangeRedPointCount(tree.ModelB_Sub_1, 1);
    EXPECT_EQ(other, 6);
    EXPECT_EQ(calls.size(), 2u);
}

TEST(RedPointManagerTest, NoCountOnThePathGoesBelowZero) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    // Taking the sum off a parent leaves its children lit; a child's change must not take it below 0.
    tree.ChangeRedPointCount(tree.ModelA, -3);
    // The path ends at ModelA, so Root drops from 7 to 4 and ModelA from 3 to 0 while the leaves
    // keep 1 and 2.
    EXPECT_EQ(Counts{tree}(), (V{4, 0, 1, 2, 4, 1, 3}));
    tree.ChangeRedPointCount(tree.ModelA_Sub_2, -2);
    EXPECT_EQ(Counts{tree}(), (V{4, 0, 1, 2, 4, 1, 3})) << "ModelA is already at 0";
    // Root is the only node on this path. Its 4 limits the change to -4, and the counts below it
    // aren't consulted.
    tree.ChangeRedPointCount(tree.Root, -10);
    EXPECT_EQ(Counts{tree}(), (V{0, 0, 1, 2, 4, 1, 3}));
    // Root is at 0 by now, so this change is cut to nothing although the leaf itself holds 3.
    tree.ChangeRedPointCount(tree.ModelB_Sub_2, -3);
    for (int n : Counts{tree}())
        EXPECT_GE(n, 0);
}

TEST(RedPointManagerTest, DeletingANodeTakesItsCountOutOfEveryAncestor) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    std::map<std::string, int> shown;
    for (auto& entry : tree.dic) {
        const std::string name = entry.first;
        tree.SetCallBack(entry.second, "badge", [&shown, name](int n) { shown[name] = n; });
    }
    tree.DeleteNode(tree.ModelA_Sub_1);
    EXPECT_EQ(tree.SearchNode(tree.ModelA_Sub_1), nullptr);
    EXPECT_NE(tree.SearchNode(tree.ModelA_Sub_2), nullptr);
    EXPECT_EQ(tree.SearchNode(tree.ModelA)->children.size(), 1u);
    EXPECT_EQ(tree.SearchNode(tree.ModelA)->passCount, 2);
    EXPECT_EQ(tree.root->passCount, 6);
    // The leaf's own 1 left Root and ModelA. The third entry is 0 because its path is no longer
    // found.
    EXPECT_EQ(Counts{tree}(), (V{6, 2, 0, 2, 4, 1, 3}));
    // Only two entries: the deleted leaf was out of the tree before the report, and no other
    // callback has run yet in this test.
    EXPECT_EQ(shown, (std::map<std::string, int>{{"Root", 6}, {"ModelA", 2}})) << "the badges follow";

    // A node other paths pass through stays as a waypoint; only what was added at it leaves.
    tree.ChangeRedPointCount(tree.ModelB, 5);
    // The 5 added above raised ModelB to 9 and Root to 11. The children account for 4 of the 9, so
    // deleting takes 5 and leaves ModelB at 4 and Root at 6.
    tree.DeleteNode(tree.ModelB);
    EXPECT_EQ(tree.SearchNode(tree.ModelB), nullptr);
    EXPECT_NE(tree.SearchNode(tree.ModelB_Sub_2), nullptr);
    EXPECT_EQ(tree.GetRedpointCount("Root"), 6);
    // Reached through Root's children because SearchNode no longer finds a waypoint; index 1 is
    // ModelB by insertion order.
    EXPECT_EQ(tree.SearchNode("Root")->children[1].second->redPointCount, 4);
    // A waypoint still takes part in changes below it, so ModelB falls from 4 to 1 along with Root
    // from 6 to 3.
    tree.ChangeRedPointCount(tree.ModelB_Sub_2, -3);
    EXPECT_EQ(tree.GetRedpointCount("Root"), 3);
    EXPECT_EQ(tree.SearchNode("Root")->children[1].second->redPointCount, 1);

    // The whole tree gone: nothing stays lit.
    for (auto& entry : tree.dic)
        tree.DeleteNode(entry.second);
    // Root comes first in the loop and lives on as a waypoint until the last leaf goes. Paths
    // deleted earlier are skipped, so the remaining five passes count down to 0.
    EXPECT_TRUE(tree.root->children.empty());
    EXPECT_EQ(tree.root->passCount, 0);
    // The last report came with ModelB_Sub_1, whose deletion took Root from 1 to 0 while it was
    // still in the tree.
    EXPECT_EQ(shown["Root"], 0);
}

TEST(RedPointManagerTest, CallbacksThatChangeTheTreeDoNotDisturbTheReportInProgress) {
    FrameSandbox box;
    RedPointManager& tree = RedPointManager::Instance();
    std::vector<std::string> calls;
    auto record = [&calls](const std::string& what) {
        return [&calls, what](int n) { calls.push_back(what + std::to_string(n)); };
    };
    // Root's callback deletes the leaf being reported, registers more callbacks and removes itself.
    tree.SetCallBack("Root", "a", [&](int n) {
        calls.push_back("a" + std::to_string(n));
        // Replaces the stored function while it is running. The report calls its own copy, so the
        // captures used below stay alive.
        tree.SetCallBack("Root", "a", nullptr);
        for (int i = 0; i < 20; ++i)
            tree.SetCallBack("Root", "x" + std::to_string(i), record("x"));
        tree.SetCallBack(tree.ModelA, "late", record("late"));
        // The path stands at 8, 4, 3 here, so the deletion takes 3 and starts a nested report with
        // Root at 5 and ModelA at 1, before the outer one goes on to "b".
        tree.DeleteNode(tree.ModelA_Sub_2);
    });
    tree.SetCallBack("Root", "b", record("b"));
    tree.SetCallBack(tree.ModelA, "m", record("m"));
    tree.SetCallBack(tree.ModelA_Sub_2, "leaf", record("leaf"));
    tree.ChangeRedPointCount(tree.ModelA_Sub_2, 1);
    // Root's callbacks ran from the copy taken before the first one (a, then b; the x's only in the
    // report of the deletion, which took the leaf's 3 out of Root and ModelA). Every callback was given
    // the count as it stands when it runs, so none was left showing a stale 8; the gone leaf was not
    // reported.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "a8");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b8"), 0);
    // Once in the nested report and once when the outer report resumes with its copy, both times
    // with the count of 5.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b5"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "x5"), 20);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "leaf3"), 0);
    // The outer report copies ModelA's callbacks only when it gets there, so it includes "late",
    // registered during Root's turn.
    EXPECT_EQ(calls.back(), "late1");
    EXPECT_EQ(Counts{tree}(), (V{5, 1, 1, 0, 4, 1, 3}));
}
