/*
 * Stores a snapshot of each source's contribution and sums the snapshots on demand.
 */
#include "economy/modifiers/Modifier.h"

#include <algorithm>

#include "engine/scene/Log.h"

namespace soulstride {

void Modifier::Add(const IModifier& source, EquipmentStats targetStat) {
    // Later changes in the source go unnoticed until it is removed and added again.
    const LargeNumber contribution = source.GetModifier(targetStat);
    if (contribution == 0) {
        return;
    }
    if (std::ranges::any_of(_modifiers, [&source](const auto& entry) { return entry.first == &source; })) {
        Log::Warning("Modifier key already in dictionary");
        return;
    }
    _modifiers.emplace_back(&source, contribution);
}

void Modifier::Remove(const IModifier& source) {
    // Does nothing for an unknown source, such as one that contributed 0.
    std::erase_if(_modifiers, [&source](const auto& entry) { return entry.first == &source; });
}

LargeNumber Modifier::CalculateModifiedValue(LargeNumber baseValue, StatType statType) const {
    LargeNumber sum;
    for (const auto& [source, contribution] : _modifiers) {
        sum += contribution;
    }
    // Percentages add up instead of compounding: 0.1 and 0.2 turn 100 into 130.
    return statType == StatType::FLAT ? baseValue + sum : baseValue * (1 + sum);
}

}  // namespace soulstride
