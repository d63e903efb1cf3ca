/*
 * Keeps a modified value up to date by recomputing it after every change to the base value or the
 * sources. Each source goes into two lists, flat and percent, and leaves both together. Listeners
 * are told after the new value is stored.
 */
#include "economy/modifiers/AbstractModifierBehaviour.h"

#include "core/helpers/Extensions.h"
#include "items/equipment/Equipment.h"
#include "run/hero/Player.h"

namespace soulstride {

void AbstractModifierBehaviour::OnCreated() {
    Player::Instance()->onNewEquipment.Subscribe(this, &AbstractModifierBehaviour::OnEquipmentChanged);
}

void AbstractModifierBehaviour::SetBaseValue(LargeNumber value) {
    _baseValue = value;
    EvaluateModifiers();
}

void AbstractModifierBehaviour::AddModifier(const IModifier& source) {
    Insert(source);
    EvaluateModifiers();
}

void AbstractModifierBehaviour::RemoveModifier(const IModifier& source) {
    Erase(source);
    EvaluateModifiers();
}

void AbstractModifierBehaviour::OnEquipmentChanged(const Equipment* oldEquipment, const Equipment* newEquipment) {
    if (oldEquipment) {
        // The old piece leaves first, so putting on the same object again reads its stats afresh.
        // One evaluation afterwards spares listeners a state between the two.
        Erase(*oldEquipment);
    }
    if (newEquipment) {
        Insert(*newEquipment);
    }
    EvaluateModifiers();
}

void AbstractModifierBehaviour::Insert(const IModifier& source) {
    _flatModifier.Add(source, FlatStat());
    _percentModifier.Add(source, PercentStat());
}

void AbstractModifierBehaviour::Erase(const IModifier& source) {
    _flatModifier.Remove(source);
    _percentModifier.Remove(source);
}

void AbstractModifierBehaviour::EvaluateModifiers() {
    // A base of 100 with 20 flat and 0.5 percent gives (100 + 20) × 1.5 = 180.
    _modifiedValue = Extensions::Modify(_baseValue, _flatModifier, _percentModifier);
    onModifiedValueUpdated.Raise();
}

}  // namespace soulstride
