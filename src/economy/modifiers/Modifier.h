#pragma once

#include <utility>
#include <vector>

#include "economy/modifiers/IModifier.h"
#include "economy/modifiers/StatType.h"

namespace soulstride {

/// What several sources contribute to one stat. A source is asked once, when it is added, and known by its address.
class Modifier final {
public:
    /// A contribution of 0 is not stored. A source that is stored already keeps its entry, with a warning.
    void Add(const IModifier& source, EquipmentStats targetStat);
    void Remove(const IModifier& source);
    LargeNumber CalculateModifiedValue(LargeNumber baseValue, StatType statType) const;

private:
    /// In the order of adding, so that the sum's rounding doesn't depend on addresses.
    std::vector<std::pair<const IModifier*, LargeNumber>> _modifiers;
};

}  // namespace soulstride
