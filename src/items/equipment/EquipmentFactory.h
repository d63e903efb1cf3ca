#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "items/equipment/Equipment.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

/// Makes the pieces that are dropped, crafted and won, with random stats that grow with level and rarity.
class EquipmentFactory final : public Component, public Single<EquipmentFactory> {
public:
    /// As a level: follow the progress in the world, and the hammer.
    static constexpr int LEVEL_BY_PROGRESS = -1;

    /// A piece of a random wearable type.
    std::shared_ptr<Equipment> Create(WorldName world, RarityStars rarity, int level) const;
    /// A piece with exactly these stats.
    static std::shared_ptr<Equipment> Create(LargeNumber level, RarityStars rarity, EquipmentType type,
                                             const std::vector<EquipmentProperty>& properties);
    /// A fresh piece of the same rarity, type and level.
    std::shared_ptr<Equipment> RerollStats(const Equipment& piece) const;

    static StatType GetStatType(EquipmentStats stat);
    /// One roll of a stat for a piece of that rarity and level.
    LargeNumber GetRandomValue(const Equipment& piece, EquipmentStats stat) const;
    LargeNumber DEBUG_GetValue(RarityStars rarity, LargeNumber level, EquipmentStats stat) const;

private:
    void SetStats(Equipment& piece) const;
    void SetValues(Equipment& piece, EquipmentStats stat) const;
};

}  // namespace soulstride
