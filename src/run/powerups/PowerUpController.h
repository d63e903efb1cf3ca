#pragma once

#include <map>
#include <string>

#include "economy/modifiers/IModifier.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "run/powerups/PowerUpType.h"

namespace soulstride {

/// One active power-up.
struct PowerUpData final : IModifier {
    PowerUpType powerUpType = PowerUpType::DAMAGE;
    LargeNumber value;
    /// Seconds of game time.
    float remainingTime = 0;

    LargeNumber GetModifier(EquipmentStats stat) const override;
};

Sprite PowerUpIcon(PowerUpType type);
/// What it does, in the selected language: "+50% Damage", "2x Souls".
std::string PowerUpLabel(PowerUpType type, LargeNumber value);

/// Runs the timed bonuses that are picked up or bought as buffs. Damage and coin value are modifiers; the other kinds
/// are switches, which their users turn on and off from the two events. Nothing of this is saved.
class PowerUpController final : public Component, public Single<PowerUpController> {
public:
    Event<const PowerUpArgs&> onPowerUpCollected;
    Event<const PowerUpArgs&> onPowerUpExpired;

    /// `duration` is in seconds; a `value` of 0 stands for the kind's own. A kind that is active only lasts longer.
    void AddPowerUp(PowerUpType powerUpType, float duration, LargeNumber value = {});
    /// Null unless that kind is active.
    const PowerUpData* FindActive(PowerUpType powerUpType) const;

    /// That a spawn point fills.
    float SpawnChance() const { return _spawnChance; }
    void DEBUG_AddSpawnChance(float chance) { _spawnChance += chance; }

private:
    void OnCreated() override;
    Routine CountDown(PowerUpType powerUpType);

    std::map<PowerUpType, PowerUpData> _activePowerUps;
    float _spawnChance = 0;
};

}  // namespace soulstride
