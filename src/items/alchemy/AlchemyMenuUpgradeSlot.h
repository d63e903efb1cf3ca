#pragma once

#include "items/alchemy/AlchemyPointsUI.h"

namespace soulstride {

struct AlchemyUpgradeSO;

/// The row of one upgrade: what it does, how far it is bought, and the button with the price of the next step.
class AlchemyMenuUpgradeSlot final : public Component {
public:
    /// Add it to a row's object.
    explicit AlchemyMenuUpgradeSlot(const AlchemyUpgradeSO& upgrade) : _upgrade(upgrade) {}

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void UpdateUI();
    void Buy();

    const AlchemyUpgradeSO& _upgrade;
    Image* _background = nullptr;
    Kit::LabeledBar _countUI;
    Text* _bonusUI = nullptr;
    Button* _button = nullptr;
    AlchemyPointsUI _priceUI;
    Widget* _completeUI = nullptr;
};

}  // namespace soulstride
