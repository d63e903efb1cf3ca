/*
 * Turns the levels into a block chance; the temporary bonus comes after the clamp, so 1 and 0.2
 * give 1.2.
 */
#include "economy/properties/BlockingProperty.h"

#include <algorithm>

namespace soulstride {

BlockingProperty::BlockingProperty()
    : AbstractBulkProperty("properties/blocking", EquipmentStats::BLOCKING_FLAT, EquipmentStats::BLOCKING_PERCENTAGE) {}

LargeNumber BlockingProperty::GetModifiedValue() const {
    return std::clamp<LargeNumber>(Chance(), 0, 1) + _tempBonusBlockChance;
}

}  // namespace soulstride
