#pragma once

#include <memory>
#include <string>

#include "combat/enemies/EnemyType.h"
#include "core/numbers/LargeNumber.h"
#include "engine/graphics/Sprite.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

struct DropsSO;

/// One kind of enemy: a file of `assets/data/enemies/`.
struct EnemyTemplate {
    EnemyType enemyType = EnemyType::ALL;
    /// In English, and the end of its key under "EnemyNames/".
    std::string name;
    /// The name of its drawing and its animations.
    std::string figure;
    /// The name of its icon's sprite.
    std::string icon;
    /// The world under which the overview lists it.
    WorldName world = WorldName::FOREST;
    bool isBoss = false;
    /// World units.
    float height = 3;

    /// Seconds to charge one attack.
    float timeToAttack = 1;
    int xp = 0;
    /// The values at level 0, and their growth with each level.
    LargeNumber baseDamage = 10;
    float damageFactor = 1;
    LargeNumber baseHealth = 100;
    float healthFactor = 1;
    std::shared_ptr<DropsSO> drops;

    Sprite Icon() const { return icon; }
    /// At that world's present enemy level.
    LargeNumber DamageScaled(WorldName worldName) const;
    LargeNumber HealthScaled(WorldName worldName) const;

    void Members(Record& record);
};

}  // namespace soulstride
