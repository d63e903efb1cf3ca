#pragma once

#include "engine/widgets/Image.h"
#include "items/equipment/Equipment.h"

namespace soulstride {

/// One piece with its rarity, level, stats, durability and affinity. It keeps nothing of the piece.
class EquipmentCard final : public Image {
public:
    /// With a `rival`, an arrow beside each stat says which of the two has more of it.
    void UpdateUI(const Equipment& piece, const Equipment* rival = nullptr);
    void ShowEmptySlot(EquipmentType slot);

private:
    void AddHeading(const Equipment& piece);
    void AddStats(const Equipment& piece, const Equipment* rival);
    void AddCondition(const Equipment& piece);
};

}  // namespace soulstride
