/*
 * Lays out the tree's page once and fills its map when there are nodes to show. `OnCreated` builds
 * the header, the map and the details; `OnEnabled` refreshes the locks, makes the buttons on the
 * first showing that finds nodes, and may then centre the map on an offer. Taps go to `_nodeInfo`:
 * a button selects its node, the backdrop clears the selection.
 */
#include "progression/tree/WorldTreePage.h"

#include <algorithm>
#include <utility>

#include "core/input/PinchZoom.h"
#include "economy/wallet/SoulStoneDisplays.h"
#include "progression/ascension/AscencionController.h"
#include "progression/tree/NodeButton.h"
#include "progression/tree/NodeConnectionDrawer.h"
#include "progression/tree/SkillTree.h"
#include "progression/tree/WorldTreeNodeInfo.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

/// What lies behind the nodes. Unlike a button, it doesn't dip under the finger.
class Backdrop final : public Widget {
public:
    Event<> onTap;

private:
    bool TakesPresses() const override { return true; }

    void OnRelease(bool clicked) override {
        if (clicked) {
            onTap.Raise();
        }
    }
};

}  // namespace

void WorldTreePage::OnCreated() {
    Widget& header = TabMenu::Instance()->Header(MenuPage::WORLD_TREE);
    const Kit::IconAmount stones = Kit::Amount(header, "icons/currency/soul_stone", Theme::VALUE.Sized(32), 48);
    stones.group->Padding(16, 0);
    stones.amount->SetColor(Theme::VIOLET).GetObject().Add<DisplaySoulStones>();

    Image& sky = GetObject().Get<Widget>()->Add<Image>("Sky", "ui/world_tree/sky");
    sky.stretched = true;
    sky.Grow();
    BuildMap(sky);
    _nodeInfo = &sky.Add<WorldTreeNodeInfo>("Details");
    // Only noted here; `OnEnabled` acts on it at the next showing.
    AscencionController::Instance()->onAscended.Subscribe(this, [this] { _lookAtOffer = true; });
}

void WorldTreePage::OnEnabled() {
    SkillTree::Instance()->UpdateLocks();
    if (!_hasButtons && !SkillTree::Instance()->Nodes().empty()) {
        BuildNodeButtons();
    }
    // The order of the test matters: while there are no buttons the exchange isn't reached, so the
    // request stays pending for a later showing.
    if (_hasButtons && std::exchange(_lookAtOffer, false)) {
        LookAtCheapestOffer();
    }
}

void WorldTreePage::BuildMap(Widget& frame) {
    _view = &frame.Add<ScrollView>("TreeView", ScrollView::Axes::BOTH);
    Backdrop& map = _view->Add<Backdrop>("Map");
    map.Solid();
    map.onTap.Subscribe(this, [this] { _nodeInfo->Init(nullptr); });
    _zoom = &map.GetObject().Add<PinchZoom>(map.GetObject());
    // The buttons are looked up at each zoom, since none exist yet when this is subscribed.
    _zoom->onZoomed.Subscribe(this, [this](float zoom) {
        for (NodeButton* button : _connectionDrawer->GetObject().GetAllInChildren<NodeButton>()) {
            button->FollowZoom(zoom);
        }
    });
    _connectionDrawer = &map.Add<NodeConnectionDrawer>("Branches");
}

void WorldTreePage::BuildNodeButtons() {
    _hasButtons = true;
    _connectionDrawer->DrawConnections();
    for (WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        NodeButton& button = _connectionDrawer->Add<NodeButton>(node->GUID(), *node);
        button.Anchor(At::TOP_LEFT, At::CENTER, _connectionDrawer->PlaceOf(*node));
        button.onClick.Subscribe(this, [this, &button] { _nodeInfo->Init(&button); });
    }
}

// False sorts before true, so an unlocked node at 50 beats a locked one at 10, and price decides
// among equals. If none is unlocked, the cheapest of the rest is taken. There must be at least one
// node, which `_hasButtons` vouches for.
void WorldTreePage::LookAtCheapestOffer() {
    const auto rank = [](const WorldTreeNode* node) {
        return std::pair{node->State() != NodeState::UNLOCKED, node->Price()};
    };
    _zoom->Reset();
    _view->CenterOn(_connectionDrawer->PlaceOf(*std::ranges::min(SkillTree::Instance()->Nodes(), {}, rank)));
}

}  // namespace soulstride
