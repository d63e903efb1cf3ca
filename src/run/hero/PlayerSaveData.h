#pragma once

#include <optional>

#include "items/equipment/EquipmentSaveData.h"
#include "run/hero/Player.h"

namespace soulstride {

/// The hero's entry in the save file. An empty slot is null.
struct Player::SaveData {
    using Slot = std::optional<EquipmentSaveData>;

    LargeNumber currentHealth;
    Slot sword, boots, armor, shield, gloves, helmet;

    void Members(Record& record);
};

}  // namespace soulstride
