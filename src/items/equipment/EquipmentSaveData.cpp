/*
 * Turns a piece into plain save data and back, and names the fields for the record.
 */
#include "items/equipment/EquipmentSaveData.h"

#include "engine/data/Record.h"

namespace soulstride {

void Player::EquipmentStatsSaveData::Members(Record& record) {
    record("index", index);
    record("properties", properties);
}

Player::EquipmentSaveData Player::EquipmentSaveData::From(const Equipment& piece) {
    // The values are matched to the fields by position, so their order must follow the declaration
    // of `EquipmentSaveData`.
    EquipmentSaveData data{piece.rarity, piece.equipmentType, {}, piece.durability, piece.level, piece.Affinity()};
    for (const auto& [stat, properties] : piece.stats) {
        data.stats.push_back({stat, properties});
    }
    return data;
}

std::shared_ptr<Equipment> Player::EquipmentSaveData::ToEquipment() const {
    const auto piece = std::make_shared<Equipment>();
    piece->rarity = rarity;
    piece->equipmentType = equipmentType;
    piece->durability = durability;
    piece->level = level;
    piece->SetAffinity(affinity);
    for (const auto& [index, properties] : stats) {
        // Goes through `SetStat` because a piece may hold each stat only once, which a plain
        // append would not ensure.
        piece->SetStat(index, properties);
    }
    return piece;
}

void Player::EquipmentSaveData::Members(Record& record) {
    record("rarity", rarity);
    record("equipmentType", equipmentType);
    record("stats", stats);
    record("durability", durability);
    record("level", level);
    record("affinity", affinity);
    // Must come after the affinity field is processed, so that it checks the recorded value.
    record.Require(affinity >= 0, "the affinity is negative");
}

}  // namespace soulstride
