#pragma once

#include "engine/effects/Effect.h"
#include "ui/kit/Kit.h"

namespace soulstride {

class NodeButton;

/// The panel along the bottom of the tree's page: what the selected node does, and the button that buys it. While no
/// node is selected, a hint stands in its place.
class WorldTreeNodeInfo final : public Widget {
public:
    /// Selects a node, or with null none.
    void Init(NodeButton* node);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void BuildPanel();
    void MoveSelectionFrame();
    void UpdateUI();
    void OnPurchaseButtonClick();

    Handle<NodeButton> _node;
    Handle<Image> _selectionFrame;
    Widget* _hint = nullptr;
    Text* _hintUI = nullptr;
    Widget* _container = nullptr;
    Image* _iconUI = nullptr;
    Text* _titleUI = nullptr;
    Text* _effectUI = nullptr;
    Text* _lockedUI = nullptr;
    Widget* _ownedUI = nullptr;
    Kit::LabeledButton _purchaseButton;
    Effect _onPurchaseFeedbacks{"punch"};
};

}  // namespace soulstride
