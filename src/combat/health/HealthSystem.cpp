/*
 * Tracks a current and a maximum amount and tells listeners about changes. Heals, loaded values
 * and ratio changes go through `Change`, which raises `onChanged` with the old value and no crit.
 * `TakeDamage` raises it itself, after a possible `onDeath`.
 */
#include "combat/health/HealthSystem.h"

#include <algorithm>

namespace soulstride {

float HealthSystem::GetRatio() const {
    // A maximum of zero can't be divided by, so the ratio is then 0.
    return maxHP > 0 ? std::clamp((currentHP / maxHP).ToFloat(), 0.0f, 1.0f) : 0;
}

void HealthSystem::InitHealth(LargeNumber health, bool notify) {
    maxHP = health;
    if (notify) {
        Change(health);
    } else {
        currentHP = health;
    }
}

void HealthSystem::SetMaxHealth(LargeNumber newMaxHP, bool incCurrentHealth) {
    if (incCurrentHealth) {
        currentHP += newMaxHP - maxHP;
    }
    maxHP = newMaxHP;
}

void HealthSystem::OnLoadedData(LargeNumber currentHealth) {
    Change(LargeNumber::Min(currentHealth, maxHP));
}

void HealthSystem::SetRatio(float ratio) {
    Change(maxHP * ratio);
}

void HealthSystem::AddHealth(LargeNumber amount) {
    Change(LargeNumber::Min(currentHP + amount * _incHealthFactor, maxHP));
}

void HealthSystem::AddHealth(float percentage) {
    AddHealth(maxHP * percentage);
}

void HealthSystem::TakeDamage(LargeNumber amount, bool crit) {
    if (amount == 0) {
        return;
    }
    const LargeNumber oldHP = currentHP;
    currentHP -= amount;
    // Fractions count as dead: 0.4 left becomes 0 before `onDeath`, so its listeners already read
    // zero.
    if (currentHP < 1) {
        currentHP = 0;
        onDeath.Raise();
    }
    onChanged.Raise({crit, oldHP});
}

void HealthSystem::Change(LargeNumber health) {
    const LargeNumber oldHP = std::exchange(currentHP, health);
    onChanged.Raise({false, oldHP});
}

}  // namespace soulstride
