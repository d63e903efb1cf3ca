#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "progression/tree/WorldTreeNode.h"

namespace soulstride {

/// A node in the save file.
struct WorldTreeNodeData {
    std::string guid;
    NodeState state = NodeState::LOCKED;
    /// What is refunded if the node leaves the graph.
    double price = 0;

    void Members(Record& record);
};

/// The world tree as the player owns it: one node for each that the graph's paths reach, and the rules of buying them.
class SkillTree final : public Component, public Single<SkillTree> {
public:
    void CreateNodes();
    /// Restores the saved states, and refunds bought nodes that the graph no longer has.
    void HandleLoadedData(const std::vector<WorldTreeNodeData>& saved);
    bool HasRefunded() const { return !_refunded.empty(); }

    /// In the order in which the paths reach them; empty until the tree is built.
    const std::vector<WorldTreeNode*>& Nodes() const { return _nodes; }
    /// Null if there is none.
    WorldTreeNode* GetNode(std::string_view guid) const;
    std::vector<WorldTreeNode*> GetChildren(std::string_view guid) const;

    /// Whether it is on sale and the wallet covers it.
    bool CanBuy(const WorldTreeNode& node) const;
    /// Pays, switches the node on, puts its children on sale and saves. False if it can't be bought.
    bool Buy(WorldTreeNode& node);
    void UpdateLocks();
    void DeactivateActiveNodes();
    void ActivateDeactivatedNodes();

private:
    void Refund(const WorldTreeNodeData& vanished);
    void SwitchAll(NodeState from, NodeState to);

    std::vector<std::unique_ptr<WorldTreeNode>> _owned;
    std::vector<WorldTreeNode*> _nodes;
    std::set<std::string> _refunded;
};

}  // namespace soulstride
