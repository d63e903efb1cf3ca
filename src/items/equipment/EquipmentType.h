#pragma once

namespace soulstride {

/// The six slots, and the eternal armor, which takes none. The values are saved.
enum class EquipmentType { SWORD, ARMOR, HELMET, SHIELD, GLOVES, BOOTS, ETERNAL_ARMOR };

}  // namespace soulstride
