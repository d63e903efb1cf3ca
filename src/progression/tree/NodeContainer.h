#pragma once

// The world tree's graph, as its file has it.

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace soulstride {

class BaseWorldTreeNodeEffect;
class Record;

struct NodeData {
    std::string GUID;
    /// In layout units, 50 to a grid cell, y down.
    Vec2 position{};
    /// Soul stones.
    double price = 0;
    /// Steps from the start node, along the first path that reaches it.
    int depth = -1;
    /// Shared by all copies of the node. May be null.
    std::shared_ptr<BaseWorldTreeNodeEffect> effect;
    /// The node whose purchase keeps this one on sale.
    std::string parentGuid;

    void Members(Record& record);
};

struct NodeLinkData {
    std::string baseNodeGuid;
    std::string targetNodeGuid;

    void Members(Record& record);
};

struct NodeContainer {
    /// Where all paths begin. It is neither shown nor sold.
    NodeData startNode;
    std::vector<NodeLinkData> nodeLinks;
    std::vector<NodeData> nodeData;

    void Members(Record& record);
};

}  // namespace soulstride
