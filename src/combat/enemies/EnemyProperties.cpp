/*
 * Computes damage and health as exponential growth over the enemy level. At level 0 the power is
 * 1, so the base values apply.
 */
#include "combat/enemies/EnemyProperties.h"

#include "items/alchemy/AlchemyController.h"

namespace soulstride {

namespace {

float AlchemyFactor(WorldName worldName) {
    switch (worldName) {
        case WorldName::FOREST:
            return AlchemyController::Instance()->GetForestEnemyHpReductionFactor();
        case WorldName::COAST:
            return AlchemyController::Instance()->GetCoastEnemyHpReductionFactor();
        default:
            return 1;
    }
}

}  // namespace

LargeNumber EnemyProperties::Damage(LargeNumber baseDamage, float damageFactor, LargeNumber level) {
    return baseDamage * LargeNumber::Pow(damageFactor, level);
}

LargeNumber EnemyProperties::Health(LargeNumber baseHealth, float healthFactor, LargeNumber level,
                                    WorldName worldName) {
    return baseHealth * LargeNumber::Pow(healthFactor, level) * AlchemyFactor(worldName);
}

}  // namespace soulstride
