/*
 * Names the kinds of power-up and the argument that both of the controller's events carry.
 */
#pragma once

namespace soulstride {

// The values index PICTURES and LOOKS, so reordering them means reordering both.
enum class PowerUpType {
    DAMAGE,
    COIN_VALUE,
    STAMINA_REG,
    DOUBLE_SOULS,
    DOUBLE_EQUIPMENT_DROP_CHANCE,
    DOUBLE_ITEM_DROP_CHANCE,
};

struct PowerUpArgs {
    PowerUpType powerUpType;
};

}  // namespace soulstride
