#pragma once

namespace soulstride {

/// The hero's purchasable properties. The names are keys in the save file and in the preferences.
enum class BulkPropertyType { DAMAGE, HEALTH, CRIT_CHANCE, BLOCKING, CPS, SOULS };

}  // namespace soulstride
