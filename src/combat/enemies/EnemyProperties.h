#pragma once

#include "core/numbers/LargeNumber.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

/// How enemies grow with their level.
namespace EnemyProperties {

LargeNumber Damage(LargeNumber baseDamage, float damageFactor, LargeNumber level);
/// Includes what alchemy takes off in that world.
LargeNumber Health(LargeNumber baseHealth, float healthFactor, LargeNumber level, WorldName worldName);

}  // namespace EnemyProperties

}  // namespace soulstride
