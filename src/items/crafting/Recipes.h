#pragma once

#include <array>

#include "items/crafting/CraftingRecipeSO.h"

/// The six recipes.
namespace soulstride::Recipes {

/// Copper, iron and gold. Only the first input and the first output's item count.
inline std::array<CraftingRecipeSO*, 3> Ingots() {
    return {&Assets().Load<CraftingRecipeSO>("recipes/copper_ingot"),
            &Assets().Load<CraftingRecipeSO>("recipes/iron_ingot"),
            &Assets().Load<CraftingRecipeSO>("recipes/gold_ingot")};
}

inline CraftingRecipeSO& Equipment() {
    return Assets().Load<CraftingRecipeSO>("recipes/equipment");
}

/// Its outputs are copper, iron and gold ore, in this order.
inline CraftingRecipeSO& Recycling() {
    return Assets().Load<CraftingRecipeSO>("recipes/recycling");
}

inline CraftingRecipeSO& ForestOrb() {
    return Assets().Load<CraftingRecipeSO>("recipes/forest_orb");
}

}  // namespace soulstride::Recipes
