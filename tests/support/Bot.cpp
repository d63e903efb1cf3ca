/*
 * A bot plays the game through its interface, as a player with one finger would. Play alternates
 * between a decision in Act, one step of the game, and FollowStay, which keeps count of deaths and
 * time in the current world. Act ranks what is urgent: dialogs first, then fights and mining, then
 * stomps and jumps, and only in quiet moments an errand. Those counts and the timers checked by
 * IsDue decide in MoveOn when to travel or ascend. All times are seconds of the rig's clock.
 */
#include "support/Bot.h"

#include <algorithm>
#include <tuple>

#include "combat/fight/CombatController.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/statistics/Statistics.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "items/equipment/EquipmentUI.h"
#include "items/loot/LootController.h"
#include "progression/features/FeatureManager.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/offline/OfflineProgressMenu.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialTextController.h"
#include "run/hero/Player.h"
#include "run/mining/ResourceNodeController.h"
#include "run/movement/MovementController.h"
#include "run/segments/Layers.h"
#include "run/traps/Destructible.h"
#include "run/worlds/WorldController.h"
#include "support/BotJudgement.h"
#include "support/Rig.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// Seconds.
constexpr float HOLD_TO_CHOOSE = 0.55f;
constexpr float HOLD_TO_JUMP = 0.35f;
// An upper limit for the wait after reanimation, so that the bot cannot hang if the hero does not
// come back.
constexpr float LONGEST_ADVERTISEMENT = 30;
// So long without movement, outside a fight or mining, counts as being stuck behind something that
// must be dismissed.
constexpr double STANDSTILL = 4;
constexpr double THOUGHT_INTERVAL = 3;
constexpr double SHOPPING_INTERVAL = 10;
constexpr double REPAIR_INTERVAL = 120;
constexpr double ROUNDS_INTERVAL = 420;
constexpr double PATIENCE_FOR_ASCENSION = 35 * 60;
constexpr double LONGEST_AT_FRONTIER = 10 * 60;

constexpr int DEATHS_TO_GIVE_UP = 2;
/// How far ahead the bot minds a trap, in seconds of running.
constexpr float TRAP_WARNING = 0.3f;
/// Seconds of running to an enemy or a crate: the bot jumps for a stomp within the first and beyond the second, and
/// swipes down once the third is left.
constexpr float STOMP_JUMP_LEAD = 0.6f;
constexpr float STOMP_JUMP_NEAREST = 0.3f;
constexpr float STOMP_LEAD = 0.15f;
/// World units: how far below the hero a mid-air target may lie.
constexpr float STOMP_DEPTH = 9;

bool IsBusy() {
    return CombatController::Instance()->IsState(CombatState::FIGHT) ||
           ResourceNodeController::Instance()->IsState(CollectingState::COLLECTING);
}

bool IsInDeathRealm() {
    return WorldController::Instance()->GetCurrentWorld() == WorldName::DEATH_REALM;
}

bool IsTrapAhead() {
    // The distance grows with speed, so the warning time stays the same: at a speed of 10, the box
    // lies 3 units ahead.
    const float reach = TRAP_WARNING * MovementController::Instance()->CurrentSpeed();
    const Rect ahead{Player::Instance()->GetObject().position + Vec2{reach, 0.1f}, {0.6f, 2}};
    return ThePhysics().Overlaps(ahead, ThePhysics().Layers({Layer::TRAPS}));
}

bool IsStompTarget(const Collider& collider) {
    // The layer of the pickups holds more than crates, so a hit there counts only if it carries a
    // Destructible.
    return collider.Layer() == Layer::ENEMY || collider.GetObject().Get<Destructible>();
}

LayerMask StompLayers() {
    // Until crates can be destroyed, the ray does not look at their layer, and the bot does not
    // jump at them in vain.
    return FeatureManager::Instance()->IsDestructibleObjectsUnlocked()
               ? ThePhysics().Layers({Layer::ENEMY, Layer::PICKUPS})
               : ThePhysics().Layers({Layer::ENEMY});
}

/// Seconds of running to the next enemy or crate at the hero's feet, if one is within `most`.
std::optional<float> StompTargetAhead(float most) {
    const float speed = MovementController::Instance()->CurrentSpeed();
    // A standing hero reaches nothing, and the division below needs a speed above zero.
    if (speed <= 0) {
        return std::nullopt;
    }
    const Vec2 feet = Player::Instance()->GetObject().position + Vec2{0, 0.4f};
    const auto hit = ThePhysics().Raycast(feet, {1, 0}, most * speed, StompLayers());
    // With a speed of 8 and `most` at 0.6, the ray is 4.8 units long, and an enemy 4 units away is
    // 0.5 seconds off. Only the collider that the ray reports is judged: if it is a pickup that is
    // no crate, the answer is empty.
    return hit && IsStompTarget(*hit->collider) ? std::optional(hit->distance / speed) : std::nullopt;
}

