/*
 * Wraps the loot table that decides which kind of power-up a spawner brings, and gives access to
 * it as a loadable asset.
 */
#pragma once

#include "engine/data/Assets.h"
#include "items/drops/AbstractLootDropTable.h"
#include "run/powerups/PowerUpType.h"

namespace soulstride {

struct PowerUpLootDropItem : AbstractLootDropItem<PowerUpType> {};
using PowerUpLDT = AbstractLootDropTable<PowerUpLootDropItem, PowerUpType>;

/// `assets/data/power_ups/table.json`: which power-ups the spawn points bring, and how often.
struct PowerUpTableSO {
    PowerUpLDT lootDropTable;

    static PowerUpTableSO& Load() { return Assets().Load<PowerUpTableSO>("power_ups/table"); }
    void ValidateTables() { lootDropTable.ValidateTable(); }
    // Callers must check for null, which PowerUpSpawner takes as nothing to spawn.
    const PowerUpLootDropItem* GetItem() { return lootDropTable.PickLootDropItem(); }
    // Passes the same record on, so the table's members sit at the top level.
    void Members(Record& record) { lootDropTable.Members(record); }
};

}  // namespace soulstride
