/*
 * Each frame first starts a jump if the touch and the hero's state allow one, then caps the upward
 * speed if the rise is to be cut. Both steps work on the same velocity, so a touch that begins and
 * ends within one frame gives the short jump at once.
 */
#include "run/hero/JumpController.h"

#include "combat/fight/CombatController.h"
#include "core/input/InputController.h"
#include "economy/statistics/Statistics.h"
#include "engine/physics/Physics.h"
#include "progression/tutorial/TutorialTextController.h"
#include "run/hero/HeroTuning.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNodeController.h"

namespace soulstride {

void JumpController::Tick() {
    Player* hero = Player::Instance();
    Vec2& velocity = hero->GetBody().velocity;
    if (WantsToJump()) {
        // Replaces the speed rather than adding to it, so a late jump just past an edge loses
        // nothing to the fall. It has to come before PlayJumpAnimation, which reads the new speed.
        velocity = {0, HeroTuning::Load().jumpSpeed};
        hero->PlayJumpAnimation();
        Statistics::Instance()->IncJumps();
    }
    if (velocity.y > 0 && IsRiseCut()) {
        velocity.y = std::min(velocity.y, HeroTuning::Load().jumpShortSpeed);
    }
}

bool JumpController::WantsToJump() const {
    const Player* hero = Player::Instance();
    return InputController::Instance()->actionDown && !_preventJumping && hero->IsGrounded() && !hero->IsDead() &&
           !TutorialTextController::Instance()->IsActive();
}

bool JumpController::IsRiseCut() {
    return InputController::Instance()->actionUp || CombatController::Instance()->IsState(CombatState::FIGHT) ||
           ResourceNodeController::Instance()->IsState(CollectingState::COLLECTING);
}

}  // namespace soulstride
