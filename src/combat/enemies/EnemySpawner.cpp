/*
 * Borrows at most one enemy from EnemyPool when enabled and hands it back when disabled. Each
 * enabling rolls anew whether an enemy stands here and which kind.
 */
#include "combat/enemies/EnemySpawner.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyPool.h"
#include "combat/enemies/WorldEnemyTableSO.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"

namespace soulstride {

EnemySpawner::EnemySpawner(std::string_view table, float spawnChance)
    : _enemyLDT(Assets().Load<WorldEnemyTableSO>(table)), _spawnChance(spawnChance) {}

void EnemySpawner::OnEnabled() {
    _enemyLDT.ValidateTables();
    // With a chance of 0.3, a roll of 0.45 leaves the place empty and 0.2 fills it.
    if (_spawnedEnemy || Dice().Value() > _spawnChance) {
        return;
    }
    if (const auto* row = _enemyLDT.GetItem()) {
        _spawnedEnemy = EnemyPool::Instance()->GetPooledObject(row->item->enemyType);
    }
    if (_spawnedEnemy) {
        _spawnedEnemy->GetObject().SetParent(GetObject());
        // Set after the new parent, so the enemy stands exactly on the spawn point.
        _spawnedEnemy->GetObject().position = {};
    }
}

void EnemySpawner::OnDisabled() {
    Enemy* enemy = std::exchange(_spawnedEnemy, nullptr);
    if (enemy && EnemyPool::Instance()) {
        EnemyPool::Instance()->ReturnToPool(*enemy);
    }
}

}  // namespace soulstride
