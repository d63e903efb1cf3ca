#include "items/tools/PickaxeController.h"

#include "items/tools/ToolTables.h"

namespace soulstride {

namespace {

auto IsNamed(ItemName name) {
    return [name](const ItemSO* ore) { return ore && ore->itemName == name; };
}

}  // namespace

void PickaxeController::IncXP(double amount) {
    OnXpChanged.Raise({Gain(amount)});
}

int PickaxeController::Damage() const {
    return std::min(Level() / 25 + 1, 3);
}

const ItemSO* PickaxeController::GetItem() {
    const auto* entry = _ores.PickLootDropItem();
    return entry ? entry->item.Get() : nullptr;
}

float PickaxeController::GetItemDropChance(ItemName itemName) const {
    return ToolTables::Percent(_ores, IsNamed(itemName));
}

void PickaxeController::OnLevelChanged() {
    _ores = Assets().Load<OreLDT>("tools/ores");
    ToolTables::Reweight(_ores, Level(), IsNamed(ItemName::None));
}

}  // namespace soulstride
