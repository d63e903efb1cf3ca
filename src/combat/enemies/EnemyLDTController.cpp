/*
 * Controls which enemies can spawn by changing row weights in the worlds' tables. OnCreated first
 * reduces each table to its starting kinds, and then watches the tree's spawn effects, which set
 * weights through SetWeight. GetUnlockedEnemies reads the same tables, so a weight above zero is
 * what makes a kind available.
 */
#include "combat/enemies/EnemyLDTController.h"

#include <algorithm>
#include <array>

#include "combat/enemies/WorldEnemyTableSO.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/NodeEffects.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

constexpr std::array WORLDS{WorldName::FOREST, WorldName::COAST, WorldName::CAVERN};
// One list for all worlds; the world in each kind's template decides in which table it counts.
constexpr std::array FIRST_ENEMIES{EnemyType::COBRA,     EnemyType::FLYTRAP,     EnemyType::LEAF_ELEMENTAL,
                                   EnemyType::CRAB,      EnemyType::HERMIT_CRAB, EnemyType::QUASIT,
                                   EnemyType::VARGOUILLE};

// Callers change the table in place and load it again later, so this relies on getting the same
// table each time. A world other than cavern or coast gets the forest's.
WorldEnemyTableSO& TableOf(WorldName worldName) {
    return Assets().Load<WorldEnemyTableSO>(worldName == WorldName::CAVERN  ? "enemy_tables/cavern"
                                            : worldName == WorldName::COAST ? "enemy_tables/coast"
                                                                            : "enemy_tables/forest");
}

void KeepOnlyFirstEnemies(WorldName worldName) {
    WorldEnemyTableSO& table = TableOf(worldName);
    for (auto& row : table.lootDropTable.lootDropItems) {
        if (row.item->world != worldName || std::ranges::count(FIRST_ENEMIES, row.item->enemyType) == 0) {
            // The row stays with weight zero instead of being removed, because SetWeight can only
            // switch on a row that it finds.
            row.probabilityWeight = 0;
        }
    }
    table.ValidateTables();
}

}  // namespace

void EnemyLDTController::OnCreated() {
    // Must come before the watch, or it would wipe out weights that active nodes had already set.
    std::ranges::for_each(WORLDS, KeepOnlyFirstEnemies);
    GraphManager::Instance()->Watch<NodeEffect_EnemySpawn>(this, [this](const auto& effect, bool active) {
        SetWeight(effect.worldName, effect.enemyType, active ? effect.probabiltyWeight : 0);
    });
}

void EnemyLDTController::SetWeight(WorldName worldName, EnemyType enemyType, float weight) {
    WorldEnemyTableSO& table = TableOf(worldName);
    auto& rows = table.lootDropTable.lootDropItems;
    const auto row =
        std::ranges::find(rows, enemyType, [](const auto& candidate) { return candidate.item->enemyType; });
    if (row != rows.end()) {
        row->probabilityWeight = weight;
        // Every change of weights is followed by this call, here as in the first setup.
        table.ValidateTables();
    }
}

std::vector<const EnemyTemplate*> EnemyLDTController::GetUnlockedEnemies(bool includeBosses) const {
    std::vector<const EnemyTemplate*> enemies;
    for (const WorldName world : WORLDS) {
        // The forest is included without asking whether it is unlocked.
        if (world != WorldName::FOREST && !WorldController::Instance()->IsUnlocked(world)) {
            continue;
        }
        for (const auto& row : TableOf(world).lootDropTable.lootDropItems) {
            if (row.probabilityWeight > 0 && (includeBosses || !row.item->isBoss)) {
                enemies.push_back(row.item);
            }
        }
    }
    return enemies;
}

}  // namespace soulstride
