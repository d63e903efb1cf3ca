/*
 * Turns the hero's health and worn pieces into a save entry and back. Loading has two steps:
 * OnLoad only stores the entry, and OnDataProcessed later puts the pieces on and restores the
 * health. A migration step rerolls one kind of stat in older entries before they are used.
 */
#include "run/hero/PlayerSaveData.h"

#include <algorithm>
#include <cmath>

#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "engine/data/Record.h"
#include "run/worlds/WorldController.h"

namespace soulstride {
namespace {

void RerollFlatSouls(Player::EquipmentSaveData& piece) {
    const auto isFlatSouls = [](const auto& stat) { return stat.index == EquipmentStats::SOULS_FLAT; };
    if (std::ranges::none_of(piece.stats, isFlatSouls)) {
        return;
    }
    const float rarityFactor = std::pow(1.15f, static_cast<float>(piece.rarity));
    // With level 10, rarity 2 and a roll of 4 this gives 4 * 1.3225 * 10.5 * 2, about 111. The
    // roll is made once, so all matching stats of a piece get the same value.
    const LargeNumber value = Extensions::RandomRange(1, piece.level) * rarityFactor * (1.05 * piece.level) * 2;
    for (auto& stat : piece.stats) {
        if (isFlatSouls(stat)) {
            stat.properties = {StatType::FLAT, value};
        }
    }
}

}  // namespace

void Player::SaveData::Members(Record& record) {
    record("currentHealth", currentHealth);
    record("sword", sword);
    record("boots", boots);
    record("armor", armor);
    record("shield", shield);
    record("gloves", gloves);
    record("helmet", helmet);
}

Player::SaveData Player::OnSave() {
    const auto worn = [this](EquipmentType type) {
        const auto found = equipments.find(type);
        return found == equipments.end() ? SaveData::Slot() : EquipmentSaveData::From(*found->second);
    };
    using enum EquipmentType;
    // The values fill SaveData in the order its fields are declared. The slots share one type, so
    // a changed order would still compile and swap pieces.
    return {GetHealthSystem()->CurrentHP(),
            worn(SWORD),
            worn(BOOTS),
            worn(ARMOR),
            worn(SHIELD),
            worn(GLOVES),
            worn(HELMET)};
}

// Without an entry the pointer is null, and OnDataProcessed then leaves the hero as it is.
void Player::OnLoad(std::optional<SaveData> data) {
    _saveData = data ? std::make_shared<SaveData>(std::move(*data)) : nullptr;
}

void Player::OnDataProcessed() {
    if (!_saveData) {
        return;
    }
    // A save may be loaded into a running game. What is worn then goes, and being no part of it, leaves nothing behind.
    for (const auto& [slot, piece] : std::exchange(equipments, {})) {
        // The map is already empty here, so a subscriber that looks at it finds nothing worn.
        onNewEquipment.Raise(piece.get(), nullptr);
    }
    const SaveData& saved = *_saveData;
    for (const auto& slot : {saved.sword, saved.armor, saved.boots, saved.gloves, saved.helmet, saved.shield}) {
        if (slot) {
            SetEquipment(slot->ToEquipment(), false);
        }
    }
    // Health comes after the pieces, as putting each one on raises an event and may itself set the
    // health.
    _savedHealth = saved.currentHealth;
    FollowMaxHealth();
    StartRoutine(HoldSavedHealthUntilTreeIsSettled());
    if (GetHealthSystem()->CurrentHP() <= 0) {
        WorldController::Instance()->ChangeWorld(WorldName::DEATH_REALM, false);
    }
}

Player::SaveData Player::OnMigrate_2_3(SaveData old) {
    // The pointers lead into the by-value parameter, so the rerolls change the entry that is
    // returned. Empty slots are skipped.
    for (auto* slot : {&old.armor, &old.boots, &old.gloves, &old.helmet, &old.shield, &old.sword}) {
        if (*slot) {
            RerollFlatSouls(**slot);
        }
    }
    return old;
}

}  // namespace soulstride
