#include "combat/enemies/EnemyProperties.h"

namespace soulstride {

LargeNumber EnemyProperties::Damage(LargeNumber baseDamage, float damageFactor, LargeNumber level) {
    return baseDamage * LargeNumber::Pow(damageFactor, level);
}

LargeNumber EnemyProperties::Health(LargeNumber baseHealth, float healthFactor, LargeNumber level,
                                    WorldName /*worldName*/) {
    return baseHealth * LargeNumber::Pow(healthFactor, level);
}

}  // namespace soulstride
