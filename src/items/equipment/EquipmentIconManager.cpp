/*
 * Uses the type's enum number as an index into a list of icon names, which must therefore keep the
 * enum's order; numbers past its end give an empty sprite.
 */
#include "items/equipment/EquipmentIconManager.h"

#include <array>

namespace soulstride {

Sprite EquipmentIconManager::GetIcon(EquipmentType type) {
    static constexpr std::array NAMES{"sword", "armor", "helmet", "shield", "gloves", "boots"};
    const auto index = static_cast<std::size_t>(type);
    return index < NAMES.size() ? Sprite(std::string("icons/equipment/") + NAMES[index]) : Sprite();
}

}  // namespace soulstride
