/*
 * Keeps one node's state, passes changes on to its effect and listeners, and derives its lock from
 * its parent.
 */
#include "progression/tree/WorldTreeNode.h"

#include <cmath>

#include "progression/tree/NodeEffects.h"
#include "progression/tree/SkillTree.h"

namespace soulstride {

Vec2 WorldTreeNode::Cell() const {
    // Rounding absorbs small offsets: an x of 149 gives 2.98, so cell 3.
    const Vec2 cells = _nodeData.position / 5.0f / 10.0f;
    return {std::nearbyint(cells.x), std::nearbyint(cells.y)};
}

void WorldTreeNode::SetState(NodeState state, bool triggerEvent) {
    _state = state;
    if (triggerEvent && _nodeData.effect) {
        if (state == NodeState::ACTIVATED) {
            _nodeData.effect->OnActivation();
        } else if (state == NodeState::DEACTIVATED) {
            _nodeData.effect->OnDeactivation();
        }
    }
    // Raised even if the state is the same or triggerEvent is false, which only holds back the
    // effect.
    onStateChanged.Raise();
}

void WorldTreeNode::UpdateStateIfNeeded() {
    if (_state == NodeState::ACTIVATED) {
        return;
    }
    // Null if no node has that GUID.
    const WorldTreeNode* parent = _worldTree.GetNode(_nodeData.parentGuid);
    if (_isFirstNode || (parent && parent->State() == NodeState::ACTIVATED)) {
        SetState(NodeState::UNLOCKED, true);
    } else if (_state == NodeState::UNLOCKED) {
        SetState(NodeState::LOCKED, true);
    }
}

}  // namespace soulstride
