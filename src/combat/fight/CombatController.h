#pragma once

#include "combat/fight/CombatState.h"
#include "core/numbers/LargeNumber.h"
#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Enemy;
class EnemyInfo;

/// Runs the one fight at a time, and the instant kill that replaces it for a weak enemy.
///
///   NONE → START → FIGHT → PRE_END → END → NONE        NONE → INSTANT_KILL → NONE
///
/// Only NONE and FIGHT last; the others pass within one call. A fight stops the run but never restarts it: that is left
/// to the loot, or to the hero's death.
class CombatController final : public Component, public Single<CombatController> {
public:
    struct CombatEventArgs {
        Enemy* enemy = nullptr;
    };

    struct OnPlayerBlockedEventArgs {
        /// The part of the strike that the block took away.
        LargeNumber blockedDamage;
    };

    /// Seconds of game time between two taps' attacks, and between two attacks of a held touch.
    static constexpr float ATTACK_TIMER_MAX = 0.2f;
    static constexpr float HOLD_ATTACK_TIMER_MAX = 0.3f;

    /// Before the new state's actions.
    Event<CombatState> onChangeState;
    Event<> onCombatStart;
    Event<> onCombatPreEnd;
    Event<> onCombatEnd;
    /// In a fight or by an instant kill; before the loot.
    Event<const CombatEventArgs&> onEnemyDied;
    Event<> OnCrit;
    /// At the swing, before it lands.
    Event<> OnPlayerAttacked;
    Event<> OnEnemyDamaged;
    Event<> OnEnemyAttackDodged;
    Event<const OnPlayerBlockedEventArgs&> OnPlayerBlocked;

    void StartFight(Enemy& enemy);
    void InstantKill(Enemy& enemy);
    bool IsState(CombatState state) const { return _state == state; }
    bool IsNotState(CombatState state) const { return _state != state; }
    /// Null outside a fight.
    Enemy* CurrentEnemy() const { return _enemy; }
    void DodgeNextAttack(bool state) { _dodgeNextAttack = state; }

private:
    void SetState(CombatState state);
    void EnterStart();
    void FocusOnFight();
    void EnterFight();
    void EnterPreEnd();
    void EnterEnd();
    void ReturnFocusToRun() const;
    void EnterInstantKill();

    Routine Fight();
    void PlayerAttack();
    Routine LandHit(LargeNumber damage, bool critical);
    Routine LandStomp();
    void EnemyAttack();
    void OnEnemyDeath();
    void OnEnemyVanished();
    void OnPlayerDeath();

    CombatState _state = CombatState::NONE;
    Handle<Enemy> _enemy;
    Handle<EnemyInfo> _spawnedEnemyInfo;
    float _attackTimer = 0;
    bool _dodgeNextAttack = false;
    bool _playerDied = false;
    Effect _combatStartFeedbacks{"combat/fight_start"};
    Effect _combatStopFeedbacks{"combat/fight_end"};
};

}  // namespace soulstride
