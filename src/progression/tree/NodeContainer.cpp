/*
 * Reads the world tree's graph from a Record: the start node first, then the links, then the
 * nodes, each of which reads its own fields. Two small adapters hold references into a node, so
 * its position and its effect are read as nested records straight into place.
 */
#include "progression/tree/NodeContainer.h"

#include "engine/data/Record.h"
#include "progression/tree/NodeEffects.h"

namespace soulstride {

namespace {

struct Position {
    Vec2& point;

    void Members(Record& record) {
        record("x", point.x);
        record("y", point.y);
    }
};

/// An effect whose "$type" names its class. Graphs are only ever read.
struct TaggedEffect {
    std::shared_ptr<BaseWorldTreeNodeEffect>& effect;

    void Members(Record& record) {
        std::string className;
        record("$type", className);
        // The object has to exist before its fields can be read, because the virtual Members of
        // its class decides which fields there are.
        effect = BaseWorldTreeNodeEffect::Create(className);
        record.Require(effect != nullptr, "unknown effect \"" + className + "\"");
        if (effect) {
            effect->Members(record);
        }
    }
};

}  // namespace

void NodeData::Members(Record& record) {
    Position place{position};
    TaggedEffect tagged{effect};
    record("GUID", GUID);
    record("position", place);
    record("price", price);
    record("depth", depth);
    record("parentGuid", parentGuid);
    // A node without an effect keeps the pointer it had, which is null in a fresh NodeData.
    if (record.Has("effect")) {
        record("effect", tagged);
    }
    record.Require(price >= 0, "the price is negative");
}

void NodeLinkData::Members(Record& record) {
    record("baseNodeGuid", baseNodeGuid);
    record("targetNodeGuid", targetNodeGuid);
}

void NodeContainer::Members(Record& record) {
    record.Require(record.Has("startNode"), "there is no start node");
    record("startNode", startNode);
    record("nodeLinks", nodeLinks);
    record("nodeData", nodeData);
}

}  // namespace soulstride
