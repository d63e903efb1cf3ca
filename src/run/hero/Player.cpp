/*
 * Joins the hero's contacts, health and animation into the course of a run. Obstacles stop and
 * restart the movement, and an enemy's contact ends in an instant kill or a fight. Damage goes to
 * the HealthSystem, whose death event leads to Die and from there to the journey to the Death
 * Realm. Tick refreshes the ground and air state that jumping and the animations read. As long as
 * _savedHealth holds a value, a new maximum restores that value instead of following the ordinary
 * path.
 */
#include "run/hero/Player.h"

#include "combat/enemies/Enemy.h"
#include "combat/fight/CombatController.h"
#include "combat/fight/StompAttack.h"
#include "combat/health/HealthBar.h"
#include "combat/health/HealthSystem.h"
#include "combat/health/PlayerHealthBarUI.h"
#include "core/debug/DebugGlobals.h"
#include "core/helpers/Extensions.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/startup/ScreenFade.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/properties/PlayerHealthProperty.h"
#include "engine/effects/FloatingTexts.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "progression/features/FeatureManager.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/offline/OfflineProgressController.h"
#include "progression/tree/WorldTreeController.h"
#include "run/hero/GroundCheck.h"
#include "run/hero/PlayerSaveData.h"
#include "run/movement/MovementController.h"
#include "run/segments/Layers.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/WorldController.h"
#include "ui/hud/HudController.h"
#include "ui/notices/FloatingTextManager.h"

namespace soulstride {
namespace {

// World units.
constexpr float FIGHT_DISTANCE = 3.2f;
constexpr float ARRIVAL_HEIGHT = 2;
constexpr Vec2 DAMAGE_TEXT_POSITION{-0.4f, 6};
constexpr Vec2 BLOCKED_TEXT_OFFSET{0, 1};
constexpr Vec2 HEAL_TEXT_OFFSET{-0.41f, 6};

constexpr float HEALTH_BAR_SECONDS = 2;
constexpr Seconds DEATH_PAUSE{2};

}  // namespace

void Player::OnCreated() {
    _animator = GetObject().GetInChildren<Animator>();
    HealthSystem* health = GetHealthSystem();
    health->onDeath.Subscribe(this, &Player::Die);
    health->onChanged.Subscribe(this, [this](const HealthChangedArgs& args) { ShowHealing(args.oldHP); });
    PlayerHealthProperty::Instance()->onModifiedValueUpdated.Subscribe(this, &Player::FollowMaxHealth);
    WorldController::Instance()->onWorldChanged.Subscribe(this, &Player::OnWorldChanged);
    MovementController::Instance()->onMoveSpeedChanged.Subscribe(this, &Player::OnMoveSpeedChanged);
    OfflineProgressController::Instance()->OnOfflineProgress.Subscribe(
        this, [this](const OfflineProgressArgs& args) { GainAffinity(args.secondsPassed); });
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &Player::OnDataProcessed);
    auto* saving = GetObject().Get<SaveComponent>();
    saving->Bind(this, &Player::OnSave, &Player::OnLoad);
    saving->onMigrate_2_3 = SaveComponent::Migrating<SaveData>(&Player::OnMigrate_2_3);
}

// Takes up the maximum once without waiting for an update event. ForceRunAnimation relies on the
// animator that OnCreated has found.
void Player::OnStarted() {
    FollowMaxHealth();
    ForceRunAnimation();
    PlayerHealthBarUI::Instance()->GetHealthBar().Init(*GetHealthSystem());
}

void Player::Tick() {
    const float airSpeed = GetBody().velocity.y;
    // The ground checks hold through the coyote time, so for a moment after an edge the hero is
    // grounded and falling at once.
    _isGrounded = GroundCheckController::Instance()->IsGrounded();
    // The comparisons count as 1 or 0: a speed of 4 gives 1 - 0 = 1, a speed of -4 gives 0 - 1 =
    // -1, and a speed of 0 gives 0.
    _moveDir = (airSpeed > 0) - (airSpeed < 0);
    _animator->SetNumber("AirSpeedY", airSpeed);
    _animator->SetBool("Grounded", _isGrounded);
}

bool Player::IsStomping() const {
    return StompAttack::Instance()->IsStomping();
}

LargeNumber Player::Damage() const {
    return PlayerDamageProperty::Instance()->GetModifiedValue();
}

LargeNumber Player::CritDamage() const {
    return Damage() * 2;
}

LargeNumber Player::StompDamage() const {
    return Damage() * StompAttack::Instance()->DamageMultiplier;
}

LargeNumber Player::CritChance() const {
    return CritChanceProperty::Instance()->GetModifiedValue();
}

Body& Player::GetBody() const {
    return *GetObject().Get<Body>();
}

Collider* Player::BodyCollider() const {
    return GetObject().Get<Collider>();
}

