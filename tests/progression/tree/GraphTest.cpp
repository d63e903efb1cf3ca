/*
 * Feeds small hand-written graphs to the graph manager and the skill tree built on it. Loading
 * turns links into paths, CreateNodes makes one tree node for each node on a path, and state
 * changes fire the effects that unlock features. The fixture starts from an empty rig, so nothing
 * but these three components takes part.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "progression/features/FeatureManager.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/SkillTree.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

/// Each link is two letters, "Sa" for one from the start node S to node a.
std::string Graph(std::string_view nodes, std::initializer_list<std::string_view> links) {
    std::string joined;
    for (const std::string_view link : links) {
        // The first character of a link is its start and the second its end. A comma goes before
        // each link but the first.
        joined += fmt::format(R"({}{{"baseNodeGuid": "{}", "targetNodeGuid": "{}"}})", joined.empty() ? "" : ",",
                              link[0], link[1]);
    }
    // The nodes are inserted as they are, which lets a test pass in fields that the loader has to
    // refuse.
    return fmt::format(R"({{"startNode": {{"GUID": "S"}}, "nodeData": [{}], "nodeLinks": [{}]}})", nodes, joined);
}

class GraphTest : public testing::Test {
protected:
    // Members are built in this order, so the rig's root exists before the components are added to
    // it.
    Rig rig{Rig::Start::EMPTY};
    GraphManager& graph = rig.Root().Add<GraphManager>();
    FeatureManager& features = rig.Root().Add<FeatureManager>();
    SkillTree& tree = rig.Root().Add<SkillTree>();
};

TEST_F(GraphTest, PathsRunDepthFirstInNodeOrderAndASharedNodeIsBuiltOnce) {
    // The links name d before b and repeat ab, but the paths follow the order of the nodes and
    // take the repeat once. No link leads to x, so it gets no tree node.
    graph.Init(Graph(
        R"({"GUID": "a", "position": {"x": 125, "y": 175}}, {"GUID": "b"}, {"GUID": "c"}, {"GUID": "d"}, {"GUID": "x"})",
        {"Sa", "ad", "ab", "ab", "bc", "cd"}));
    std::string paths;
    for (const GraphManager::Path& path : graph.Paths()) {
        for (const NodeData& node : path) {
            paths += node.GUID + std::to_string(node.depth);
        }
        paths += ' ';
    }
    // d shows depth 4 in the short path too, although it stands second there: the depth belongs to
    // the node, not to its place in a path.
    EXPECT_EQ(paths, "a1b2c3d4 a1d4 ");

    tree.CreateNodes();
    EXPECT_EQ(tree.Nodes().size(), 4u);
    EXPECT_EQ(tree.GetNode("a")->Cell(), Vec2(2, 4));
    tree.GetNode("a")->SetState(NodeState::ACTIVATED, true);  // It has no effect to fire.
    EXPECT_TRUE(rig.Errors().empty());
}

TEST_F(GraphTest, RefusesWhatItCannotUse) {
    // In turn: empty text, a JSON null, text that breaks off, a cycle between a and b, a type that
    // is no effect, and a negative price.
    for (const std::string& text : {std::string(), std::string("null"), std::string("{\"startNode\": "),
                                    Graph(R"({"GUID": "a"}, {"GUID": "b"})", {"Sa", "ab", "ba"}),
                                    Graph(R"({"GUID": "a", "effect": {"$type": "SaveSystem"}})", {"Sa"}),
                                    Graph(R"({"GUID": "a", "price": -1})", {"Sa"})}) {
        // A new manager for each text, and a cleared log, keep one failure from showing up in the
        // next. Exactly one error is expected, with no paths or nodes left over.
        GraphManager& fresh = rig.Root().AddChild("Other").Add<GraphManager>();
        fresh.onDataLoaded.Subscribe(&fresh, [&text] { ADD_FAILURE() << "accepted: " << text; });
        rig.log.clear();
        fresh.Init(text);
        EXPECT_TRUE(fresh.HasFailed() && fresh.Paths().empty() && !fresh.GetNode("a")) << text;
        EXPECT_EQ(rig.Errors().size(), 1u) << text;
    }
}

TEST_F(GraphTest, AnEffectFiresOncePerChangeAndAFeatureFollowsItsFirstNode) {
    std::string changes;
    graph.WatchFeature(&graph, Feature::STOMP_ATTACK, [&changes](bool unlocked) { changes += unlocked ? '+' : '-'; });
    const std::string stomp = R"("effect": {"$type": "NodeEffect_UnlockFeature", "feature": "STOMP_ATTACK"})";
    graph.Init(
        Graph(R"({"GUID": "a", )" + stomp + R"(}, {"GUID": "b", "parentGuid": "a", )" + stomp + "}", {"Sa", "ab"}));
    tree.CreateNodes();

    // b fires once and a stays deactivated, since its second entry is passed over. Loading b again
    // changes nothing, so there is a single plus.
    tree.HandleLoadedData({{"b", NodeState::ACTIVATED}, {"a", NodeState::DEACTIVATED}, {"a", NodeState::ACTIVATED}});
    tree.HandleLoadedData({{"b", NodeState::ACTIVATED}});
    EXPECT_EQ(changes, "+");
    // b is active, but the feature follows a, the first node that carries it.
    EXPECT_FALSE(features.IsStompAttackUnlocked());

    tree.ActivateDeactivatedNodes();
    EXPECT_TRUE(features.IsStompAttackUnlocked());
    tree.DeactivateActiveNodes();
    EXPECT_FALSE(features.IsStompAttackUnlocked());
    // One plus and one minus for each of the two nodes.
    EXPECT_EQ(changes, "++--");

    // a hangs on the start node and becomes available; b stays shut because its parent is not
    // active.
    tree.UpdateLocks();
    EXPECT_EQ(tree.GetNode("a")->State(), NodeState::UNLOCKED);
    EXPECT_EQ(tree.GetNode("b")->State(), NodeState::DEACTIVATED);
}

}  // namespace
}  // namespace soulstride
