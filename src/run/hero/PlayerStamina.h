#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// A stamina meter that refills by itself. The bottom bar may hide only while it is full and no fight runs.
class PlayerStamina final : public Component, public Single<PlayerStamina> {
public:
    bool CanHide() const { return _canHide; }
    float CurrentValue() const { return _currentStamina; }
    /// Returns the factor on the attack's strength. Attacks are free, so it is always 1.
    float OnAttack(float /*staminaPerAttack*/) const { return 1; }
    void AddStamina(float value) { _currentStamina += value; }

private:
    static constexpr float STAMINA_MAX = 100;

    void OnCreated() override;
    void Tick() override;

    float _currentStamina = STAMINA_MAX;
    float _staminaGainDelay = 0;
    bool _isStaminaRegPowerUpActive = false;
    bool _canHide = false;
};

}  // namespace soulstride
