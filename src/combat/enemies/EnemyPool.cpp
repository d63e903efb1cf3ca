/*
 * Lends out enemies by kind and takes them back, so that spawn points reuse them. The first
 * request fills the pool from all registered templates; later ones take an idle enemy of the kind
 * or, if none is left, make another. An enemy on loan is not in the list.
 */
#include "combat/enemies/EnemyPool.h"

#include <algorithm>

#include "combat/enemies/EnemyKinds.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/scene/Object.h"

namespace soulstride {

namespace {

constexpr int COPIES_OF_EACH_KIND = 5;

}  // namespace

Enemy* EnemyPool::GetPooledObject(EnemyType enemyType) {
    const auto* registry = EnemyManager::Instance();
    if (!std::exchange(_isInitialized, true)) {
        FillPool(registry->GetAllTemplates());
    }
    Enemy* enemy = nullptr;
    // The handle is copied out before the erase, which invalidates the iterator.
    if (const auto idle = std::ranges::find(_pooledObjects, enemyType, &Enemy::GetEnemyType);
        idle != _pooledObjects.end()) {
        enemy = *idle;
        _pooledObjects.erase(idle);
    } else if (const EnemyTemplate* kind = registry->GetTemplate(enemyType)) {
        enemy = &MakeCopy(*kind);
    } else {
        return nullptr;
    }
    enemy->GetObject().SetActive(true);
    return enemy;
}

// Return an enemy once per loan. A second entry in the list would let two spawn points hold the
// same enemy.
void EnemyPool::ReturnToPool(Enemy& enemy) {
    _pooledObjects.emplace_back(&enemy);
    enemy.GetObject().SetActive(false);
    enemy.GetObject().SetParent(GetObject());
}

void EnemyPool::FillPool(const std::vector<const EnemyTemplate*>& enemies) {
    for (const EnemyTemplate* kind : enemies) {
        for (int copy = 0; copy < COPIES_OF_EACH_KIND; ++copy) {
            _pooledObjects.emplace_back(&MakeCopy(*kind));
        }
    }
}

Enemy& EnemyPool::MakeCopy(const EnemyTemplate& kind) {
    return AddEnemy(GetObject().AddChild(kind.name, false), kind);
}

}  // namespace soulstride
