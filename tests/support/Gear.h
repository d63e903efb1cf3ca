/*
 * Shortcuts for setting up what the hero holds and wears, by way of the game's own inventory,
 * equipment factory and player.
 */
#pragma once

#include <memory>

#include "items/equipment/EquipmentFactory.h"
#include "items/inventory/Inventory.h"
#include "run/hero/Player.h"

/// Hands the hero items and equipment.
namespace soulstride::Gear {

inline void Give(ItemName item, int count = 1) {
    Inventory::Instance()->AddItem(item, count, false, false, false);
}

inline int Held(ItemName item) {
    return Inventory::Instance()->GetItemCount(item);
}

/// A piece of level 1 with exactly these stats.
inline std::shared_ptr<Equipment> Piece(EquipmentType type, RarityStars rarity,
                                        std::initializer_list<std::pair<EquipmentStats, double>> stats = {}) {
    const auto piece = EquipmentFactory::Create(1, rarity, type, {});
    for (const auto& [stat, value] : stats) {
        // The kind of value isn't the caller's to choose: the factory tells it for the stat.
        piece->SetStat(stat, {EquipmentFactory::GetStatType(stat), value});
    }
    return piece;
}

// Returns the caller's own piece as a reference, which owns nothing: some shared pointer must
// outlive it.
inline Equipment& Wear(const std::shared_ptr<Equipment>& piece) {
    Player::Instance()->SetEquipment(piece, false);
    return *piece;
}

}  // namespace soulstride::Gear
