/*
 * Drives a fight as a chain of states, each entered through SetState, which announces it and runs
 * its actions. StartFight passes through START and stays in FIGHT, where a routine turns touches
 * into blows and the enemy's onChargedUp triggers its strikes. A death or the enemy's vanishing
 * moves on to PRE_END, and from there the chain runs down to NONE in the same call. The current
 * enemy is shared by all these steps and is cleared at NONE. An instant kill skips the fight's
 * setup and teardown.
 */
#include "combat/fight/CombatController.h"

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyInfo.h"
#include "combat/fight/StompAttack.h"
#include "core/debug/DebugGlobals.h"
#include "core/input/InputController.h"
#include "economy/coins/CoinsOnHitController.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "items/loot/LootController.h"
#include "progression/tutorial/TutorialTextController.h"
#include "run/hero/JumpController.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "ui/hud/HudController.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {

namespace {

// The time from the swing to the moment the blow lands.
constexpr float HIT_DELAY = 0.05f;
constexpr float STOMP_DELAY = 0.1f;
/// Keeps the tap that would have been the next blow from becoming a jump.
constexpr float JUMP_UNBLOCK_DELAY = 0.275f;
// On average one attack in five costs a piece of equipment 1 durability.
constexpr float WEAR_CHANCE = 0.2f;

void PayCoinsPerHit() {
    auto* wallet = CurrencyController::Instance();
    wallet->AddGold(CoinsOnHitController::Instance()->CoinsPerHit());
    wallet->onCoinsCollected.Raise({CoinsOnHitController::Instance()->CoinsPerHit()});
}

}  // namespace

void CombatController::StartFight(Enemy& enemy) {
    TutorialTextController::Instance()->Show(TutorialTextController::TutorialState::FIRST_FIGHT);
    // Must be set before the state changes, because EnterStart subscribes to this enemy at once.
    _enemy = &enemy;
    SetState(CombatState::START);
}

void CombatController::InstantKill(Enemy& enemy) {
    _enemy = &enemy;
    SetState(CombatState::INSTANT_KILL);
}

// The Enter methods call this again, so calls nest: SetState(PRE_END) returns only after END and
// NONE are done. Listeners hear of NONE while the enemy is still set, since it is cleared after
// the event.
void CombatController::SetState(CombatState state) {
    _state = state;
    onChangeState.Raise(state);
    switch (_state) {
        case CombatState::START:
            return EnterStart();
        case CombatState::FIGHT:
            return EnterFight();
        case CombatState::PRE_END:
            return EnterPreEnd();
        case CombatState::END:
            return EnterEnd();
        case CombatState::INSTANT_KILL:
            return EnterInstantKill();
        case CombatState::NONE:
            _enemy = nullptr;
    }
}

void CombatController::EnterStart() {
    StopAllRoutines();  // The fight before may be about to allow jumping again.
    JumpController::Instance()->PreventJumping(true);
    FocusOnFight();
    _enemy->onDeath.Subscribe(this, &CombatController::OnEnemyDeath);
    _enemy->onChargedUp.Subscribe(this, &CombatController::EnemyAttack);
    _enemy->onVanished.Subscribe(this, &CombatController::OnEnemyVanished);
    Player::Instance()->onDeath.Subscribe(this, &CombatController::OnPlayerDeath);
    MovementController::Instance()->StopMoving(false);
    onCombatStart.Raise();
    // A hero who dives into the enemy opens the fight with the stomp's damage, which lands shortly
    // after FIGHT has begun.
    if (StompAttack::Instance()->IsStomping()) {
        StartRoutine(LandStomp());
    }
    SetState(CombatState::FIGHT);
}

void CombatController::FocusOnFight() {
    _combatStartFeedbacks.Play();
    Find<CameraRig>()->SetTrigger("battleCam");
    _spawnedEnemyInfo = &EnemyInfo::Create(*_enemy);
    auto* hud = HudController::Instance();
    hud->ShowBotBar(-1);
    hud->HideTopBar();
    hud->PreventInteraction(true);
}

void CombatController::EnterFight() {
    _enemy->StartCharging();
    StartRoutine(Fight());
}

void CombatController::EnterPreEnd() {
    _combatStopFeedbacks.Play();
    onCombatPreEnd.Raise();
    // Unsubscribing comes before the loot and the next state, so a further death or vanishing
    // can't end the same fight twice.
    _enemy->onDeath.Unsubscribe(this);
    _enemy->onChargedUp.Unsubscribe(this);
    _enemy->onVanished.Unsubscribe(this);
    Player::Instance()->onDeath.Unsubscribe(this);
    // An enemy that merely vanished, or one that outlived the hero, gives no loot.
    if (!_playerDied && _enemy->IsDead()) {
        LootController::Instance()->GetLoot(*_enemy);
    }
    SetState(CombatState::END);
}

void CombatController::EnterEnd() {
    // Ends the attack loop and the blows still waiting to land. It must come before the delayed
    // call below, which it would otherwise cancel.
    StopAllRoutines();
    After(Seconds{JUMP_UNBLOCK_DELAY}, [] { JumpController::Instance()->PreventJumping(false); });
    ReturnFocusToRun();
    if (_spawnedEnemyInfo) {
        _spawnedEnemyInfo->Destroy();
    }
    // Cleared only now, because ReturnFocusToRun still reads it.
    _playerDied = false;
    onCombatEnd.Raise();
    SetState(CombatState::NONE);
}

