#pragma once

#include <vector>

#include "combat/enemies/EnemyType.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Enemy;
struct EnemyTemplate;

/// Keeps the enemies that no spawn point holds. It grows on demand and never shrinks.
class EnemyPool final : public Component, public Single<EnemyPool> {
public:
    /// An active enemy of that kind; null if the kind isn't registered.
    Enemy* GetPooledObject(EnemyType enemyType);
    void ReturnToPool(Enemy& enemy);
    void FillPool(const std::vector<const EnemyTemplate*>& enemies);

private:
    Enemy& MakeCopy(const EnemyTemplate& kind);

    bool _isInitialized = false;
    std::vector<Handle<Enemy>> _pooledObjects;
};

}  // namespace soulstride
