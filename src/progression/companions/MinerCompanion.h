/*
 * Adds two one-way unlocks to the shared companion: extra tool experience, and coins for ore. The
 * bonus per level stays in the base class, and the accessors here only give it the miner's names.
 */
#pragma once

#include "progression/companions/BaseCompanion.h"

namespace soulstride {

struct InventoryArgs;

/// Digs ore, and makes coins worth more.
class MinerCompanion final : public BaseCompanion, public Single<MinerCompanion> {
public:
    MinerCompanion();

    float CoinValueBonusFactor() const { return BonusFactor(); }
    float CoinValueBonusPercentagePerLevel() const { return BonusPerLevel(); }
    // A multiplier, so 1 leaves the experience as it is.
    int BonusToolExperienceFactor() const { return _isBonusToolExperienceUnlocked ? 2 : 1; }
    bool IsBonusToolExperienceUnlocked() const { return _isBonusToolExperienceUnlocked; }
    bool IsBonusCoinsPerOreUnlocked() const { return _isBonusCoinsPerOreUnlocked; }

    void UnlockBonusToolExperience() { _isBonusToolExperienceUnlocked = true; }
    void UnlockBonusCoinsPerOre() { _isBonusCoinsPerOreUnlocked = true; }
    void IncCoinBonusPercentagePerLevel(float fraction) { IncBonusPerLevel(fraction); }

    /// Adds four stacks, whatever the slots.
    void DEBUG_GenerateItems() { AddRandomStacks(MAX_SLOTS, static_cast<int>(Items().size()) + MAX_SLOTS); }

private:
    void OnCreated() override;
    ItemName RandomItem() const override;
    // Hears of each gain the inventory reports, and tests the unlock at that moment; ore gained
    // earlier isn't paid afterwards.
    void OnItemAdded(const InventoryArgs& gain);

    bool _isBonusToolExperienceUnlocked = false;
    bool _isBonusCoinsPerOreUnlocked = false;
};

}  // namespace soulstride