/// Whether an enemy or a crate lies below the point that the hero reaches in `seconds`.
bool IsStompTargetBelow(float seconds) {
    // The ray starts where the hero will be, not where it is, as it keeps moving forward while the
    // stomp begins. It starts half a unit up, so it reaches 8.5 units below the hero.
    const Vec2 ahead =
        Player::Instance()->GetObject().position + Vec2{seconds * MovementController::Instance()->CurrentSpeed(), 0.5f};
    const auto hit = ThePhysics().Raycast(ahead, {0, -1}, STOMP_DEPTH, StompLayers());
    return hit && IsStompTarget(*hit->collider);
}

/// Auto-buy takes the first level within a second, so this means that it is still off.
bool CanBuyFirstLevel() {
    return std::ranges::any_of(AbstractBulkProperty::All(), [](const AbstractBulkProperty* property) {
        return property->IsFeatureUnlocked() && property->GetCurrentCount() == 0 && property->CanPurchase();
    });
}

}  // namespace

void Bot::Play(float seconds) {
    // Time that passed before this call must not count as a standstill.
    _lastMotion = _rig.SecondsRun();
    for (const double end = _rig.SecondsRun() + seconds; _rig.SecondsRun() < end;) {
        const double before = _rig.SecondsRun();
        Act();
        _rig.Step();
        // The elapsed time is measured, not assumed, because Act can run the clock itself, for
        // instance while it waits for a reanimation. For the same reason Play may last somewhat
        // longer than `seconds`.
        FollowStay(_rig.SecondsRun() - before);
    }
}

void Bot::Act() {
    if (AnswerDialog() || Player::Instance()->IsDead() || WorldController::Instance()->IsLeavingWorld()) {
        return;
    }
    if (IsBusy()) {
        // The order of this chain matters. IsDue restarts its timer when it says yes, so it is
        // asked only once neither a stomp nor a jump is called for; otherwise a jump would use up
        // the turn to think. Reanimate returning true keeps errands out of the death realm.
        _finger.TouchWorld();
    } else if (!Stomp() && !Jump() && IsDue(_lastThought, THOUGHT_INTERVAL) && !Reanimate()) {
        RunErrand();
    }
    if (MovementController::Instance()->IsMovingHorizontally() && Time().scale > 0) {
        // Fights and mining stand still by nature, so they do not count as being stuck unless time
        // itself is stopped.
        _lastMotion = _rig.SecondsRun();
    } else if ((!IsBusy() || Time().scale == 0) && IsDue(_lastMotion, STANDSTILL)) {
        DismissAnything();
    }
}

bool Bot::AnswerDialog() {
    if (OfflineProgressMenu::Instance()->IsShown()) {
        // The result of the press is returned, so if the button cannot be pressed yet, Act carries
        // on instead of believing the dialog answered.
        return _finger.Press("OfflineContinue");
    }
    if (const Equipment* offered = EquipmentUI::Instance()->Offered()) {
        return _finger.Press(BotJudgement::IsBetterThanWorn(*offered) ? "AcceptEquipment" : "DeclineEquipment",
                             HOLD_TO_CHOOSE);
    }
    if (TabMenu::Instance()->IsActive()) {
        return _finger.Press("CloseMenu");
    }
    if (TutorialController::Instance()->IsFigureTalking()) {
        _finger.TouchWorld();
        // A talking figure holds the hero up, and this keeps the talk from being taken for a
        // standstill.
        _lastMotion = _rig.SecondsRun();
        return true;
    }
    return TutorialTextController::Instance()->IsActive() && _finger.Press("DismissHint");
}

void Bot::DismissAnything() {
    // The buttons are tried blindly and the results ignored, since the bot does not know what
    // blocks it.
    for (const char* button : {"SkipAd", "CancelAscension", "CloseReducer", "CloseReanimate"}) {
        _finger.Press(button);
    }
}

bool Bot::Reanimate() {
    if (!IsInDeathRealm()) {
        return false;
    }
    if (!_rig.FindWidget("ReanimatePanel") && !_finger.Press("ReanimateMenuButton")) {
        // Even without a button to press the answer is true, because the hero is still in the
        // death realm and must not start an errand.
        return true;
    }
    // The advertisement is tried first, and the other button only if that press fails. The death
    // is counted here, once the hero is on its way back.
    if (_finger.Press("ReanimateAd") || _finger.Press("ReanimatePanel/Reanimate")) {
        ++_stay.deathsAtThisLevel;
        std::ignore = _rig.AdvanceUntil([] { return !IsInDeathRealm(); }, LONGEST_ADVERTISEMENT);
    }
    return true;
}

bool Bot::Stomp() {
    const Player& hero = *Player::Instance();
    if (hero.IsGrounded() || hero.IsStomping() || !FeatureManager::Instance()->IsStompAttackUnlocked() ||
        !IsStompTargetBelow(STOMP_LEAD)) {
        return false;
    }
    _finger.SwipeDown();
    return true;
}

