#pragma once

// The build passes its own values for these (see `cmake/Advertising.cmake`).
#ifndef SOULSTRIDE_AD_GAME_ID
#define SOULSTRIDE_AD_GAME_ID "0"
#endif
#ifndef SOULSTRIDE_AD_PLACEMENTS
#define SOULSTRIDE_AD_PLACEMENTS "OfflineReward", "CraftingBoost", "EquipmentReroll", "Reanimation"
#endif

namespace soulstride {

namespace AdSettings {
inline constexpr const char* GAME_ID = SOULSTRIDE_AD_GAME_ID;
/// In the order of `AdPlacement`.
inline constexpr const char* PLACEMENTS[4] = {SOULSTRIDE_AD_PLACEMENTS};
}  // namespace AdSettings

}  // namespace soulstride
