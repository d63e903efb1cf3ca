/*
 * Builds the panel and the hint once, then fills the panel for whichever node is selected. `Init`
 * is the way in: it swaps panel and hint, moves the frame to the new node and has `UpdateUI` read
 * the node's state. A purchase goes through `SkillTree` and, if it succeeds, runs `UpdateUI`
 * again. `UpdateUI` relies on a node and its frame being there, so its callers check for a node
 * first.
 */
#include "progression/tree/WorldTreeNodeInfo.h"

#include "core/helpers/Extensions.h"
#include "economy/statistics/Statistics.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/NodeButton.h"
#include "progression/tree/SkillTree.h"
#include "progression/tree/WorldTreeNodeIconManager.h"

namespace soulstride {

namespace {

constexpr float PANEL_HEIGHT = 140;

// A failed graph outranks the soul stones. The count is the lifetime one, so a player who has
// spent every stone still gets the plain hint.
const char* HintKey() {
    if (GraphManager::Instance()->HasFailed()) {
        return "WorldTree/Missing";
    }
    return Statistics::Instance()->Lifetime().soulStones > 0 ? "WorldTree/Hint" : "WorldTree/HintAscend";
}

}  // namespace

void WorldTreeNodeInfo::Init(NodeButton* node) {
    _node = node;
    _container->SetVisible(node != nullptr);
    _hint->SetVisible(node == nullptr);
    // Before `UpdateUI`, which colours the frame made here.
    MoveSelectionFrame();
    if (node) {
        UpdateUI();
    }
}

void WorldTreeNodeInfo::OnCreated() {
    _hint = &Add<Image>("Hint", "ui/kit/rounded", Theme::INK.WithAlpha(0.85f));
    _hint->Padding(20, 8).Place(At::BOTTOM, {0, -12});
    _hintUI = &Kit::Label(*_hint, Theme::NOTE);
    BuildPanel();
}

void WorldTreeNodeInfo::OnEnabled() {
    Widget::OnEnabled();
    // Chosen anew at each showing, as the first soul stones may have come in since.
    _hintUI->SetKey(HintKey());
    Init(nullptr);
}

void WorldTreeNodeInfo::BuildPanel() {
    _container =
        &Kit::Panel(*this, "NodeInfo").Row(16).Padding(22, 12).Fill({-3, 0, -3, -3}, At::BOTTOM).Height(PANEL_HEIGHT);
    _iconUI = &Kit::DiscIcon(*_container, {}, 92);
    Widget& texts = Kit::Down(*_container, 2).Gather(At::LEFT).Grow();
    Widget& heading = Kit::Across(texts);
    _titleUI = &Kit::Label(heading, Theme::HEADING.Sized(28));
    _lockedUI = &Kit::Caption(heading, "WorldTree/Locked", Theme::NOTE.Sized(22)).SetColor(Theme::RED).Align(At::RIGHT);
    _lockedUI->Grow();
    _effectUI = &texts.Add<Text>("NodeEffect", Theme::NOTE);

    _purchaseButton = Kit::PriceButton(*_container, "BuyNode", "icons/currency/soul_stone");
    _purchaseButton.button->onClick.Subscribe(this, &WorldTreeNodeInfo::OnPurchaseButtonClick);
    const Kit::IconAmount owned = Kit::Amount(*_container, "icons/ui/check", Theme::GAIN.Sized(28));
    owned.amount->SetKey("WorldTree/Owned");
    _ownedUI = &owned.group->Gather(At::CENTER).Width(224);
}

// The frame is a child of the node's button, so the old one is destroyed and the new node gets its
// own. With no node selected, only the first half happens.
void WorldTreeNodeInfo::MoveSelectionFrame() {
    if (_selectionFrame) {
        _selectionFrame->GetObject().Destroy();
    }
    if (_node) {
        _selectionFrame = &_node->Add<Image>("Selection", "ui/world_tree/selection");
        _selectionFrame->spin = 40;
        _selectionFrame->Fill(-18);
    }
}

void WorldTreeNodeInfo::UpdateUI() {
    const WorldTreeNode& node = _node->Node();
    const BaseWorldTreeNodeEffect* effect = node.Data().effect.get();
    const bool owned = node.State() == NodeState::ACTIVATED;
    _iconUI->sprite = WorldTreeNodeIconManager::Instance()->GetIcon(effect);
    _titleUI->SetText(effect ? effect->GetDescription(DescriptionType::SHORT) : "");
    _effectUI->SetText(effect ? effect->GetDescription(DescriptionType::LONG) : "");
    _lockedUI->SetVisible(node.State() == NodeState::LOCKED);
    _ownedUI->SetVisible(owned);
    // The price button gives way to the owned mark once the node is activated. A locked node keeps
    // its button, and `CanBuy` decides whether it can be pressed.
    _purchaseButton.button->SetVisible(!owned);
    _purchaseButton.button->SetInteractable(SkillTree::Instance()->CanBuy(node));
    _purchaseButton.label->SetText(Extensions::ToStringFormatted(node.Price()));
    _selectionFrame->color = _node->CurrentDotColor();
}

void WorldTreeNodeInfo::OnPurchaseButtonClick() {
    if (_node && SkillTree::Instance()->Buy(_node->Node())) {
        // First, because it makes `_ownedUI` visible, on which the effect below plays.
        UpdateUI();
        _node->PlayFeedbacks();
        _onPurchaseFeedbacks.Play(_ownedUI->GetObject());
    }
}

}  // namespace soulstride
