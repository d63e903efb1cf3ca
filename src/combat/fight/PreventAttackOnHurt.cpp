/*
 * Sets a flag on the hero when the Hurt animation begins and clears it when it ends;
 * CombatController::PlayerAttack refuses to attack while it is set.
 */
#include "combat/fight/PreventAttackOnHurt.h"

#include "engine/graphics/Animator.h"
#include "run/hero/Player.h"

namespace soulstride {

void PreventAttackOnHurt::OnStarted() {
    Animator& animator = Player::Instance()->GetAnimator();
    animator.OnEnter("Hurt").Subscribe(this, [] { Player::Instance()->preventAttackOnHurt = true; });
    animator.OnExit("Hurt").Subscribe(this, [] { Player::Instance()->preventAttackOnHurt = false; });
}

}  // namespace soulstride
