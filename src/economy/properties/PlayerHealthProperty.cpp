#include "economy/properties/PlayerHealthProperty.h"

#include "economy/energy/EnergyController.h"

namespace soulstride {

PlayerHealthProperty::PlayerHealthProperty()
    : AbstractBulkProperty("properties/health", EquipmentStats::HEALTH_FLAT, EquipmentStats::HEALTH_PERCENT) {}

LargeNumber PlayerHealthProperty::GetModifiedValue() const {
    return AbstractBulkProperty::GetModifiedValue() * EnergyController::Instance()->HealthMultiplier();
}

// The hero's maximum follows this value, so the generators' bonus must be announced like any other change of it.
void PlayerHealthProperty::OnCreated() {
    AbstractBulkProperty::OnCreated();
    EnergyController::Instance()->onMultipliersChanged.Subscribe(this, [this] { onModifiedValueUpdated.Raise(); });
}

}  // namespace soulstride
