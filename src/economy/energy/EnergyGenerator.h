#pragma once

#include <functional>

#include "core/numbers/LargeNumber.h"
#include "items/inventory/ItemName.h"

namespace soulstride {

/// One tier of generators. It runs in cycles of real time, and each cycle yields its output.
class EnergyGenerator final {
public:
    enum class Currency { Coins, Item, SoulStones };

    /// Coins and soul stones are priced by the first two numbers, items by the last two members.
    struct UpgradeCost {
        Currency currency = Currency::Coins;
        LargeNumber baseAmount;
        float costMultiplicatorPerUpgrade = 1;
        ItemName item = ItemName::None;
        int itemCount = 0;
    };

    struct TotalSpend {
        LargeNumber amount;
        int itemCount = 0;

        void Members(Record& record);
    };

    /// What sets one tier apart from the others.
    struct Design {
        float duration;
        UpgradeCost cost;
        float bonusPercentPerUpgrade;
        int unlockTotalLevel;
    };

    struct SaveData {
        LargeNumber count = 1;
        float time = 0;
        bool isUnlocked = false;
        int upgradeCount = 0;
        TotalSpend totalResourcesSpend;

        void Members(Record& record);
    };

    /// Takes the output of the cycles that have ended.
    std::function<void(LargeNumber)> OnTimerFinished;

    explicit EnergyGenerator(const Design& design) : _design(design) {}

    /// Seconds.
    float Duration() const { return _design.duration; }
    const UpgradeCost& Cost() const { return _design.cost; }
    /// A fraction.
    float BonusPercentPerUpgrade() const { return _design.bonusPercentPerUpgrade; }
    int UnlockTotalLevel() const { return _design.unlockTotalLevel; }

    LargeNumber Count() const { return _state.count; }
    float Time() const { return _state.time; }
    bool IsUnlocked() const { return _state.isUnlocked; }
    int UpgradeCount() const { return _state.upgradeCount; }
    const TotalSpend& TotalResourcesSpend() const { return _state.totalResourcesSpend; }

    /// The upgrades' factor on the output.
    float Percentage() const { return BonusPercentPerUpgrade() * static_cast<float>(UpgradeCount()) + 1; }
    LargeNumber Output() const { return Count() * Percentage(); }
    float Ratio() const { return Time() / Duration(); }
    LargeNumber NextUpgradeCost() const;

    /// Ends one cycle at most.
    void UpdateTime(float seconds);
    /// Yields the whole cycles that fit into an absence. The running cycle stays where it is.
    void CatchUp(double seconds);
    void IncCount(LargeNumber amount) { _state.count += amount; }
    void Unlock() { _state.isUnlocked = true; }
    /// Books an upgrade that has been paid for.
    void Upgrade();

    const SaveData& State() const { return _state; }
    void Load(const SaveData& state) { _state = state; }

private:
    Design _design;
    SaveData _state;
};

}  // namespace soulstride
