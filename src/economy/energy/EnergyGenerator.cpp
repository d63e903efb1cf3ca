/*
 * Advances one tier's timer and hands finished output to a callback, which the owner must set
 * before time runs. It also prices upgrades and books them, but leaves taking the payment to the
 * caller.
 */
#include "economy/energy/EnergyGenerator.h"

#include <cmath>

#include "core/numbers/Saturating.h"
#include "engine/data/Record.h"

namespace soulstride {

void EnergyGenerator::TotalSpend::Members(Record& record) {
    record("amount", amount);
    record("itemCount", itemCount);
}

void EnergyGenerator::SaveData::Members(Record& record) {
    record("Count", count);
    record("Time", time);
    record("IsUnlocked", isUnlocked);
    record("UpgradeCount", upgradeCount);
    record("TotalResourcesSpend", totalResourcesSpend);
    record.Require(count >= 0 && time >= 0 && upgradeCount >= 0, "a generator has a negative value");
}

LargeNumber EnergyGenerator::NextUpgradeCost() const {
    // The first upgrade already includes the multiplier: a base of 1000 and a factor of 2 cost
    // 2000, then 4000. Adding 1.0 computes in floating point, so a full int can't overflow.
    return Cost().baseAmount * LargeNumber::Pow(Cost().costMultiplicatorPerUpgrade, UpgradeCount() + 1.0);
}

void EnergyGenerator::UpdateTime(float seconds) {
    if (!IsUnlocked()) {
        return;
    }
    _state.time += seconds;
    if (_state.time > Duration()) {
        // Reset before the callback, which thus sees the new cycle.
        _state.time = 0;
        OnTimerFinished(Output());
    }
}

void EnergyGenerator::CatchUp(double seconds) {
    if (IsUnlocked()) {
        OnTimerFinished(Output() * std::floor(seconds / Duration()));
    }
}

void EnergyGenerator::Upgrade() {
    TotalSpend& spent = _state.totalResourcesSpend;
    if (Cost().currency == Currency::Item) {
        spent.itemCount = SaturatingAdd(spent.itemCount, Cost().itemCount);
    } else {
        // Must precede the count's increase, which would raise this price.
        spent.amount += NextUpgradeCost();
    }
    _state.upgradeCount = SaturatingAdd(_state.upgradeCount, 1);
}

}  // namespace soulstride
