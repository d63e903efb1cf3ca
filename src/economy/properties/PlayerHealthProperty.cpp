#include "economy/properties/PlayerHealthProperty.h"

#include "economy/energy/EnergyController.h"

namespace soulstride {

PlayerHealthProperty::PlayerHealthProperty()
    : AbstractBulkProperty("properties/health", EquipmentStats::HEALTH_FLAT, EquipmentStats::HEALTH_PERCENT) {}

LargeNumber PlayerHealthProperty::GetModifiedValue() const {
    return AbstractBulkProperty::GetModifiedValue() * EnergyController::Instance()->HealthMultiplier();
}

}  // namespace soulstride
