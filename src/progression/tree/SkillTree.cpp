/*
 * Builds the player's nodes from the graph's paths, restores their saved states and carries out
 * purchases. CreateNodes has to run before HandleLoadedData: with no nodes yet, every bought entry
 * would look vanished and be refunded. State changes go through WorldTreeNode::SetState, which
 * also switches the effects. _owned keeps the nodes alive, while _nodes lists the same nodes as
 * plain pointers for the lookups.
 */
#include "progression/tree/SkillTree.h"

#include <algorithm>

#include "core/save/SaveSystem.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Record.h"
#include "engine/scene/Log.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

void WorldTreeNodeData::Members(Record& record) {
    record("guid", guid);
    record("state", state);
    record("price", price);
    // Refund may pay this amount back, so a negative one would take soul stones away.
    record.Require(price >= 0, "the price is negative");
}

void SkillTree::CreateNodes() {
    for (const GraphManager::Path& path : GraphManager::Instance()->Paths()) {
        for (const NodeData& node : path) {
            // Paths can share nodes, and only the first meeting creates one.
            if (!GetNode(node.GUID)) {
                // The last argument is true only for the very first node, while the list is still
                // empty. The pointer stays valid when _owned grows, since only the unique_ptrs
                // move.
                _owned.push_back(std::make_unique<WorldTreeNode>(node, *this, _nodes.empty()));
                _nodes.push_back(_owned.back().get());
            }
        }
    }
    if (_nodes.empty()) {
        Log::Warning("GraphManager.Paths: empty");
    }
}

void SkillTree::HandleLoadedData(const std::vector<WorldTreeNodeData>& saved) {
    for (WorldTreeNode* node : _nodes) {
        const auto entry = std::ranges::find(saved, node->GUID(), &WorldTreeNodeData::guid);
        if (entry != saved.end()) {
            // A DEACTIVATED node gets its state without a call to its effect, while an ACTIVATED
            // one switches its effect on.
            node->SetState(entry->state, entry->state != NodeState::DEACTIVATED);
        }
    }
    for (const WorldTreeNodeData& entry : saved) {
        if (!GetNode(entry.guid)) {
            Refund(entry);
        }
    }
}

WorldTreeNode* SkillTree::GetNode(std::string_view guid) const {
    const auto found = std::ranges::find(_nodes, guid, &WorldTreeNode::GUID);
    return found == _nodes.end() ? nullptr : *found;
}

std::vector<WorldTreeNode*> SkillTree::GetChildren(std::string_view guid) const {
    const std::vector<const NodeData*> linked = GraphManager::Instance()->GetChildren(guid);
    std::vector<WorldTreeNode*> children;
    for (WorldTreeNode* node : _nodes) {
        // The result follows the order of _nodes, not that of the links.
        if (std::ranges::count(linked, node->GUID(), &NodeData::GUID) > 0) {
            children.push_back(node);
        }
    }
    return children;
}

bool SkillTree::CanBuy(const WorldTreeNode& node) const {
    return node.State() == NodeState::UNLOCKED && node.Price() <= CurrencyController::Instance()->SoulStones();
}

bool SkillTree::Buy(WorldTreeNode& node) {
    if (!CanBuy(node)) {
        return false;
    }
    CurrencyController::Instance()->Purchase(node.Price(), Currency::SOUL_STONES, [this, &node] {
        node.SetState(NodeState::ACTIVATED, true);
        for (WorldTreeNode* child : GetChildren(node.GUID())) {
            // A child that is already on sale or bought through another parent keeps its state.
            if (child->State() == NodeState::LOCKED) {
                child->SetState(NodeState::UNLOCKED, true);
            }
        }
    });
    SaveSystem::Instance()->Save();
    SaveSystem::Instance()->CreateSkillTreeBackup();
    return true;
}

void SkillTree::UpdateLocks() {
    for (WorldTreeNode* node : _nodes) {
        // One pass is enough, as updating a node never makes it ACTIVATED, the only parent state
        // that counts.
        node->UpdateStateIfNeeded();
    }
}

void SkillTree::DeactivateActiveNodes() {
    SwitchAll(NodeState::ACTIVATED, NodeState::DEACTIVATED);
}

void SkillTree::ActivateDeactivatedNodes() {
    SwitchAll(NodeState::DEACTIVATED, NodeState::ACTIVATED);
}

void SkillTree::Refund(const WorldTreeNodeData& vanished) {
    const bool bought = vanished.state == NodeState::ACTIVATED || vanished.state == NodeState::DEACTIVATED;
    // The save and its backup may both list it.
    if (bought && _refunded.insert(vanished.guid).second) {
        CurrencyController::Instance()->RefundSoulStones(vanished.price);
    }
}

void SkillTree::SwitchAll(NodeState from, NodeState to) {
    for (WorldTreeNode* node : _nodes) {
        if (node->State() == from) {
            node->SetState(to, true);
        }
    }
}

}  // namespace soulstride
