/*
 * Defines the save forms of a piece and of its stats, as types nested in `Player`; they hold
 * values only, with no pointer back to the piece.
 */
#pragma once

#include <memory>
#include <vector>

#include "items/equipment/Equipment.h"
#include "run/hero/Player.h"

namespace soulstride {

struct Player::EquipmentStatsSaveData {
    // Holds the stat itself, not a position in the list.
    EquipmentStats index = EquipmentStats::CPS_FLAT;
    StatProperties properties;

    void Members(Record& record);
};

/// A piece as the hero's record and the eternal armor's hold it.
struct Player::EquipmentSaveData {
    RarityStars rarity = RarityStars::ONE;
    EquipmentType equipmentType = EquipmentType::SWORD;
    std::vector<EquipmentStatsSaveData> stats;
    Equipment::Durability durability;
    LargeNumber level = 1;
    float affinity = 0;

    static EquipmentSaveData From(const Equipment& piece);
    std::shared_ptr<Equipment> ToEquipment() const;
    void Members(Record& record);
};

}  // namespace soulstride
