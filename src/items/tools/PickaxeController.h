#pragma once

#include "engine/data/Assets.h"
#include "items/drops/AbstractLootDropTable.h"
#include "items/inventory/ItemSO.h"
#include "items/tools/ToolController.h"

namespace soulstride {

struct OreDropItem : AbstractLootDropItem<AssetRef<ItemSO>> {};
using OreLDT = AbstractLootDropTable<OreDropItem, AssetRef<ItemSO>>;

struct PickaxeExpChangedArgs {
    /// The gain; after a level-up, its part beyond that.
    double xp = 0;
};

/// The pickaxe learns from mining. Its level decides how much a swing mines and how rarely that is worthless.
class PickaxeController final : public ToolController, public Single<PickaxeController> {
public:
    Event<const PickaxeExpChangedArgs&> OnXpChanged;

    PickaxeController() : ToolController(100, 1.1f) {}

    void IncXP(double amount);
    /// The units that one swing mines.
    int Damage() const;
    /// Draws what one unit yields; the item named `None` is no ore.
    const ItemSO* GetItem();
    /// In percent.
    float GetItemDropChance(ItemName itemName) const;

private:
    void OnLevelChanged() override;

    OreLDT _ores;
};

}  // namespace soulstride