// After the hero's death the battle camera stays and the top bar remains hidden.
void CombatController::ReturnFocusToRun() const {
    auto* hud = HudController::Instance();
    if (!_playerDied) {
        Find<CameraRig>()->SetTrigger("normalCam");
        hud->ShowTopBar();
    }
    hud->PreventInteraction(false);
    hud->HideBotBar();
}

void CombatController::EnterInstantKill() {
    // Keeps hold of the enemy for the steps below, whatever happens to the member meanwhile.
    Enemy& enemy = *_enemy;
    enemy.TakeLethalDamage();
    // OnEnemyDeath is subscribed only by EnterStart, so this path has to raise the event itself.
    onEnemyDied.Raise({&enemy});
    FeedbackManager::Instance()->instantKillFeedbacks.PlayAt(enemy.GetObject().WorldPosition());
    LootController::Instance()->GetLoot(enemy);
    SetState(CombatState::NONE);
}

// Runs once a frame until the state changes. A tap 0.15 seconds after the last attack is dropped,
// not queued; one at 0.25 attacks. A touch held still attacks every 0.3 seconds or so. The timer
// isn't reset between fights, so it carries on from the last one.
Routine CombatController::Fight() {
    while (IsState(CombatState::FIGHT)) {
        _attackTimer += Time().Delta();
        const auto* input = InputController::Instance();
        if ((input->actionDown && _attackTimer >= ATTACK_TIMER_MAX) ||
            (input->IsStationary() && _attackTimer >= HOLD_ATTACK_TIMER_MAX)) {
            // Reset even if PlayerAttack then refuses because the hero is hurt; the next try has
            // to wait again.
            _attackTimer = 0;
            PlayerAttack();
        }
        co_await NextFrame{};
    }
}

void CombatController::PlayerAttack() {
    Player& hero = *Player::Instance();
    if (hero.preventAttackOnHurt) {
        return;
    }
    hero.PlayAttackAnimation();
    if (Dice().Chance(WEAR_CHANCE)) {
        hero.DecreaseRandomEquipmentDurability(1);
    }
    // The chance may exceed 1. At 1.3 the blow is surely critical and has a 30% chance to double
    // again, so 100 damage becomes 200 or 400. At 0.4 the second roll can't succeed.
    const float critChance = hero.CritChance().ToFloat();
    const bool critical = Dice().Chance(critChance);
    const bool doubledAgain = Dice().Chance(critChance - 1);  // What exceeds certainty is a second chance.
    const LargeNumber damage = hero.Damage() * (critical ? 2 : 1) * (doubledAgain ? 2 : 1);
    // Coins are paid for the swing, even if the fight ends before the blow lands.
    PayCoinsPerHit();
    StartRoutine(LandHit(damage, critical));
    OnPlayerAttacked.Raise();
}

/// Waits in real time, so a blow that is under way still lands when a menu stops the game.
Routine CombatController::LandHit(LargeNumber damage, bool critical) {
    co_await RealSeconds{HIT_DELAY};
    // The fight may have ended during the wait, which leaves no enemy to hit.
    if (_enemy) {
        _enemy->TakeDamage(damage, critical);  // May end the fight.
    }
    if (critical) {
        OnCrit.Raise();
    }
    OnEnemyDamaged.Raise();
}

// Counts as critical for the enemy, but raises neither OnCrit nor OnEnemyDamaged. Unlike LandHit
// it waits in game time.
Routine CombatController::LandStomp() {
    co_await Seconds{STOMP_DELAY};
    if (_enemy) {
        _enemy->TakeDamage(Player::Instance()->StompDamage(), true);
    }
}

void CombatController::EnemyAttack() {
    _enemy->PlayAttackAnimation();
    // A dodge is used up by the first strike that meets it, before any damage or block is worked
    // out.
    if (std::exchange(_dodgeNextAttack, false)) {
        OnEnemyAttackDodged.Raise();
        return;
    }
    LargeNumber damage = DebugGlobals::Instance()->godMode ? 0 : _enemy->Damage();
    auto* blocking = BlockingProperty::Instance();
    const bool blocked = Dice().Chance(blocking->GetModifiedValue().ToFloat());
    if (blocked) {
        // With 50 damage and a reduction factor of 0.4, the block absorbs 20 and the hero takes
        // 30.
        const LargeNumber absorbed = damage * blocking->ReductionFactor();
        damage -= absorbed;
        FeedbackManager::Instance()->blockFeedbacks.Play(Player::Instance()->GetObject());
        OnPlayerBlocked.Raise({absorbed});
    }
    Player::Instance()->TakeDamage(damage, blocked);
}

void CombatController::OnEnemyDeath() {
    // Raised first, because the state change runs through to NONE and clears the enemy.
    onEnemyDied.Raise({_enemy});
    SetState(CombatState::PRE_END);
}

/// The road was laid anew under the fight, which would otherwise wait for ever.
void CombatController::OnEnemyVanished() {
    SetState(CombatState::PRE_END);
    // There is no loot and no death here to set the run going again, so it is done at once.
    MovementController::Instance()->StartMoving();
}

void CombatController::OnPlayerDeath() {
    // Set before the state change: EnterPreEnd reads it to withhold loot, ReturnFocusToRun to
    // leave the camera alone.
    _playerDied = true;
    SetState(CombatState::PRE_END);
}

}  // namespace soulstride
