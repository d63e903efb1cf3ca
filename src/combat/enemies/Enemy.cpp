/*
 * Runs an enemy from activation to death or removal. OnCreated builds the collider, health and
 * body once; OnEnabled then resets the state at each activation and subscribes to what can change
 * its health or its instant-kill mark. Damage goes through TakeDamage to the health system, whose
 * onDeath leads to Die. Die deactivates the object, and OnDisabled drops the subscriptions again.
 */
#include "combat/enemies/Enemy.h"

#include <algorithm>

#include "combat/enemies/EnemyRemains.h"
#include "combat/health/HealthSystem.h"
#include "combat/levels/EnemyLevelController.h"
#include "core/debug/DebugGlobals.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveSystem.h"
#include "core/time/TimeController.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/statistics/Statistics.h"
#include "engine/effects/Effect.h"
#include "engine/graphics/Figure.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/RandomSource.h"
#include "items/drops/DropsSO.h"
#include "progression/features/FeatureManager.h"
#include "progression/tree/GraphManager.h"
#include "run/hero/Player.h"
#include "run/segments/Layers.h"
#include "run/worlds/WorldController.h"
#include "ui/notices/FeedbackManager.h"
#include "ui/notices/FloatingTextManager.h"

namespace soulstride {

namespace {

/// World units of its body before and behind its position. It reaches forward, so the hero stops at sword's length.
constexpr float REACH = 2.4f;
constexpr float BACK = 1.2f;
/// Instant kills come in quick runs; they save at most this often, in seconds.
constexpr int INSTANT_KILL_SAVE_INTERVAL = 15;

WorldName CurrentWorld() {
    return WorldController::Instance()->GetCurrentWorld();
}

/// How many critical hits' worth of health an instant kill takes. It grows with the player's record in the world.
int InstantKillCrits() {
    // A record below 10 gives 1, from 10 to below 15 gives 2, and from 15 on gives 3.
    const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(CurrentWorld());
    return highest < 10 ? 1 : highest < 15 ? 2 : 3;
}

}  // namespace

LargeNumber Enemy::AdjustedLevel() const {
    return EnemyLevelController::Instance()->GetEnemyLevel(CurrentWorld());
}

LargeNumber Enemy::Damage() const {
    return _template.DamageScaled(CurrentWorld());
}

// Worked out anew at each call for the current world, so the health system has to be given the
// result again when the world's level changes.
LargeNumber Enemy::Health() const {
    return _template.HealthScaled(CurrentWorld());
}

Vec2 Enemy::UpperRightCorner() const {
    // Above a boss it would lie under the notices, so it stands behind the boss's shoulder instead.
    const Vec2 offset = IsBoss() ? Vec2{6.2f, 4.2f} : Vec2{1.7f, std::max(_template.height, 3.0f) + 0.6f};
    // The height counts as at least 3, so an enemy 2 units high gets its panel at 3.6, and one 4
    // units high at 4.6.
    return GetObject().WorldPosition() + offset;
}

void Enemy::OnCreated() {
    drops->ValidateTables();
    _healthSystem = &GetObject().Add<HealthSystem>();
    _healthSystem->onDeath.Subscribe(this, &Enemy::Die);
    // The box is 3.6 wide and its centre lies 0.6 to the left of the position, so it spans from
    // 2.4 on the left to 1.2 on the right. Half the height as offset puts its lower edge at the
    // position.
    GetObject().Add<Collider>(Layer::ENEMY, Collider::Kind::TRIGGER, Vec2{REACH + BACK, _template.height},
                              Vec2{BACK - REACH, _template.height} / 2.0f);
    BuildBody();
}

void Enemy::BuildBody() {
    _body = &GetObject().Spawn("Body", [this](Object& body) {
        Object& figure = body.AddChild("Figure");
        _animator = &AddFigure(figure, _template.figure, SortingLayer::ENEMIES);
        _instantKillIcon = &body.AddChild("InstantKillIcon");
        _instantKillIcon->position = {0, _template.height + 0.8f};
        auto& icon = _instantKillIcon->Add<SpriteRenderer>("icons/features/instant_kill", SortingLayer::EFFECTS);
        icon.size = {1.2f, 1.2f};
        icon.bob = 0.12f;
    });
    // Comes after the spawn, when both the body and the animator are set for the overrides to use.
    AddExtras(_animator->GetObject());
}

// The order matters: health is filled before the instant-kill flag is worked out, because the flag
// compares the maximum health. OnSpawn comes last, so its listeners find the enemy ready.
void Enemy::OnEnabled() {
    _isDead = false;
    _currentCharge = 0;
    _healthSystem->InitHealth(Health(), false);
    PlayerDamageProperty::Instance()->onModifiedValueUpdated.Subscribe(this, &Enemy::UpdateInstantKillableFlag);
    CritChanceProperty::Instance()->onModifiedValueUpdated.Subscribe(this, &Enemy::UpdateInstantKillableFlag);
    GraphManager::Instance()->onDataLoaded.Subscribe(this, &Enemy::UpdateInstantKillableFlag);
    WorldController::Instance()->onWorldLevelChanged.Subscribe(this, &Enemy::OnWorldLevelChanged);
    UpdateInstantKillableFlag();
    OnSpawn.Raise();
}

void Enemy::OnDisabled() {
    if (!GraphManager::Instance() || !WorldController::Instance() || !PlayerDamageProperty::Instance()) {
        return;  // The whole scene is going.
    }
    // Each activation subscribes anew, so these must be undone here, or a pooled enemy would go on
    // reacting while inactive.
    PlayerDamageProperty::Instance()->onModifiedValueUpdated.Unsubscribe(this);
    CritChanceProperty::Instance()->onModifiedValueUpdated.Unsubscribe(this);
    GraphManager::Instance()->onDataLoaded.Unsubscribe(this);
    WorldController::Instance()->onWorldLevelChanged.Unsubscribe(this);
    // Die sets the flag before it deactivates the object, so a death raises onDeath and not
    // onVanished as well.
    if (!_isDead) {
        onVanished.Raise();
    }
}

void Enemy::OnWorldLevelChanged() {
    if (!_isDead) {  // Its own experience may be what raised the level.
        _healthSystem->InitHealth(Health(), true);
        UpdateInstantKillableFlag();
    }
}

void Enemy::UpdateInstantKillableFlag() {
    const Player& hero = *Player::Instance();
    // The chance is rolled anew at every call, so a change of damage or world level can also
    // switch a lucky mark on or off. No roll is made while the feature is locked.
    const bool lucky =
        FeatureManager::Instance()->IsInstantKillAllChanceUnlocked() && Dice().Value() <= hero.CritChance().ToFloat();
    // With 300 maximum health and 120 critical damage, two hits' worth is 240 and leaves the enemy
    // unmarked, while three make 360 and mark it. The maximum counts, not the health left.
    _isInstantKillable = lucky || _healthSystem->MaxHP() <= InstantKillCrits() * hero.CritDamage();
    _instantKillIcon->SetActive(_isInstantKillable);
}

void Enemy::StartCharging() {
    // Ends an earlier charge first, since two loops would fill the same charge at double speed.
    StopAllRoutines();
    StartRoutine(Charge());
}

Routine Enemy::Charge() {
    while (true) {
        // With 2 seconds to an attack, a frame of 0.02 seconds adds 0.01, so the charge is full
        // after about 100 frames.
        _currentCharge += Time().Delta() / TimeToAttack();
        if (_currentCharge >= CHARGE_MAX) {
            // Listeners of onChargedUp see a charge of exactly 1. The overshoot is dropped, and
            // the next charge starts from 0.
            _currentCharge = CHARGE_MAX;
            onChargedUp.Raise();
            _currentCharge = 0;
        }
        co_await NextFrame{};
    }
}

void Enemy::PlayAttackAnimation() {
    PlayAttack("Attack");
}

void Enemy::PlayAttack(const std::string& trigger) {
    FeedbackManager::Instance()->enemyAttackFeedbacks.PlayAt(GetObject().WorldPosition());
    _animator->SetTrigger(trigger);
}

void Enemy::PlayIntroAnimation() {
    _animator->SetTrigger("Intro");
}

void Enemy::TakeDamage(LargeNumber amount, bool crit) {
    if (_isDead || !IsRunning()) {
        return;
    }
    // Taken before the damage, because the hit may end in Die, which deactivates the object before
    // the text is spawned.
    const Vec2 position = GetObject().WorldPosition();
    FeedbackManager::Instance()->enemyHitFeedbacks.PlayAt(position + Vec2{-0.5f, 1.5f}, &_animator->GetObject());
    _animator->SetTrigger("Hurt");
    if (DebugGlobals::Instance()->instaKillMode) {
        // Replaced before the text is made, so the number shown is the damage dealt in this mode
        // too.
        amount = _healthSystem->MaxHP();
    }
    _healthSystem->TakeDamage(amount, crit);
    FloatingTextManager::Instance()->DamageTextSpawner().Spawn(Extensions::ToStringFormatted(amount, true, 2),
                                                               position + Vec2{1.5f, 1}, {0, 1}, crit ? 1.4f : 1);
}

void Enemy::TakeLethalDamage() {
    // One more than the full health exceeds whatever is left. It still passes the checks in
    // TakeDamage, so a dead enemy isn't killed twice.
    TakeDamage(_healthSystem->MaxHP() + 1, false);
}

void Enemy::Die() {
    // Set first: from here on TakeDamage ignores hits, and a world level raised by this kill
    // doesn't refill the health.
    _isDead = true;
    Statistics::Instance()->IncKillCount(*this);
    FeedbackManager::Instance()->soulStoneStockChangedFeedbacks.Play();
    EnemyRemains::Leave(*this);
    StopAllRoutines();
    onDeath.Raise();
    Player::Instance()->onKilledEnemy.Raise();
    // Follows the death events, so that what their listeners changed is saved too. An ordinary
    // kill saves at once; an instant kill 10 seconds after the last save doesn't, and one after 15
    // seconds does.
    if (!_isInstantKillable || TimeController::Instance()->PlaytimeSinceLastSave() >= INSTANT_KILL_SAVE_INTERVAL) {
        SaveSystem::Instance()->Save();
    }
    // Last, because it runs OnDisabled, which ends the subscriptions.
    GetObject().SetActive(false);
}

}  // namespace soulstride
