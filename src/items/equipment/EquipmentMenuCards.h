#pragma once

#include <memory>

#include "ui/menu/AbstractScrollMenu.h"

namespace soulstride {

class Equipment;

/// The equipment tab's cards: one for each slot, beside the summed stats and the eternal armor.
class EquipmentMenuCards final : public AbstractScrollMenu {
public:
    void UpdateUI() override;

private:
    void OnCreated() override;
    void ShowCards();
    void AddDeveloperButtons(Widget& card, const std::shared_ptr<Equipment>& piece);
    void ShowTotals();

    Widget* _totalStats = nullptr;
    Widget* _eternalArmorPanel = nullptr;
    /// Stands in the eternal armor's place until that is unlocked.
    Widget* _wearHint = nullptr;
};

}  // namespace soulstride
