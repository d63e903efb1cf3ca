/*
 * Fills its spot with at most one power-up: by chance when it is enabled, or on request. Disabling
 * it empties the spot, so each pass of a segment rolls anew.
 */
#include "run/powerups/PowerUpSpawner.h"

#include "engine/effects/Effect.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "run/powerups/PowerUp.h"
#include "run/powerups/PowerUpController.h"
#include "run/powerups/PowerUpTableSO.h"

namespace soulstride {

void PowerUpSpawner::OnEnabled() {
    if (!_manualTrigger && Dice().Chance(PowerUpController::Instance()->SpawnChance())) {
        SpawnPowerUp();
    }
}

void PowerUpSpawner::SpawnPowerUp() {
    Clear();
    const PowerUpLootDropItem* pick = PowerUpTableSO::Load().GetItem();
    // With no pick the spot stays empty; the old power-up is already gone.
    if (!pick) {
        return;
    }
    _spawnedPowerUp = &GetObject().Spawn("PowerUp", [pick](Object& object) { PowerUp::Build(object, pick->item); });
    if (_manualTrigger) {  // The others fill out of sight.
        PlayEffect("items/power_up_appear", *_spawnedPowerUp);
    }
}

void PowerUpSpawner::Clear() {
    if (_spawnedPowerUp) {
        // A power-up that the hero touched is only switched off, so it still has to be destroyed
        // here.
        _spawnedPowerUp->Destroy();
    }
}

}  // namespace soulstride
