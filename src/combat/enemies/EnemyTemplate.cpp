/*
 * Scales a kind's base values by a world's present enemy level, and names its fields for the data
 * record, with the limits they must keep.
 */
#include "combat/enemies/EnemyTemplate.h"

#include "combat/enemies/EnemyProperties.h"
#include "combat/levels/EnemyLevelController.h"
#include "engine/data/Record.h"
#include "items/drops/DropsSO.h"

namespace soulstride {

// The level comes from the world passed in, which need not be the one the template belongs to.
LargeNumber EnemyTemplate::DamageScaled(WorldName worldName) const {
    return EnemyProperties::Damage(baseDamage, damageFactor,
                                   EnemyLevelController::Instance()->GetEnemyLevel(worldName));
}

LargeNumber EnemyTemplate::HealthScaled(WorldName worldName) const {
    const LargeNumber level = EnemyLevelController::Instance()->GetEnemyLevel(worldName);
    return EnemyProperties::Health(baseHealth, healthFactor, level, worldName);
}

void EnemyTemplate::Members(Record& record) {
    record("enemyType", enemyType);
    record("name", name);
    record("figure", figure);
    record("icon", icon);
    record("world", world);
    record("isBoss", isBoss);
    record("height", height);
    record("timeToAttack", timeToAttack);
    record("xp", xp);
    record("baseDamage", baseDamage);
    record("damageFactor", damageFactor);
    record("baseHealth", baseHealth);
    record("healthFactor", healthFactor);
    // The record needs an existing object to work on, so one is made the first time.
    if (!drops) {
        drops = std::make_shared<DropsSO>();
    }
    record("drops", *drops);
    record.Require(timeToAttack > 0, "an attack must take time to charge");
    record.Require(baseHealth >= 1, "an enemy needs at least one hit point");
    // A factor of 0.9 would leave 81% of the base value at level 2; a factor of 1 keeps it
    // constant.
    record.Require(damageFactor >= 1 && healthFactor >= 1, "an enemy must not weaken with its level");
}

}  // namespace soulstride
