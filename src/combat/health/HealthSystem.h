#pragma once

#include "core/numbers/LargeNumber.h"
#include "engine/scene/Component.h"

namespace soulstride {

struct HealthChangedArgs {
    /// False for every change that is not damage.
    bool crit = false;
    LargeNumber oldHP;
};

/// One fighter's hit points. It doesn't know whose they are: the hero and the enemies react to its events.
class HealthSystem final : public Component {
public:
    /// Every hit that leaves less than one hit point, before `onChanged`.
    Event<> onDeath;
    Event<const HealthChangedArgs&> onChanged;

    LargeNumber CurrentHP() const { return currentHP; }
    LargeNumber MaxHP() const { return maxHP; }
    /// 0 to 1.
    float GetRatio() const;

    void InitHealth(LargeNumber health, bool notify);
    /// With `incCurrentHealth` the current value changes by as much as the maximum. Raises nothing.
    void SetMaxHealth(LargeNumber newMaxHP, bool incCurrentHealth);
    void OnLoadedData(LargeNumber currentHealth);
    /// Neither clamps nor kills.
    void SetRatio(float ratio);
    void RestoreFull() { SetRatio(1); }

    void AddHealth(LargeNumber amount);
    /// A fraction of the maximum.
    void AddHealth(float percentage);
    /// A factor on every heal.
    void SetIncHealthFactor(float value) { _incHealthFactor = value; }
    void TakeDamage(LargeNumber amount, bool crit);

private:
    void Change(LargeNumber health);

    LargeNumber maxHP;
    LargeNumber currentHP;
    float _incHealthFactor = 1;
};

}  // namespace soulstride
