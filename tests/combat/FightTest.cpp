/*
 * Plays fights between the hero and an enemy in a simulated game and checks them by a log of
 * events. The fixture's constructor subscribes to the events of combat, hero and loot, and each
 * adds its short name to one string, so a single comparison covers which events came, how often
 * and in what order. `Begin` tunes the cobra and starts the fight, after which the tests tap, let
 * time pass and read the health lost. Where critical hits matter, the dice are fixed.
 */
#include <gtest/gtest.h>

#include "combat/fight/StompAttack.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/properties/CritChanceProperty.h"
#include "economy/statistics/Statistics.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RandomSource.h"
#include "items/drops/DropsSO.h"
#include "items/loot/LootController.h"
#include "run/movement/MovementController.h"
#include "support/Arena.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {

namespace {

class Fight : public testing::Test {
protected:
    Fight() {
        Assets().Load<EnemyTemplate>("enemies/cobra").drops->EquipmentDrops().dropChance = -1;
        Note(combat.onCombatStart, "start");
        Note(combat.OnPlayerAttacked, "swing");
        Note(combat.onEnemyDied, "died");
        Note(combat.onCombatPreEnd, "preEnd");
        Note(LootController::Instance()->OnLootDropped, "loot");
        Note(combat.onCombatEnd, "end");
        Note(hero.onKilledEnemy, "killed");
        Note(combat.OnCrit, "crit");
        Note(combat.OnEnemyDamaged, "damaged");
        Note(combat.OnEnemyAttackDodged, "dodged");
    }

    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event.Subscribe(&listener, [this, name] { events += name + " "; });
    }

    Enemy& Begin(LargeNumber health, LargeNumber damage = 1, float timeToAttack = 100) {
        Arena::TuneCobra(health, damage, timeToAttack);
        Enemy& enemy = Arena::Fight(rig, EnemyType::COBRA);
        rig.Advance(0.25f);
        return enemy;
    }

    static double Lost(const HealthSystem* health) { return (health->MaxHP() - health->CurrentHP()).ToDouble(); }

    // Declared first so that it is set up before the two `Instance()` lookups below, and torn down
    // after the listener and the log.
    Rig rig;
    CombatController& combat = *CombatController::Instance();
    Player& hero = *Player::Instance();
    Tracked listener;
    std::string events;
};

TEST_F(Fight, AKillingTapEndsItInOrderAndTheRunGoesOn) {
    Dice().Fix(0.99f);
    // One plain blow's worth of health; the roll of 0.99 keeps the blow from being critical.
    Enemy& enemy = Begin(hero.Damage());
    EXPECT_FALSE(MovementController::Instance()->IsMovingHorizontally());
    EXPECT_EQ(rig.TextOf("EnemyPanel"), "Cobra");

    rig.TapAt(rig.OpenSpot());
    rig.Advance(0.2f);
    // The swing comes before the blow lands, and `killed` and `damaged` come after `end`, so their
    // listeners find the fight already over.
    EXPECT_EQ(events, "start swing died preEnd loot end killed damaged ");
    EXPECT_FALSE(enemy.GetObject().IsActive());
    EXPECT_FALSE(rig.FindWidget("EnemyPanel"));
    EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally());
}

TEST_F(Fight, TheFirstEnemyOnTheRoadCanBeBeatenByHolding) {
    ASSERT_TRUE(rig.AdvanceUntil([&] { return combat.IsState(CombatState::FIGHT); }, 30));
    // The finger is never lifted, so holding alone has to deliver every blow.
    rig.RawInput().FingerDown(1, rig.OpenSpot());
    ASSERT_TRUE(rig.AdvanceUntil([&] { return combat.IsState(CombatState::NONE); }, 10));
    EXPECT_EQ(Statistics::Instance()->GetTotalKillCount(), 1);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
}

TEST_F(Fight, TapsAreRateLimitedAndIgnoredWhileHurt) {
    Dice().Fix(0.99f);
    Begin(1e6);
    // Taps at 0, 0.1 and 0.25 seconds: the one at 0.1 is too soon after the first and is ignored,
    // the third counts.
    for (const float pause : {0.1f, 0.15f, 0.3f}) {
        rig.TapAt(rig.OpenSpot());
        rig.Advance(pause);
    }
    EXPECT_EQ(events, "start swing damaged swing damaged ");
    events.clear();
    // 0.3 seconds have passed since the last tap, so only the hurt animation can hold this one
    // back.
    hero.PlayHurtAnimation();
    rig.TapAt(rig.OpenSpot());
    EXPECT_EQ(events, "");
}

