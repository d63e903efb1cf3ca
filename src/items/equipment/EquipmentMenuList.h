#pragma once

#include "ui/menu/AbstractScrollMenu.h"

namespace soulstride {

/// The equipment tab's table: a row for each worn piece, a column for each stat, and their sums below.
class EquipmentMenuList final : public AbstractScrollMenu {
public:
    void UpdateUI() override;

private:
    void OnCreated() override;
};

}  // namespace soulstride
