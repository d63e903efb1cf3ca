#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "items/crafting/CraftingRecipeSO.h"

namespace soulstride {

class Equipment;

/// Restores a piece's durability for ingots. The cost grows with the damage and the rarity; a better hammer lowers it.
class RepairController final : public Component, public Single<RepairController> {
public:
    /// `assets/data/equipment/repair.json`.
    struct Tuning {
        float repairCostFactor = 1;
        /// Its ingot amounts scale the costs.
        AssetRef<CraftingRecipeSO> equipmentRecipe;

        static Tuning& Load() { return Assets().Load<Tuning>("equipment/repair"); }
        void Members(Record& record);
    };

    /// Copper and iron, and from five stars on gold; at least one of each.
    std::vector<ItemQuantityData> GetRequiredMaterialCost(const Equipment& piece) const;
    /// False, with nothing changed, unless all costs are held.
    bool TryRepair(Equipment& piece) const;
};

}  // namespace soulstride