Animator& Player::GetAnimator() const {
    return *GetObject().GetInChildren<Animator>();
}

HealthSystem* Player::GetHealthSystem() const {
    return GetObject().Get<HealthSystem>();
}

float Player::GetHealthRatio() const {
    return GetHealthSystem()->GetRatio();
}

void Player::FollowMaxHealth() {
    HealthSystem* health = GetHealthSystem();
    const LargeNumber maximum = PlayerHealthProperty::Instance()->GetModifiedValue();
    // This runs on every update of the maximum, so the saved health is put back each time until
    // _savedHealth is cleared. The maximum goes first, so that the health is loaded against the
    // new value.
    if (_savedHealth) {
        health->SetMaxHealth(maximum, false);
        health->OnLoadedData(*_savedHealth);
    } else {
        health->SetMaxHealth(maximum, true);
    }
}

/// Restoring the bought nodes gives back the bonuses that the tree unlocks, such as the generators', only after the
/// load. Until then, each rise of the maximum takes the saved health back rather than adding the rise to it, so that a
/// restart neither cuts the health to the smaller maximum nor adds to it.
Routine Player::HoldSavedHealthUntilTreeIsSettled() {
    // Also ends when SetHealth or TakeDamage has cleared the saved value in the meantime, since
    // there is nothing left to hold.
    while (_savedHealth && !WorldTreeController::Instance()->IsSettled()) {
        co_await NextFrame{};
    }
    _savedHealth.reset();
}

void Player::SetHealth(float ratio) {
    // Otherwise the next update of the maximum would put the loaded health back over the one set
    // here.
    _savedHealth.reset();
    GetHealthSystem()->SetRatio(ratio);
}

// Camera zones are counted like obstacles, since those of neighbouring segments may touch the hero together.
void Player::OnContactBegin(Collider& other) {
    if (other.Layer() == Layer::OBSTACLES) {
        ++_obstacleCollisionCount;
        MovementController::Instance()->StopMoving(true);
    } else if (other.Layer() == Layer::CAMERA_GROUND) {
        ++_deepestLevelContacts;
    } else if (other.Layer() == Layer::CAMERA_ZONE) {
        ++_cameraZoneContacts;
    } else if (other.Layer() == Layer::ENEMY && CanMeetEnemy()) {
        // The collider may sit on a child of the enemy's object, hence the search through the
        // parents. A collider without an enemy above it is ignored.
        if (auto* enemy = other.GetObject().GetInParents<Enemy>()) {
            MeetEnemy(*enemy);
        }
    }
}

void Player::OnContactEnd(Collider& other) {
    // Only the last obstacle to let go restarts the run: with two touched, the count goes from 2
    // to 1 and nothing happens, then to 0. The layer is tested first, so that contacts on other
    // layers leave the count alone.
    if (other.Layer() == Layer::OBSTACLES && --_obstacleCollisionCount == 0) {
        MovementController::Instance()->StartMoving();
    } else if (other.Layer() == Layer::CAMERA_GROUND) {
        --_deepestLevelContacts;
    } else if (other.Layer() == Layer::CAMERA_ZONE) {
        --_cameraZoneContacts;
    }
}

// Asked only when a contact begins, so an enemy turned away here isn't met later unless it touches
// the hero anew.
bool Player::CanMeetEnemy() const {
    return !_isDead && !DebugGlobals::Instance()->preventCombat &&
           CombatController::Instance()->IsState(CombatState::NONE);
}

void Player::MeetEnemy(Enemy& enemy) {
    auto* combat = CombatController::Instance();
    // Comes before the stomp, so that such an enemy gives the speed boost even when the hero lands
    // on it.
    if (enemy.IsInstantKillable()) {
        combat->InstantKill(enemy);
        if (FeatureManager::Instance()->IsInstantKillSpeedBoostUnlocked()) {
            MovementController::Instance()->IncSpeed(1);
        }
    } else if (IsStomping() && StompDamage() >= enemy.Health()) {
        // A stomp has to cover all the health that is left: 50 damage kills an enemy with 50, but
        // one with 51 goes into a fight.
        combat->InstantKill(enemy);
    } else {
        Object& foe = enemy.GetObject();
        // The fight starts at a fixed distance to the hero's right, wherever the two colliders
        // touched. The enemy keeps its height.
        foe.SetWorldPosition({GetObject().position.x + FIGHT_DISTANCE, foe.WorldPosition().y});
        combat->StartFight(enemy);
    }
}

void Player::OnMoveSpeedChanged(int speed) {
    _animator->SetBool("IsMovingHorizontally", speed > 0);
    // The flag above is set in any case, but a change of speed must not break off a jump or the
    // death animation.
    if (!_isGrounded || _animator->IsState("Jump") || _animator->IsState("Death")) {
        return;
    }
    if (speed > 0) {
        ForceRunAnimation();
    } else if (!_animator->IsState("Hurt")) {
        _animator->Play("Idle");
    }
}

