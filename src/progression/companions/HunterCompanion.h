#pragma once

#include "progression/companions/BaseCompanion.h"

namespace soulstride {

/// Brings home what enemies drop, and makes the hero hit harder.
class HunterCompanion final : public BaseCompanion, public Single<HunterCompanion> {
public:
    HunterCompanion();

    float DamageBonusFactor() const { return BonusFactor(); }
    float DamageBonusPercentagePerLevel() const { return BonusPerLevel(); }
    void IncDamageBonusPercentage(float fraction) { IncBonusPerLevel(fraction); }

    /// Fills the free slots.
    void DEBUG_GenerateItems() { AddRandomStacks(MAX_SLOTS, UnlockedSlotCount()); }

private:
    ItemName RandomItem() const override;
};

}  // namespace soulstride
