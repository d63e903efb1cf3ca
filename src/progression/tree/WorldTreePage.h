#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

class NodeConnectionDrawer;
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
    NodeConnectionDrawer* _connectionDrawer = nullptr;
    WorldTreeNodeInfo* _nodeInfo = nullptr;
    bool _hasButtons = false;
};

}  // namespace soulstride
