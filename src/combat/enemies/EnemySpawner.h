#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace soulstride {

class Enemy;
struct WorldEnemyTableSO;

/// A place in a segment where an enemy may stand. It takes one from the pool when the segment is laid, and gives it
/// back, dead or alive, when the segment is taken away.
class EnemySpawner final : public Component {
public:
    /// `table` is a resource path, such as "enemy_tables/forest".
    EnemySpawner(std::string_view table, float spawnChance);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    WorldEnemyTableSO& _enemyLDT;
    float _spawnChance;
    Handle<Enemy> _spawnedEnemy;
};

}  // namespace soulstride
