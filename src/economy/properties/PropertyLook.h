/*
 * Gives each bulk property type its fixed name, title key and icon.
 */
#pragma once

#include "economy/properties/BulkPropertyType.h"

namespace soulstride {

/// How a property is presented.
struct PropertyLook {
    /// Of its widgets.
    const char* name;
    const char* titleKey;
    const char* icon;
};

constexpr PropertyLook LookOf(BulkPropertyType type) {
    constexpr PropertyLook LOOKS[] = {
        {"Damage", "Properties/Damage", "icons/stats/damage"},
        {"Health", "Properties/Health", "icons/stats/health"},
        {"CritChance", "Properties/CritChance", "icons/stats/crit"},
        {"Blocking", "Properties/Blocking", "icons/stats/block"},
        {"Cps", "Properties/Cps", "icons/stats/cps"},
        {"Souls", "Properties/Souls", "icons/stats/souls"},
    };
    // The enumerator's number picks the row, so the rows must stand in the order of
    // BulkPropertyType's values, and a new type needs its row in the matching place.
    return LOOKS[static_cast<int>(type)];
}

}  // namespace soulstride
