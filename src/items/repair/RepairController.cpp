/*
 * Works out what a repair costs in ingots and carries it out. TryRepair charges exactly what
 * GetRequiredMaterialCost returns, and RepairMenu shows the same figures.
 */
#include "items/repair/RepairController.h"

#include <algorithm>
#include <array>

#include "core/numbers/Saturating.h"
#include "core/save/SaveSystem.h"
#include "items/equipment/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/tools/HammerController.h"

namespace soulstride {

namespace {

/// By rarity: the share of the recipe's ingots that one point of durability costs.
constexpr std::array COST_PER_POINT{0.0075f, 0.0075f, 0.01f, 0.01f, 0.011f, 0.011f, 0.015f, 0.015f, 0.015f};

// An ingot that the recipe lacks counts as 0, which the caller raises to the minimum of 1.
float RecipeAmount(const CraftingRecipeSO& recipe, ItemName ingot) {
    const auto line =
        std::ranges::find(recipe.input, ingot, [](const CraftingData& data) { return data.item->itemName; });
    return line == recipe.input.end() ? 0 : static_cast<float>(line->amount);
}

}  // namespace

void RepairController::Tuning::Members(Record& record) {
    record("repairCostFactor", repairCostFactor);
    record("equipmentRecipe", equipmentRecipe);
}

std::vector<ItemQuantityData> RepairController::GetRequiredMaterialCost(const Equipment& piece) const {
    const Tuning& tuning = Tuning::Load();
    const auto missing = static_cast<float>(piece.durability.max - piece.durability.current);
    const float points = HammerController::Instance()->ReductionFactor() * missing;
    std::vector<ItemQuantityData> costs{{ItemName::CopperIngot}, {ItemName::IronIngot}};
    if (piece.rarity >= RarityStars::FIVE) {
        costs.push_back({ItemName::GoldIngot});
    }
    // The rarity is the index, so the table needs an entry for each rarity, in the order of the
    // enum.
    const float perPoint = COST_PER_POINT[static_cast<int>(piece.rarity)];
    for (auto& [ingot, quantity] : costs) {
        // With 40 points missing, a reduction factor of 0.5, 100 ingots in the recipe, a share of
        // 0.01 and a cost factor of 1, the cost is 20 × 100 × 0.01 = 20.
        const float cost = points * RecipeAmount(*tuning.equipmentRecipe, ingot) * perPoint * tuning.repairCostFactor;
        // The minimum also holds for an undamaged piece, so callers have to check for damage
        // themselves, as RepairMenu does.
        quantity = std::max(1, SaturatingInt(cost));
    }
    return costs;
}

bool RepairController::TryRepair(Equipment& piece) const {
    Inventory& inventory = *Inventory::Instance();
    // Must be computed before Repair, which removes the damage that the cost is based on.
    const std::vector<ItemQuantityData> costs = GetRequiredMaterialCost(piece);
    // Checks all costs together before anything changes, so the removals below can't stop halfway.
    if (!inventory.HasItems(costs)) {
        return false;
    }
    piece.Repair();
    for (const auto& [ingot, quantity] : costs) {
        inventory.RemoveItem(ingot, quantity);
    }
    SaveSystem::Instance()->Save();
    return true;
}

}  // namespace soulstride
