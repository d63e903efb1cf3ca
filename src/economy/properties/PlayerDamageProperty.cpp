/*
 * Multiplies the base value by each bonus in turn, so the bonuses compound. A temporary 0.5 makes
 * the damage 1.5 times as high. The factors are fetched anew at each read.
 */
#include "economy/properties/PlayerDamageProperty.h"

#include "economy/energy/EnergyController.h"
#include "progression/companions/HunterCompanion.h"

namespace soulstride {

PlayerDamageProperty::PlayerDamageProperty()
    : AbstractBulkProperty("properties/damage", EquipmentStats::DAMAGE_FLAT, EquipmentStats::DAMAGE_PERCENT) {}

LargeNumber PlayerDamageProperty::GetModifiedValue() const {
    return AbstractBulkProperty::GetModifiedValue() * HunterCompanion::Instance()->DamageBonusFactor() *
           EnergyController::Instance()->DamageMultiplier() * (1 + _tempDamagePercentage);
}

}  // namespace soulstride
