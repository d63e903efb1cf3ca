/*
 * Feeds matching skill tree effects into the modifiers and caps the resulting chance.
 */
#include "economy/properties/CritChanceProperty.h"

#include <algorithm>

#include "progression/features/FeatureManager.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

CritChanceProperty::CritChanceProperty()
    : AbstractBulkProperty("properties/crit_chance", EquipmentStats::CRIT_CHANCE_FLAT,
                           EquipmentStats::CRIT_CHANCE_PERCENT) {}

void CritChanceProperty::OnCreated() {
    AbstractBulkProperty::OnCreated();
    GraphManager::Instance()->Watch<NodeEffect_PlayerProperty>(this, [this](const auto& effect, bool active) {
        // The watched effect type carries a stat of its own, so those for other stats must be
        // filtered out.
        if (active && effect.stat == FlatStat()) {
            AddModifier(effect);
        }
    });
}

LargeNumber CritChanceProperty::GetModifiedValue() const {
    const int limit = FeatureManager::Instance()->IsCritLimit200Unlocked() ? 2 : 1;
    // The bonus is added before the clamp: 0.9 and 0.3 give 1 at a limit of 1, but 1.2 at a limit
    // of 2.
    return std::clamp<LargeNumber>(Chance() + _tempBonusCritChance, 0, limit);
}

}  // namespace soulstride
