/*
 * Turns a downward swipe in mid-air into a dive and tracks it until the hero touches ground. While
 * it lasts, IsStomping tells CombatController to open a fight with stomp damage.
 */
#include "combat/fight/StompAttack.h"

#include "combat/fight/StompTuning.h"
#include "core/input/InputController.h"
#include "economy/statistics/Statistics.h"
#include "engine/graphics/Particles.h"
#include "engine/scene/Object.h"
#include "progression/features/FeatureManager.h"
#include "run/hero/GroundCheck.h"
#include "run/hero/Player.h"
#include "run/hero/PlayerStamina.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

void StompAttack::OnCreated() {
    DamageMultiplier = StompTuning::Load().damageMultiplier;
    _particlesStart = &Player::Instance()->GetObject().AddChild("StompTrail").Add<ParticleEmitter>("stomp_trail");
    for (GroundCheck* check : FindAll<GroundCheck>()) {
        check->OnGrounded.Subscribe(this, &StompAttack::OnGrounded);
    }
}

void StompAttack::Tick() {
    // The statistic is counted here, so a direct call to Stomp neither passes these checks nor
    // adds to it.
    if (InputController::Instance()->SwipedDown() && FeatureManager::Instance()->IsStompAttackUnlocked() &&
        !GroundCheckController::Instance()->IsGrounded() && !Player::Instance()->IsDead() &&
        !TabMenu::Instance()->IsActive()) {
        Stomp();
        Statistics::Instance()->IncStompAttacks();
    }
}

void StompAttack::Stomp() {
    const StompTuning& tuning = StompTuning::Load();
    _isStomping = true;
    // Replaces the whole velocity, so sideways motion of the body stops too.
    Player::Instance()->GetBody().velocity = {0, -tuning.speed};
    PlayerStamina::Instance()->OnAttack(static_cast<float>(tuning.staminaCost));
    _particlesStart->Play();
    _startFeedbacks.Play();
}

void StompAttack::OnGrounded() {
    // Every ground check reports here. Clearing the flag lets the first one end the dive; ordinary
    // landings do nothing.
    if (std::exchange(_isStomping, false)) {
        _impactFeedbacks.PlayAt(Player::Instance()->GetObject().WorldPosition());
        _particlesStart->Stop();
    }
}

}  // namespace soulstride
