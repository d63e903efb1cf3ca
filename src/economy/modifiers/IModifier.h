#pragma once

#include "core/numbers/LargeNumber.h"
#include "items/equipment/EquipmentStats.h"

namespace soulstride {

/// Something that raises stats: a piece of equipment, a power-up, a node of the world tree.
class IModifier {
public:
    virtual ~IModifier() = default;

    /// What it adds to that stat, or 0. A percent stat's contribution is a fraction.
    virtual LargeNumber GetModifier(EquipmentStats stat) const = 0;
};

}  // namespace soulstride
