#pragma once

#include <memory>

#include "ui/menu/AbstractScrollMenu.h"

namespace soulstride {

class Equipment;

/// The repair screen: every worn piece with what it costs to mend it.
class RepairMenu final : public AbstractScrollMenu {
public:
    void UpdateUI() override;

private:
    void OnCreated() override;
    void AddSlot(const std::shared_ptr<Equipment>& piece);
    void Repair(Equipment& piece);

    Widget* _nothingWorn = nullptr;
};

}  // namespace soulstride
