#pragma once

#include <array>
#include <deque>

#include "economy/energy/EnergyGeneratorSlot.h"

namespace soulstride {

/// The energy page: the total and its four bonuses, beside the five tiers of generators.
class EnergyMenu final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override { UpdateUI(); }
    void Tick() override { UpdateUI(); }
    void BuildSummary(Widget& parent);
    void ToggleDescription();
    void UpdateUI();

    Text* _totalEnergyUI = nullptr;
    Widget* _bonuses = nullptr;
    std::array<Text*, 4> _bonusUI{};
    Text* _descriptionUI = nullptr;
    std::deque<EnergyGeneratorSlot> _slots;
};

}  // namespace soulstride
