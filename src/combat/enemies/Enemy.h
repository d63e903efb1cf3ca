#pragma once

#include "combat/enemies/EnemyTemplate.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Animator;
class HealthSystem;

/// An enemy on the road. It is pooled: each activation gives it full health at the present enemy level. In a fight it
/// charges its attacks; a weak one is marked as instantly killable, and dies of the hero's touch.
class Enemy : public Component {
public:
    explicit Enemy(const EnemyTemplate& kind) : drops(kind.drops.get()), _template(kind) {}

    DropsSO* drops;

    Event<> OnSpawn;
    Event<> onDeath;
    Event<> onChargedUp;
    /// It was taken off the road alive.
    Event<> onVanished;

    const EnemyTemplate& Template() const { return _template; }
    EnemyType GetEnemyType() const { return _template.enemyType; }
    bool IsBoss() const { return _template.isBoss; }
    int XP() const { return _template.xp; }
    float TimeToAttack() const { return _template.timeToAttack; }

    LargeNumber AdjustedLevel() const;
    LargeNumber Damage() const;
    /// Its full health at the present level, whatever it has left.
    LargeNumber Health() const;
    HealthSystem* GetHealthSystem() const { return _healthSystem; }
    bool IsDead() const { return _isDead; }
    bool IsInstantKillable() const { return _isInstantKillable; }
    /// 0 to 1.
    float CurrentCharge() const { return _currentCharge; }
    /// Where the fight's panel goes, in the world.
    Vec2 UpperRightCorner() const;

    void StartCharging();
    virtual void PlayAttackAnimation();
    void PlayIntroAnimation();
    /// Does nothing to an enemy that has died or gone back to the pool.
    void TakeDamage(LargeNumber amount, bool crit);
    void TakeLethalDamage();
    void UpdateInstantKillableFlag();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// Adds what a kind has beside its figure. Called once, when the enemy first appears.
    virtual void AddExtras(Object& /*figure*/) {}
    void PlayAttack(const std::string& trigger);

    /// Holds all that is drawn.
    Object* _body = nullptr;

private:
    static constexpr float CHARGE_MAX = 1;

    void BuildBody();
    void OnWorldLevelChanged();
    Routine Charge();
    void Die();

    const EnemyTemplate& _template;
    HealthSystem* _healthSystem = nullptr;
    Animator* _animator = nullptr;
    Object* _instantKillIcon = nullptr;
    float _currentCharge = 0;
    bool _isInstantKillable = false;
    bool _isDead = false;
};

}  // namespace soulstride
