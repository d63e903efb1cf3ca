/*
 * Keeps one entry per active kind in a map and one countdown routine per entry. AddPowerUp creates
 * the entry, hooks it up as a modifier where the kind has one, and raises the collected event; a
 * repeat only adds time. CountDown updates the display every second and, at zero, undoes these
 * steps and raises the expired event.
 */
#include "run/powerups/PowerUpController.h"

#include <fmt/format.h>

#include <array>

#include "economy/coins/CoinController.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "engine/scene/RandomSource.h"
#include "engine/text/Localization.h"
#include "progression/tree/GraphManager.h"
#include "run/powerups/PowerUpDisplay.h"

namespace soulstride {

namespace {

struct Look {
    const char* nameKey;
    const char* icon;
};

// Indexed by PowerUpType, so the rows must keep the enum's order; a new kind needs a row here and
// a picture in PowerUp.cpp.
constexpr std::array<Look, 6> LOOKS{{
    {"PowerUp/Damage", "icons/stats/damage"},
    {"PowerUp/CoinValue", "icons/stats/coin_value"},
    {"PowerUp/Stamina", "icons/features/stamina"},
    {"PowerUp/Souls", "icons/stats/souls"},
    {"PowerUp/EquipmentDropChance", "icons/features/equipment_drop"},
    {"PowerUp/ItemDropChance", "icons/features/item_drop"},
}};

// Rolls the strength for a caller that gave none. These are fractions: 0.3 to 0.75 for damage
// means +30% to +75%.
LargeNumber GetValue(PowerUpType type) {
    switch (type) {
        case PowerUpType::DAMAGE:
            return Dice().Range(0.3f, 0.75f);
        case PowerUpType::COIN_VALUE:
            return Dice().Range(2.5f, 5.0f);
        case PowerUpType::DOUBLE_SOULS:
            return 2;
        default:
            return 0;
    }
}

/// Null for the kinds that are switches.
AbstractModifierBehaviour* ModifiedValueOf(PowerUpType type) {
    if (type == PowerUpType::DAMAGE) {
        return PlayerDamageProperty::Instance();
    }
    return type == PowerUpType::COIN_VALUE ? CoinController::Instance() : nullptr;
}

}  // namespace

// Answers only for the stat that belongs to its kind, and with 0 for others, so a modifier adds
// nothing where it doesn't apply.
LargeNumber PowerUpData::GetModifier(EquipmentStats stat) const {
    const bool applies = (powerUpType == PowerUpType::DAMAGE && stat == EquipmentStats::DAMAGE_PERCENT) ||
                         (powerUpType == PowerUpType::COIN_VALUE && stat == EquipmentStats::COIN_VALUE_PERCENT);
    return applies ? value : 0;
}

Sprite PowerUpIcon(PowerUpType type) {
    return LOOKS[static_cast<int>(type)].icon;
}

std::string PowerUpLabel(PowerUpType type, LargeNumber value) {
    const std::string name = Localize(LOOKS[static_cast<int>(type)].nameKey);
    if (type == PowerUpType::DAMAGE || type == PowerUpType::COIN_VALUE) {
        // The value is a fraction: 0.5 becomes "+50%".
        return fmt::format("+{}% {}", (value * 100).ToFixed(0), name);
    }
    return type == PowerUpType::DOUBLE_SOULS ? "2x " + name : name;
}

void PowerUpController::OnCreated() {
    GraphManager::Instance()->Watch<NodeEffect_PowerUpSpawnChance>(this, [this](const auto& effect, bool active) {
        // A node takes back the same amount it added, so this stays a running sum, which
        // DEBUG_AddSpawnChance also feeds.
        _spawnChance += active ? effect.percentage : -effect.percentage;
    });
}

void PowerUpController::AddPowerUp(PowerUpType powerUpType, float duration, LargeNumber value) {
    const auto [entry, isNew] = _activePowerUps.try_emplace(powerUpType);
    PowerUpData& powerUp = entry->second;
    // A new entry starts at 0, so one line serves both cases: 20 seconds left plus a pickup of 60
    // make 80.
    powerUp.remainingTime += duration;
    // A repeat keeps the first value and ignores the new one. The routine already running sees the
    // longer time; a second one would count the same entry down twice as fast.
    if (!isNew) {
        return;
    }
    powerUp.powerUpType = powerUpType;
    powerUp.value = value == 0 ? GetValue(powerUpType) : value;
    if (auto* modified = ModifiedValueOf(powerUpType)) {
        modified->AddModifier(powerUp);
    }
    // Raised once the entry is complete, so listeners can read it through FindActive.
    onPowerUpCollected.Raise({powerUpType});
    StartRoutine(CountDown(powerUpType));
}

const PowerUpData* PowerUpController::FindActive(PowerUpType powerUpType) const {
    const auto found = _activePowerUps.find(powerUpType);
    return found == _activePowerUps.end() ? nullptr : &found->second;
}

Routine PowerUpController::CountDown(PowerUpType powerUpType) {
    // This reference lives across the waits. That holds because a std::map doesn't move its
    // entries when other kinds come and go.
    PowerUpData& powerUp = _activePowerUps[powerUpType];
    while (powerUp.remainingTime > 0) {
        // Counts first and waits afterwards: 60 seconds make 60 passes that show 59 down to 0,
        // each lasting a second.
        powerUp.remainingTime -= 1;
        PowerUpDisplay::Instance()->UpdateUI(powerUp);
        co_await Seconds{1};
    }
    PowerUpDisplay::Instance()->Remove(powerUp);
    if (auto* modified = ModifiedValueOf(powerUpType)) {
        modified->RemoveModifier(powerUp);
    }
    // The display and the modifier need the entry, so it goes after them and before the event,
    // whose listeners then get null from FindActive. `powerUp` is dangling from here on; only the
    // type may be used.
    _activePowerUps.erase(powerUpType);
    onPowerUpExpired.Raise({powerUpType});
}

}  // namespace soulstride
