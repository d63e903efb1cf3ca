/*
 * Refills the stamina meter each tick and works out whether the bar may hide. Two subscriptions to
 * the power-up events keep a flag that lets the refill ignore any delay.
 */
#include "run/hero/PlayerStamina.h"

#include <algorithm>

#include "combat/fight/CombatController.h"
#include "engine/scene/Clock.h"
#include "run/powerups/PowerUpController.h"

namespace soulstride {
namespace {

constexpr float STAMINA_GAIN_PER_SECOND = 25;

}  // namespace

void PlayerStamina::OnCreated() {
    // Builds both handlers from one body: the collected event sets the flag, the expired event
    // clears it, and other power-up types are ignored.
    const auto follow = [this](bool active) {
        return [this, active](const PowerUpArgs& args) {
            if (args.powerUpType == PowerUpType::STAMINA_REG) {
                _isStaminaRegPowerUpActive = active;
            }
        };
    };
    PowerUpController::Instance()->onPowerUpCollected.Subscribe(this, follow(true));
    PowerUpController::Instance()->onPowerUpExpired.Subscribe(this, follow(false));
}

void PlayerStamina::Tick() {
    _canHide = false;
    if (!_isStaminaRegPowerUpActive && _staminaGainDelay > 0) {
        _staminaGainDelay -= Time().Delta();
        return;
    }
    // The clamp also trims what AddStamina put in unchecked: 90 plus 30 is back at 100 after this
    // step. It yields exactly STAMINA_MAX when full, which the == below relies on.
    _currentStamina = std::clamp(_currentStamina + STAMINA_GAIN_PER_SECOND * Time().Delta(), 0.0f, STAMINA_MAX);
    _canHide = _currentStamina == STAMINA_MAX && !CombatController::Instance()->IsState(CombatState::FIGHT);
}

}  // namespace soulstride
