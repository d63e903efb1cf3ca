#pragma once

#include "combat/enemies/EnemyTemplate.h"
#include "engine/data/Assets.h"
#include "items/drops/AbstractLootDropTable.h"

namespace soulstride {

/// In data, a row's item is the path of an enemy, such as "enemies/cobra".
struct WorldEnemyLootDropItem : AbstractLootDropItem<AssetRef<EnemyTemplate>> {};
using WorldEnemyLDT = AbstractLootDropTable<WorldEnemyLootDropItem, AssetRef<EnemyTemplate>>;

/// The weighted choice of enemies for a spawn point: a file of `assets/data/enemy_tables/`.
struct WorldEnemyTableSO {
    WorldEnemyLDT lootDropTable;

    void ValidateTables() { lootDropTable.ValidateTable(); }
    /// One weighted pick; null if it yields nothing.
    const WorldEnemyLootDropItem* GetItem() { return lootDropTable.PickLootDropItem(); }
    void Members(Record& record) { lootDropTable.Members(record); }
};

}  // namespace soulstride
