#pragma once

namespace soulstride {

/// What a modifier can raise. Percent values are fractions. The values are saved.
enum class EquipmentStats {
    CPS_FLAT,
    HEALTH_FLAT,
    DAMAGE_FLAT,
    COIN_VALUE_FLAT,
    CPS_PERCENT,
    HEALTH_PERCENT,
    DAMAGE_PERCENT,
    COIN_VALUE_PERCENT,
    CRIT_CHANCE_FLAT,
    CRIT_CHANCE_PERCENT,
    SOULS_FLAT,
    SOULS_PERCENTAGE,
    BLOCKING_FLAT,
    BLOCKING_PERCENTAGE,
};

}  // namespace soulstride
