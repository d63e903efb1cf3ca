#pragma once

#include "engine/graphics/Sprite.h"
#include "items/equipment/EquipmentType.h"

namespace soulstride::EquipmentIconManager {

/// Empty for the eternal armor.
Sprite GetIcon(EquipmentType type);

}  // namespace soulstride::EquipmentIconManager
