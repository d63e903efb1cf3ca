#pragma once

#include "engine/scene/Event.h"
#include "progression/tree/NodeContainer.h"
#include "progression/tree/NodeState.h"

namespace soulstride {

class SkillTree;

/// One node of the built tree: its place in the graph and whether it is bought. `NodeButton` shows it.
class WorldTreeNode final {
public:
    WorldTreeNode(NodeData nodeData, const SkillTree& worldTree, bool isFirstNode)
        : _nodeData(std::move(nodeData)), _worldTree(worldTree), _isFirstNode(isFirstNode) {}

    Event<> onStateChanged;

    const NodeData& Data() const { return _nodeData; }
    const std::string& GUID() const { return _nodeData.GUID; }
    double Price() const { return _nodeData.price; }
    NodeState State() const { return _state; }
    /// Its position, snapped to the grid and counted in cells.
    Vec2 Cell() const;

    /// With `triggerEvent`, `ACTIVATED` switches the effect on and `DEACTIVATED` switches it off.
    void SetState(NodeState state, bool triggerEvent);
    /// Puts a node that isn't active on sale or locks it, as its parent demands.
    void UpdateStateIfNeeded();

private:
    NodeData _nodeData;
    const SkillTree& _worldTree;
    bool _isFirstNode;
    NodeState _state = NodeState::LOCKED;
};

}  // namespace soulstride