void Player::OnWorldChanged() {
    GetObject().position.y = ARRIVAL_HEIGHT;
    MovementController::Instance()->StartMoving();
}

void Player::LiftOntoRoad() {
    if (GetObject().position.y < 0) {
        GetObject().position.y = ARRIVAL_HEIGHT;
    }
}

void Player::ForceRunAnimation() {
    // A trigger still pending from a fight or from mining could otherwise pull the figure out of
    // the run again.
    _animator->ResetTrigger("Pickaxe");
    _animator->ResetTrigger("Attack1");
    _animator->Play("Run");
}

void Player::PlayAttackAnimation() {
    _attackFeedbacks.Play(GetObject());
    _animator->SetTrigger("Attack1");
}

void Player::PlayPickaxeAnimation() {
    _pickaxeFeedbacks.Play(GetObject());
    _animator->SetTrigger("Pickaxe");
}

void Player::PlayJumpAnimation() {
    // JumpController has already set the take-off speed, but Tick may not have passed it on yet.
    _jumpFeedbacks.Play(GetObject());
    // The animator must not take the take-off for a landing.
    _animator->SetNumber("AirSpeedY", GetBody().velocity.y);
    _animator->Play("Jump");
}

void Player::PlayHurtAnimation() {
    _animator->Play("Hurt");
}

void Player::TakeDamage(float percent) {
    // A share of the maximum, not of what is left: 0.25 with a maximum of 200 costs 50, even at 60
    // hit points.
    TakeDamage(GetHealthSystem()->MaxHP() * percent, false);
}

void Player::TakeDamage(LargeNumber amount, bool blocked) {
    if (_isDead) {
        return;
    }
    // Has to be cleared before the health drops, or the next update of the maximum would undo the
    // hit.
    _savedHealth.reset();
    // A blocked hit wears the equipment too, since `blocked` only chooses how the number is shown.
    // In hardmode hits cost no durability.
    if (!HardmodeController::Instance()->IsHardmode()) {
        DecreaseRandomEquipmentDurability(-1);
    }
    _hitFeedbacks.Play(GetObject());
    GetHealthSystem()->TakeDamage(amount, false);
    ShowDamage(amount, blocked);
    PlayHurtAnimation();
    PlayerHealthBarUI::Instance()->Show(HEALTH_BAR_SECONDS);
}

void Player::ShowDamage(LargeNumber amount, bool blocked) {
    auto* texts = FloatingTextManager::Instance();
    const std::string text = Extensions::ToStringFormatted(amount, true, 2);
    if (blocked) {
        texts->BlockedDamageTextSpawner().Spawn(text, GetObject().position + BLOCKED_TEXT_OFFSET);
    } else {
        texts->DamageTextSpawner().Spawn(text, DAMAGE_TEXT_POSITION);
    }
}

void Player::ShowHealing(LargeNumber oldHP) {
    const LargeNumber gain = GetHealthSystem()->CurrentHP() - oldHP;
    // The health may also have fallen or stayed the same, in which case nothing is shown.
    if (gain > 0) {
        PlayEffect("run/hero_heal", GetObject());
        GetObject().Get<FloatingTexts>()->Spawn("+" + Extensions::ToStringFormatted(gain, true, 2),
                                                GetObject().position + HEAL_TEXT_OFFSET);
    }
}

void Player::Die() {
    // Set before anything else, so that handlers of onDeath already see a dead hero. Until
    // TravelToDeathRealm clears it, further damage is dropped, enemies aren't met and jumps are
    // refused.
    _isDead = true;
    HudController::Instance()->HideTopBar();
    MovementController::Instance()->StopMoving(true);
    _animator->SetTrigger("Death");
    PlayEffect("run/hero_death", GetObject());
    onDeath.Raise();
    StartRoutine(TravelToDeathRealm());
}

Routine Player::TravelToDeathRealm() {
    co_await DEATH_PAUSE;
    ScreenFade::Instance()->FadeOut();
    // The world is changed only once the fade has finished, so that the switch isn't seen.
    while (ScreenFade::Instance()->IsFading()) {
        co_await NextFrame{};
    }
    LevelProgressController::Instance()->ResetLevelProgress();
    WorldController::Instance()->ChangeWorld(WorldName::DEATH_REALM, false);
    Find<CameraRig>()->SetTrigger("normalCam");
    // OnMoveSpeedChanged leaves the death animation alone, so the figure has to be put back into
    // its run here.
    ForceRunAnimation();
    // Cleared only after the level and the world have been reset, so that the hero can't be hurt
    // or start a fight in between.
    _isDead = false;
    ScreenFade::Instance()->FadeIn();
}

}  // namespace soulstride
