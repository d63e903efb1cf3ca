#pragma once

#include <string>
#include <vector>

#include "economy/modifiers/IModifier.h"
#include "economy/modifiers/StatType.h"
#include "items/equipment/EquipmentType.h"
#include "items/equipment/RarityStars.h"

namespace soulstride {

struct StatProperties {
    StatType type = StatType::FLAT;
    /// A percent value is a fraction.
    LargeNumber value;

    void Members(Record& record);
};

struct EquipmentProperty {
    EquipmentStats stat = EquipmentStats::CPS_FLAT;
    StatProperties properties;
};

/// A piece that the hero can wear. Its stats raise the hero's properties; it wears down, and gains affinity with use.
class Equipment final : public IModifier {
public:
    struct Durability {
        int current = 100;
        int max = 100;

        void Members(Record& record);
    };

    /// A stat as a card shows it.
    struct StatLine {
        std::string name;
        std::string value;
        bool isFlat;
    };

    RarityStars rarity = RarityStars::ONE;
    EquipmentType equipmentType = EquipmentType::SWORD;
    /// Each stat at most once, in the order of display. Change them through `SetStat` and `AddToStat`.
    std::vector<EquipmentProperty> stats;
    Durability durability;
    LargeNumber level = 1;

    /// The share of its flat stats, in percent, that the eternal armor inherits.
    float Affinity() const { return _affinity; }
    void SetAffinity(float affinity) { _affinity = affinity; }
    int ScrapMetalCount() const { return static_cast<int>(rarity) + 1; }

    LargeNumber GetModifier(EquipmentStats stat) const override;
    /// Null if it lacks the stat.
    const StatProperties* FindStat(EquipmentStats stat) const;
    void SetStat(EquipmentStats stat, StatProperties properties);
    /// A stat that it has already keeps its type.
    void AddToStat(EquipmentStats stat, StatProperties properties);

    void DecreaseDurability(int value);
    void Repair();
    void IncAffinity(float value, float affinityPerValue);

    /// The stat as the player is shown it: coin stats include the soul-stone bonus.
    LargeNumber ShownValue(EquipmentStats stat) const;
    /// One line for each of `stats`.
    std::vector<StatLine> GetNamesAndValues() const;
    std::string ToString() const;

private:
    float _affinity = 0;
};

}  // namespace soulstride