bool Bot::Jump() {
    const Player& hero = *Player::Instance();
    const auto isStompAhead = [] {
        const std::optional<float> ahead =
            FeatureManager::Instance()->IsStompAttackUnlocked() ? StompTargetAhead(STOMP_JUMP_LEAD) : std::nullopt;
        return ahead && *ahead > STOMP_JUMP_NEAREST;
    };
    // The tests run from left to right, so the ray for a stomp target is cast only if no obstacle
    // or trap already calls for a jump. A target 0.5 seconds away makes the bot jump; one 0.25
    // seconds away is too near.
    if (!hero.IsGrounded() || !(hero.IsAtObstacle() || IsTrapAhead() || isStompAhead())) {
        return false;
    }
    _finger.TouchWorld(HOLD_TO_JUMP);
    return true;
}

bool Bot::RunErrand() {
    if (HardmodeController::Instance()->IsUnderWay() || LootController::Instance()->IsOfferPending()) {
        return false;
    }
    // At most one errand runs in a call, and the first that applies wins. Where a timer is
    // involved, IsDue stands last in its condition, so that the interval is not spent while there
    // is nothing to buy or repair.
    if (BotJudgement::NodeToBuy()) {
        _errands.BuyNodes();
    } else if (CanBuyFirstLevel() && IsDue(_lastShopping, SHOPPING_INTERVAL)) {
        _errands.BuyProperties();
    } else if (BotJudgement::HasQuestToClaim()) {
        _errands.ClaimQuest();
    } else if (BotJudgement::HasBatteredEquipment() && IsDue(_lastRepair, REPAIR_INTERVAL)) {
        _errands.Repair();
    } else if (IsDue(_lastRounds, ROUNDS_INTERVAL)) {
        _errands.DoRounds();
    } else {
        return MoveOn();
    }
    return true;
}

bool Bot::MoveOn() {
    const bool isDoneHere =
        _stay.deathsAtThisLevel >= DEATHS_TO_GIVE_UP || _stay.secondsAtFrontier > LONGEST_AT_FRONTIER;
    const bool isImpatient = _rig.SecondsRun() - _lastAscension > PATIENCE_FOR_ASCENSION;
    // FOREST as the next world means that no other is left to visit. If the bot is already there,
    // the tour is over at once; from another world, it must first be done there.
    const WorldName next = BotJudgement::NextWorld();
    // With several worlds, it first takes each as far as it goes.
    const bool isTourOver = next == WorldName::FOREST && (isDoneHere || next == _stay.world);
    // After two deaths with nowhere else to go, the bot ascends without asking whether it is
    // worthwhile.
    const bool isBeaten = _stay.deathsAtThisLevel >= DEATHS_TO_GIVE_UP && next == WorldName::FOREST;
    if (BotJudgement::IsReadyForHardmode()) {
        _errands.StartHardmode(_stay.world);
    } else if (isBeaten || ((isTourOver || isImpatient) && BotJudgement::IsAscensionWorthwhile(isImpatient))) {
        _errands.Ascend();
        // An empty list of kills shows that the ascension really took place. Otherwise the timer
        // and the stay are kept, and a later thought can try again.
        if (Statistics::Instance()->CurrentAscension().kills.empty()) {
            _lastAscension = _rig.SecondsRun();
            _stay = {};
        }
    } else if (isDoneHere && next != _stay.world) {
        _errands.Travel(next);
    } else {
        return false;
    }
    return true;
}

void Bot::FollowStay(double seconds) {
    const WorldName world = WorldController::Instance()->GetCurrentWorld();
    // The death realm and hardmode are not part of a stay. Skipping them preserves the counts, so
    // a hero that dies and returns to the same world and level keeps its deaths.
    if (world == WorldName::DEATH_REALM || HardmodeController::Instance()->IsUnderWay()) {
        return;
    }
    const LargeNumber level = WorldController::Instance()->GetCurrentWorldLevel();
    if (world != _stay.world) {
        // A new world starts with no deaths and no time at the frontier.
        _stay = {.world = world, .level = level};
    } else if (std::exchange(_stay.level, level) != level) {
        _stay.deathsAtThisLevel = 0;
    }
    // Only time at or above the highest level reached in this world counts. With a record of 40,
    // levels 38 and 39 add nothing. The sum carries over from level to level and starts again with
    // a new stay.
    if (level >= Statistics::Instance()->GetLifetimeHighestWorldLevel(world)) {
        _stay.secondsAtFrontier += seconds;
    }
}

bool Bot::IsDue(double& last, double interval) const {
    const bool isDue = _rig.SecondsRun() - last >= interval;
    // A yes also restarts the timer, so callers must ask only when they will use the answer. With
    // a last time of 10 and an interval of 3, the answer is no at 12.9 and yes at 13, which
    // becomes the new start. Missed intervals do not add up.
    if (isDue) {
        last = _rig.SecondsRun();
    }
    return isDue;
}

}  // namespace soulstride
