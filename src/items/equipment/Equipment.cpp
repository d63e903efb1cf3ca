/*
 * Keeps the stats, durability and affinity of a piece, and puts its stats into words. `SetStat`
 * replaces an entry that exists, so stats added through it stay unique, and `FindStat` is the
 * lookup behind the reads and `AddToStat`. Both wear and repair raise the affinity, each at its
 * own rate.
 */
#include "items/equipment/Equipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/Extensions.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Record.h"
#include "items/eternal/EternalArmorController.h"

namespace soulstride {

void StatProperties::Members(Record& record) {
    record("type", type);
    record("value", value);
    record.Require(value >= 0, "a stat is negative");
}

void Equipment::Durability::Members(Record& record) {
    record("current", current);
    record("max", max);
    // A piece may be worn down to 0, but its maximum must be at least 1.
    record.Require(max > 0 && current >= 0 && current <= max, "a durability is out of range");
}

// The pointer leads into `stats`, so it must not be kept across a change to that list: an added
// entry can move the others.
const StatProperties* Equipment::FindStat(EquipmentStats stat) const {
    const auto found = std::ranges::find(stats, stat, &EquipmentProperty::stat);
    return found == stats.end() ? nullptr : &found->properties;
}

// A missing stat counts as 0. Use `FindStat` to tell it from one whose value is 0.
LargeNumber Equipment::GetModifier(EquipmentStats stat) const {
    const StatProperties* properties = FindStat(stat);
    return properties ? properties->value : 0;
}

void Equipment::SetStat(EquipmentStats stat, StatProperties properties) {
    if (const auto found = std::ranges::find(stats, stat, &EquipmentProperty::stat); found != stats.end()) {
        found->properties = properties;
    } else {
        stats.push_back({stat, properties});
    }
}

void Equipment::AddToStat(EquipmentStats stat, StatProperties properties) {
    const StatProperties* present = FindStat(stat);
    // An existing entry keeps its type and only its value grows: 10 plus 5 gives 15 of the type
    // that was there.
    SetStat(stat, present ? StatProperties{present->type, present->value + properties.value} : properties);
}

void Equipment::DecreaseDurability(int value) {
    durability.current -= value;
    IncAffinity(static_cast<float>(value), EternalArmorController::AffinityPerDamage());
}

void Equipment::Repair() {
    // Measured before the refill, after which the difference would be 0. A piece at 30 of 100
    // earns affinity for 70 points.
    const int restored = durability.max - durability.current;
    durability.current = durability.max;
    IncAffinity(static_cast<float>(restored), EternalArmorController::AffinityPerRepair());
}

void Equipment::IncAffinity(float value, float affinityPerValue) {
    // The result stays between 0 and the limit: with a limit of 100, a gain of 5 on 98 stops at
    // 100.
    _affinity = std::clamp(_affinity + value * affinityPerValue, 0.0f, EternalArmorController::AffinityLimit());
}

// Only the two coin stats include the bonus for soul stones; the stored value stays as it is.
LargeNumber Equipment::ShownValue(EquipmentStats stat) const {
    const bool paysCoins = stat == EquipmentStats::CPS_FLAT || stat == EquipmentStats::COIN_VALUE_FLAT;
    return paysCoins ? Extensions::ScaleWithSoulStones(GetModifier(stat), CurrencyController::COIN_BONUS_PER_SOUL_STONE)
                     : GetModifier(stat);
}

std::vector<Equipment::StatLine> Equipment::GetNamesAndValues() const {
    std::vector<StatLine> lines;
    for (const auto& [stat, properties] : stats) {
        const bool isFlat = properties.type == StatType::FLAT;
        // Stats that aren't flat are stored as fractions, so 0.15 is shown as 15.
        const LargeNumber shown = ShownValue(stat) * (isFlat ? 1 : 100);
        lines.push_back({Extensions::GetQualifiedStatName(stat),
                         Extensions::ToStringFormatted(shown, true, 2) + Extensions::GetStatSuffix(stat), isFlat});
    }
    return lines;
}

// Uses the stored values, without the soul stone bonus that `GetNamesAndValues` includes, and
// rounds to whole numbers or whole percents.
std::string Equipment::ToString() const {
    std::string text(EnumName(equipmentType));
    for (const auto& [stat, properties] : stats) {
        const auto& [type, value] = properties;
        text += fmt::format(" [{}: {}]", EnumName(stat),
                            type == StatType::FLAT ? value.ToFixed(0) : (value * 100).ToFixed(0) + "%");
    }
    return text;
}

}  // namespace soulstride
