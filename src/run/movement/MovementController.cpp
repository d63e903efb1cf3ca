/*
 * Owns the run's speed, its temporary bonus and the slow motion. StartMoving and StopMoving switch
 * the run, but a start is put off while something holds the hero, and Tick tries again until it is
 * free. Each boost restarts a routine that takes the bonus away point by point. Other systems
 * follow through the speed, bonus and start events.
 */
#include "run/movement/MovementController.h"

#include <algorithm>

#include "combat/fight/CombatController.h"
#include "economy/statistics/Statistics.h"
#include "engine/graphics/Curve.h"
#include "engine/scene/Clock.h"
#include "items/equipment/EquipmentUI.h"
#include "items/loot/LootController.h"
#include "progression/tutorial/TutorialNPC.h"
#include "progression/tutorial/TutorialTextController.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNodeController.h"
#include "run/movement/GameData.h"
#include "run/worlds/WorldController.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {
namespace {

constexpr Seconds BONUS_DECAY_INTERVAL{4};
constexpr float SLOW_MOTION_SCALE = 0.025f;

bool IsFighting() {
    const auto* combat = CombatController::Instance();
    return combat->IsState(CombatState::START) || combat->IsState(CombatState::FIGHT);
}

// END is left out on purpose of the resume: the mining controller calls StartMoving in that state,
// and it must not be held then.
bool IsMining() {
    const auto* mining = ResourceNodeController::Instance();
    return mining->IsState(CollectingState::INIT) || mining->IsState(CollectingState::COLLECTING);
}

bool IsPlayerReading() {
    const auto isTalking = [](const TutorialNPC* figure) { return figure->State() == TutorialState::ACTIVE; };
    return TutorialTextController::Instance()->IsActive() || PopupMessage::Instance()->IsShown() ||
           EquipmentUI::Instance()->IsOpen() || std::ranges::any_of(FindAll<TutorialNPC>(), isTalking);
}

}  // namespace

bool MovementController::IsHeld() {
    const Player* hero = Player::Instance();
    return hero->IsDead() || hero->IsAtObstacle() || WorldController::Instance()->IsLeavingWorld() || IsFighting() ||
           IsMining() || LootController::Instance()->IsOfferPending() || IsPlayerReading();
}

void MovementController::StartMoving() {
    // A refused request is remembered here, and Tick repeats it.
    _resumesWhenFree = IsHeld();
    if (_resumesWhenFree) {
        return;
    }
    _movementBlocked = false;
    SetSpeed(RunningSpeed());
    onMovementStart.Raise();
}

void MovementController::StopMoving(bool preserveBonusSpeed) {
    // With the bonus preserved, the decay routine lives on, but it takes nothing while movement is
    // blocked.
    if (!preserveBonusSpeed && _slowDownCo) {
        _slowDownCo->Stop();
        _slowDownCo.reset();
        _moveBonus = 0;
        onBonusSpeedChanged.Raise(0);
    }
    _movementBlocked = true;
    // Drops an earlier request to resume. If a cause still holds the hero, the next Tick sets it
    // again.
    _resumesWhenFree = false;
    _currentSpeed = 0;
    onMoveSpeedChanged.Raise(0);
}

void MovementController::SetSpeed(int targetSpeed) {
    _currentSpeed = targetSpeed;
    onMoveSpeedChanged.Raise(targetSpeed);
    onBonusSpeedChanged.Raise(_moveBonus);
}

void MovementController::IncSpeed(int bonus) {
    if (!_isSpeedBoostAllowed) {
        return;
    }
    _moveBonus = std::clamp(_moveBonus + bonus, 0, MAX_BONUS);
    // A boost during a stop is stored and shows in the speed once the run goes on.
    SetSpeed(_movementBlocked ? 0 : RunningSpeed());
    if (_slowDownCo) {
        _slowDownCo->Stop();
    }
    // Starting afresh gives the whole bonus a full interval again. From a base of 8, a bonus of 2
    // runs at 10, after 4 seconds at 9 and after 8 at 8.
    _slowDownCo = StartRoutine(DecayBonus());
}

void MovementController::AllowSpeedBoost(bool allowed) {
    _isSpeedBoostAllowed = allowed;
    if (!allowed) {
        _moveBonus = 0;
        onBonusSpeedChanged.Raise(0);
        onMoveSpeedChanged.Raise(_currentSpeed);
    }
}

// While a cause holds the hero, StartMoving merely sets _resumesWhenFree; that flag keeps the
// calls coming after the cause ends, until one succeeds. A stop without any such cause lasts until
// someone calls StartMoving.
void MovementController::Tick() {
    // A stop lasts no longer than its cause, even if the cause ends without asking for the run to go on.
    if (_movementBlocked && (_resumesWhenFree || IsHeld())) {
        StartMoving();
    }
    Statistics::Instance()->IncTraveledDistance(Time().Delta() * CurrentSpeed());
}

int MovementController::RunningSpeed() const {
    return GameData::Load().maxSpeed + _moveBonus;
}

Routine MovementController::DecayBonus() {
    while (_moveBonus > 0) {
        co_await BONUS_DECAY_INTERVAL;
        if (!_movementBlocked) {
            // The bonus may have been set to 0 during the wait, so max keeps it from falling to
            // -1.
            _moveBonus = std::max(_moveBonus - 1, 0);
            SetSpeed(RunningSpeed());
        }
    }
}

void MovementController::StartSlowMotion() {
    EaseTimeScale(SLOW_MOTION_SCALE);
}

void MovementController::StopSlowMotion() {
    EaseTimeScale(1);
}

void MovementController::EaseTimeScale(float target) {
    // Two easings at once would pull the time scale towards different targets.
    _slowMotion.Stop();
    _slowMotion = StartRoutine(EaseTimeScaleTo(target));
}

Routine MovementController::EaseTimeScaleTo(float target) {
    for (float t = 0; t < 1;) {
        // A screen that holds game time still keeps it still; the easing waits for it.
        if (Time().scale > 0) {
            // Starts from the current scale each frame, so t is the share of the remaining gap:
            // from 1 towards 0.025, a step at t = 0.5 gives 0.5125.
            Time().scale = Lerp(Time().scale, target, t);
        }
        t += Time().Delta();
        co_await NextFrame{};
    }
}

}  // namespace soulstride
