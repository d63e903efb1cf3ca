#pragma once

#include "economy/modifiers/Modifier.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Equipment;

/// A value that outside sources raise: (base + flat contributions) × (1 + percent contributions). The hero's equipment
/// is followed automatically; power-ups and tree effects are added by those who know them. Nothing here is saved: the
/// sources come back by themselves after a load.
class AbstractModifierBehaviour : public Component {
public:
    /// After every recomputation, even one that changes nothing.
    Event<> onModifiedValueUpdated;

    EquipmentStats FlatStat() const { return _flatStat; }
    EquipmentStats PercentStat() const { return _percentStat; }

    /// Remove the source again before it is destroyed.
    void AddModifier(const IModifier& source);
    void RemoveModifier(const IModifier& source);

protected:
    AbstractModifierBehaviour(EquipmentStats flatStat, EquipmentStats percentStat)
        : _flatStat(flatStat), _percentStat(percentStat) {}

    /// A subclass that overrides this calls it first.
    void OnCreated() override;
    void SetBaseValue(LargeNumber value);
    LargeNumber ModifiedValue() const { return _modifiedValue; }

private:
    void OnEquipmentChanged(const Equipment* oldEquipment, const Equipment* newEquipment);
    void Insert(const IModifier& source);
    void Erase(const IModifier& source);
    void EvaluateModifiers();

    EquipmentStats _flatStat;
    EquipmentStats _percentStat;
    LargeNumber _baseValue = 1;
    LargeNumber _modifiedValue = 1;
    Modifier _flatModifier;
    Modifier _percentModifier;
};

}  // namespace soulstride
