/*
 * Shows one tree node as a button made of layers, added from back to front. OnCreated builds them
 * and subscribes UpdateUI to the node's state and to the soul stones. UpdateUI recolours what
 * OnCreated made, so creation has to come first.
 */
#include "progression/tree/NodeButton.h"

#include <algorithm>

#include "core/helpers/Extensions.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/effects/Effect.h"
#include "progression/tree/NodeEffects.h"
#include "progression/tree/SkillTree.h"
#include "progression/tree/WorldTreeNodeIconManager.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

constexpr float UNLOCK_SIDE = 112;
constexpr float BONUS_SIDE = 90;
/// At full brightness.
constexpr Color BACKGROUND = Color::Hex(0xb89cff);

struct Look {
    Color ring;
    float iconValue;
    float backgroundValue;
};

/// By `NodeState`. A node that is switched off keeps the look that it had.
constexpr Look LOOKS[] = {
    {Color::Hex(0xb8505a), 0.3f, 0.2f}, {Color::Hex(0xffd84a), 1, 0.6f}, {Color::Hex(0x9ef05a), 1, 1}};

// Replaces the brightness and keeps hue and saturation, so white at 0.3 becomes a dark grey.
Color Dimmed(Color color, float value) {
    Extensions::HSV hsv = Extensions::ToHSV(color);
    hsv.value = value;
    return Extensions::ToColor(hsv);
}

// Goes by the class name: a new effect needs this prefix to get the larger button. No effect
// counts as a bonus.
bool OpensSomethingNew(const BaseWorldTreeNodeEffect* effect) {
    return effect && effect->ClassName().starts_with("NodeEffect_Unlock");
}

}  // namespace

void NodeButton::PlayFeedbacks() {
    PlayEffect("tree/node_bought", GetObject());
}

void NodeButton::OnCreated() {
    const BaseWorldTreeNodeEffect* effect = _node.Data().effect.get();
    const float side = OpensSomethingNew(effect) ? UNLOCK_SIDE : BONUS_SIDE;
    Size(side, side);
    clickSound = "tab";

    _shine = &Add<Image>("Shine", "ui/kit/rays", Theme::GOLD);
    _shine->spin = 20;
    // The negative inset lets the rays reach past the button, by 61.6 at a side of 112.
    _shine->Fill(-side * 0.55f);
    _background = &Add<Image>("Background", "ui/kit/circle", BACKGROUND);
    _background->Fill(6);
    _icon = &Kit::Icon(*this, WorldTreeNodeIconManager::Instance()->GetIcon(effect), side * 0.64f);
    _dotUI = &Add<Image>("Ring", "ui/kit/node_ring");
    AddPriceTag();

    _node.onStateChanged.Subscribe(this, &NodeButton::UpdateUI);
    // The wallet can make a node affordable without any change to the node itself.
    CurrencyController::Instance()->onSoulStonesChanged.Subscribe(this, &NodeButton::UpdateUI);
}

void NodeButton::OnEnabled() {
    Button::OnEnabled();
    UpdateUI();
}

void NodeButton::FollowZoom(float zoom) {
    // At a zoom of 0.5 the tag is scaled by 2 and keeps its size on screen. From 1 upwards it
    // stays at 1 and grows with the map. `zoom` must be above 0.
    _priceTag->GetObject().scale = Vec2{std::max(1 / zoom, 1.0f)};
}

void NodeButton::AddPriceTag() {
    _priceTag = &Add<Image>("Price", "ui/kit/rounded", Theme::INK);
    _priceTag->Row(2).Padding({5, 1, 9, 1}).Anchor(At::BOTTOM, At::CENTER, {0, -2});
    Kit::Icon(*_priceTag, "icons/currency/soul_stone", 22);
    Kit::Label(*_priceTag, Theme::ON_BAR, Extensions::ToStringFormatted(_node.Price()));
}

void NodeButton::UpdateUI() {
    const NodeState state = _node.State();
    _shine->SetVisible(SkillTree::Instance()->CanBuy(_node));
    _priceTag->SetVisible(state == NodeState::UNLOCKED);
    // LOOKS has no entry for DEACTIVATED, so indexing with it would run past the end. The other
    // states must keep the values 0 to 2 in the table's order.
    if (state != NodeState::DEACTIVATED) {
        const Look& look = LOOKS[static_cast<int>(state)];
        _dotUI->color = look.ring;
        _icon->color = Dimmed(WHITE, look.iconValue);
        _background->color = Dimmed(BACKGROUND, look.backgroundValue);
    }
}

}  // namespace soulstride
