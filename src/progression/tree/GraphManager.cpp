/*
 * Parses the tree's JSON, walks from the start node to the leaves to record paths and depths, then
 * announces the graph or refuses it as a whole. Lookups scan the node and link lists by GUID, and
 * find nothing after a refusal.
 */
#include "progression/tree/GraphManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Record.h"
#include "engine/scene/Log.h"

namespace soulstride {

void GraphManager::Init(std::string_view json) {
    Path path;
    if (const auto error = FromJson(json, _nodeContainer)) {
        Refuse(*error);
    } else if (!BuildPaths(_nodeContainer.startNode.GUID, path)) {
        Refuse("its links form a cycle");
    } else {
        // Set before the event, so that a listener that calls Watch meanwhile binds at once
        // instead of waiting for an event already under way.
        _loaded = true;
        onDataLoaded.Raise(*this);
    }
}

const NodeData* GraphManager::GetNode(std::string_view guid) const {
    const auto found = std::ranges::find(_nodeContainer.nodeData, guid, &NodeData::GUID);
    return found == _nodeContainer.nodeData.end() ? nullptr : &*found;
}

BaseWorldTreeNodeEffect* GraphManager::GetEffect(std::string_view guid) const {
    const NodeData* node = GetNode(guid);
    return node ? node->effect.get() : nullptr;
}

std::vector<const NodeData*> GraphManager::GetChildren(std::string_view guid) const {
    std::vector<const NodeData*> children;
    for (const std::size_t index : ChildIndices(guid)) {
        children.push_back(&_nodeContainer.nodeData[index]);
    }
    return children;
}

// Scanning the nodes, not the links, gives node list order. Double links yield one index, and
// links to unknown nodes drop out.
std::vector<std::size_t> GraphManager::ChildIndices(std::string_view guid) const {
    std::vector<std::string_view> targets;
    for (const NodeLinkData& link : _nodeContainer.nodeLinks) {
        if (link.baseNodeGuid == guid) {
            targets.push_back(link.targetNodeGuid);
        }
    }
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < _nodeContainer.nodeData.size(); ++i) {
        if (std::ranges::count(targets, _nodeContainer.nodeData[i].GUID) > 0) {
            indices.push_back(i);
        }
    }
    return indices;
}

// `path` leads to `guid` without the start node, so a cycle through the start is noticed one step
// later, when its child comes up again.
bool GraphManager::BuildPaths(std::string_view guid, Path& path) {
    const std::vector<std::size_t> children = ChildIndices(guid);
    if (children.empty()) {
        _paths.push_back(path);
    }
    for (const std::size_t index : children) {
        NodeData& child = _nodeContainer.nodeData[index];
        if (std::ranges::count(path, child.GUID, &NodeData::GUID) > 0) {
            return false;
        }
        // The first path to reach a node sets its depth, with 1 for a child of the start. This
        // precedes the push because the path stores a copy.
        if (child.depth == -1) {
            child.depth = static_cast<int>(path.size()) + 1;
        }
        path.push_back(child);
        if (!BuildPaths(child.GUID, path)) {
            return false;
        }
        path.pop_back();
    }
    return true;
}

void GraphManager::Refuse(std::string_view reason) {
    Log::Error(fmt::format("The world tree's graph is refused: {}", reason));
    _nodeContainer = {};
    _paths.clear();
    _failed = true;
}

}  // namespace soulstride
