/*
 * Earns XP from gained items and turns the cauldron's level into a better chance of item drops.
 * Both need a cauldron in the inventory; gains made without one earn nothing later.
 */
#include "items/tools/CauldronController.h"

#include <algorithm>
#include <array>

#include "items/inventory/Inventory.h"

namespace soulstride {

namespace {

constexpr std::array METALS{ItemName::CopperOre, ItemName::IronOre,   ItemName::GoldOre,   ItemName::CopperIngot,
                            ItemName::IronIngot, ItemName::GoldIngot, ItemName::ScrapMetal};

}  // namespace

void CauldronController::OnCreated() {
    // The override replaces the base version, so the base setup has to be called here.
    ToolController::OnCreated();
    Inventory::Instance()->onItemAdded.Subscribe(this, &CauldronController::OnItemAdded);
}

void CauldronController::IncXP(double amount) {
    if (Inventory::Instance()->HasItem(ItemName::Cauldron, 1)) {
        Gain(amount);
    }
}

float CauldronController::ItemDropChanceFactor() const {
    // Each level adds one percent: level 25 gives 1.25.
    return Inventory::Instance()->HasItem(ItemName::Cauldron, 1) ? static_cast<float>(Level()) / 100 + 1 : 1;
}

void CauldronController::OnLevelUp() {
    AnnounceLevel(ItemName::Cauldron);
}

void CauldronController::OnItemAdded(const InventoryArgs& gain) {
    // Tools and the listed metals give no XP, whatever their definition says.
    if (gain.item->itemType != ItemType::Tool && std::ranges::count(METALS, gain.item->itemName) == 0) {
        // Widened before multiplying, so a large amount can't overflow an int. Three items at 4 XP
        // give 12.
        IncXP(static_cast<double>(gain.amount) * gain.item->cauldronXp);
    }
}

}  // namespace soulstride