TEST_F(Fight, ACriticalHitDoubles) {
    SwitchOn(Feature::CRIT_CHANCE);
    CritChanceProperty::Instance()->SetCount(10);
    const Enemy& enemy = Begin(1e6);
    Dice().Fix(0.0f);
    rig.TapAt(rig.OpenSpot());
    rig.Advance(0.1f);
    EXPECT_EQ(events, "start swing crit damaged ");
    EXPECT_NEAR(Lost(enemy.GetHealthSystem()), 2 * hero.Damage().ToDouble(), 1e-6);
}

TEST_F(Fight, StrikesAreDodgedOnceThenBlockedOrTaken) {
    Dice().Fix(0.99f);
    LargeNumber absorbed;
    combat.OnPlayerBlocked.Subscribe(
        &listener, [&](const CombatController::OnPlayerBlockedEventArgs& block) { absorbed = block.blockedDamage; });
    combat.DodgeNextAttack(true);
    Begin(1e6, 8, 1);
    // Each wait covers one strike: the first is dodged, the second takes all 8, the third is
    // blocked in part.
    rig.Advance(1);
    EXPECT_EQ(events, "start dodged ");
    EXPECT_EQ(Lost(hero.GetHealthSystem()), 0);
    rig.Advance(1);
    EXPECT_EQ(Lost(hero.GetHealthSystem()), 8);

    BlockingProperty::Instance()->SetTempBonusBlockChance(1);
    BlockingProperty::Instance()->SetReductionFactor(0.75f);
    rig.Advance(1);
    EXPECT_EQ(absorbed, 6);
    // The block takes 0.75 * 8 = 6 and lets 2 through: 8 + 2 = 10.
    EXPECT_EQ(Lost(hero.GetHealthSystem()), 10);
}

TEST_F(Fight, TheHerosDeathEndsItWithoutLootAndStopsTheBlowUnderWay) {
    const Enemy& enemy = Begin(1e6);
    rig.TapAt(rig.OpenSpot());
    // Dies between the swing and the moment the blow lands, so the enemy loses nothing and there
    // is neither `died` nor `loot`.
    hero.TakeDamage(LargeNumber(1e9), false);
    rig.Advance(0.3f);
    EXPECT_EQ(events, "start swing preEnd end ");
    EXPECT_EQ(Lost(enemy.GetHealthSystem()), 0);
    EXPECT_FALSE(rig.FindWidget("EnemyPanel"));
    EXPECT_FALSE(MovementController::Instance()->IsMovingHorizontally());
}

TEST_F(Fight, AnEnemyTakenOffTheRoadEndsItAndTakesNoLateHit) {
    Enemy& enemy = Begin(1);
    rig.TapAt(rig.OpenSpot());
    EnemyPool::Instance()->ReturnToPool(enemy);
    // The enemy has left the fight by now, so even lethal damage adds no `died` or `loot`.
    enemy.TakeLethalDamage();
    rig.Advance(0.3f);
    EXPECT_EQ(events, "start swing preEnd end ");
    EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally());
}

TEST_F(Fight, AWeakEnemyDiesOfTheHerosTouch) {
    Arena::TuneCobra(hero.CritDamage() + 1, 1, 100);
    Enemy& tooStrong = Arena::Summon(rig, EnemyType::COBRA);
    // One point above the critical damage is too much for a touch; the equal amount below is
    // enough.
    EXPECT_FALSE(tooStrong.IsInstantKillable());
    EnemyPool::Instance()->ReturnToPool(tooStrong);

    Arena::TuneCobra(hero.CritDamage(), 1, 100);
    Arena::Summon(rig, EnemyType::COBRA).GetObject().position.x = 1;
    DebugGlobals::Instance()->preventCombat = false;
    rig.Step(3);
    EXPECT_EQ(events, "killed died loot ");
    EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally());
}

TEST_F(Fight, AStompOpensTheFightWithItsDamage) {
    SwitchOn(Feature::STOMP_ATTACK);
    Arena::TuneCobra(1e6, 1, 100);
    Enemy& enemy = Arena::Summon(rig, EnemyType::COBRA);
    enemy.GetObject().position.x = 0;
    hero.GetObject().position.y = 12;
    rig.Advance(0.2f);
    // Combat is let in only once the hero is high above the enemy, so that the stomp starts the
    // fight and not a plain meeting.
    DebugGlobals::Instance()->preventCombat = false;
    rig.Swipe(rig.OpenSpot(), rig.OpenSpot() - Vec2{0, 150}, 0.05f);
    rig.Advance(0.7f);
    // The stomp logs neither `swing` nor `damaged`; its damage shows in the health alone.
    EXPECT_EQ(events, "start ");
    EXPECT_NEAR(Lost(enemy.GetHealthSystem()), hero.StompDamage().ToDouble(), 1e-6);
    EXPECT_FALSE(StompAttack::Instance()->IsStomping());
}

}  // namespace

}  // namespace soulstride
