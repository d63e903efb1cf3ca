#pragma once

#include "engine/widgets/Controls.h"

namespace soulstride {

class WorldTreeNode;

/// A node on the tree's page: its icon in a ring that is red while it is locked, yellow while it is on sale and green
/// once it is bought. One that the wallet covers shines.
class NodeButton final : public Button {
public:
    explicit NodeButton(WorldTreeNode& node) : _node(node) {}

    WorldTreeNode& Node() const { return _node; }
    Color CurrentDotColor() const { return _dotUI->color; }
    void PlayFeedbacks();
    /// Keeps the price legible while the map is zoomed out by `zoom`: the tag doesn't shrink with it.
    void FollowZoom(float zoom);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void AddPriceTag();
    void UpdateUI();

    WorldTreeNode& _node;
    Image* _shine = nullptr;
    Image* _background = nullptr;
    Image* _icon = nullptr;
    Image* _dotUI = nullptr;
    Widget* _priceTag = nullptr;
};

}  // namespace soulstride
