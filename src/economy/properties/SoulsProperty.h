#pragma once

#include "economy/properties/AbstractBulkProperty.h"

namespace soulstride {

struct InventoryArgs;

/// The souls that a kill pays. Beside its levels it keeps the companions' bonus, which grows with every item collected
/// and wears off again.
class SoulsProperty final : public AbstractBulkProperty, public Single<SoulsProperty> {
public:
    /// `assets/data/economy/companion_soul_bonus.json`. The percentages are fractions.
    struct Tuning {
        float bonusPercentagePerItem = 0;
        float decaySecondsPerTick = 1;
        float decayPercentagePerTick = 0;

        static Tuning& Load();
        void Members(Record& record);
    };

    SoulsProperty();

    /// With every bonus.
    LargeNumber SoulValue() const;
    /// Without any of the factors.
    LargeNumber SoulValueOffline() const { return GetModifiedValue() + _bonusSoulsPerEnemy; }

    /// From 1 to 2.
    float CompanionBonusMultiplier() const { return _companionBonusPercentage; }
    void IncBonus(int itemCount);

    // Fractions. Alchemy's, the generators' and hard mode's total add up.
    float BonusAlchemy() const;
    float BonusEnergyGenerators() const;
    float BonusHardmodesTotal() const;
    float BonusHardmodeForest() const;
    float BonusHardmodeCoast() const;

private:
    void OnCreated() override;
    void OnItemAdded(const InventoryArgs& args);
    Routine Decay();

    float _companionBonusPercentage = 1;
    float _soulsPowerUpMultiplier = 1;
    double _bonusSoulsPerEnemy = 0;
    RoutineHandle _decayCo;
};

}  // namespace soulstride
