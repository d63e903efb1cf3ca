#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class NodeConnectionDrawer;
class PinchZoom;
class ScrollView;
class Widget;
class WorldTreeNodeInfo;

/// The world tree's page of the menu: a map of the tree to drag and to pinch, under the selected node's panel. The
/// buttons are built when the page is first shown.
class WorldTreePage final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    void BuildMap(Widget& frame);
    void BuildNodeButtons();
    void LookAtCheapestOffer();

    ScrollView* _view = nullptr;
    PinchZoom* _zoom = nullptr;
    NodeConnectionDrawer* _connectionDrawer = nullptr;
    WorldTreeNodeInfo* _nodeInfo = nullptr;
    bool _hasButtons = false;
    /// The next showing opens on the cheapest offer, at the map's own size: the first, and the first after an
    /// ascension, which leaves the player soul stones to spend.
    bool _lookAtOffer = true;
};

}  // namespace soulstride
