#pragma once

namespace soulstride {

/// The values are stored in the save file.
enum class WorldName { DEATH_REALM = 1, FOREST = 2, COAST = 3, CAVERN = 4 };

}  // namespace soulstride
