/*
 * Builds a world-space panel with a health bar and refreshes it each time the node raises
 * onHealthChanged.
 */
#include "run/mining/ResourceNodeInfo.h"

#include <fmt/format.h>

#include "run/mining/ResourceNode.h"

namespace soulstride {

void ResourceNodeInfo::Init(ResourceNode& node) {
    Canvas& canvas = GetObject().Add<Canvas>(Theme::Order::WORLD_PANELS, Canvas::Space::WORLD);
    Image& panel = Kit::Panel(canvas, "OreNodePanel");
    panel.Solid(false).Column(4).Padding({18, 12, 18, 16}).Anchor(At::CENTER, At::BOTTOM, {0, -20}).Width(230);
    Kit::Amount(panel, "icons/items/pickaxe", Theme::HEADING.Sized(26), 32).amount->SetKey("Mining/OreNode");
    _healthBar = Kit::Bar(panel, "OreNodeHealth", Kit::Fill::GOLD);
    _healthBar.bar->SetValue(1);
    ShowHealth(node);
    PlayEffect("appear", panel.GetObject());
    // Node and panel are captured by reference. The panel hangs below the node's object, so it
    // must not be moved to a parent that the node can outlive.
    node.onHealthChanged.Subscribe(this, [this, &node, &panel] {
        ShowHealth(node);
        _hitFeedbacks.Play(panel.GetObject());
    });
}

void ResourceNodeInfo::ShowHealth(const ResourceNode& node) const {
    // The casts avoid integer division, which would give 0 for 7 of 20 instead of 0.35.
    _healthBar.bar->MoveTo(static_cast<float>(node.Health()) / static_cast<float>(node.HealthMax()));
    _healthBar.label->SetText(fmt::format("{}/{}", node.Health(), node.HealthMax()));
}

}  // namespace soulstride
