/*
 * Checks how HealthSystem turns damage, healing and a new maximum into hit points and events, and
 * when the hero's bar is on screen. Two tests drive a bare HealthSystem, set up through
 * InitHealth. The last plays the game through a Rig and holds fights off until it starts one
 * itself.
 */
#include <gtest/gtest.h>

#include "combat/health/HealthSystem.h"
#include "support/Arena.h"

namespace soulstride {

namespace {

TEST(HealthSystem, DiesBelowOnePointAndReportsDeathBeforeTheChange) {
    struct Case {
        double damage;
        double left;
        std::string events;
    };
    // From 10 points, 9 of damage leaves exactly 1 and the hero lives; 9.5 would leave 0.5, which
    // is below one point, so it kills and leaves 0.
    for (const Case& hit :
         {Case{0, 10, ""}, Case{9, 1, "changed "}, Case{9.5, 0, "died changed "}, Case{1e30, 0, "died changed "}}) {
        HealthSystem health;
        std::string events;
        health.onDeath.Subscribe(&health, [&] { events += "died "; });
        health.onChanged.Subscribe(&health, [&] { events += "changed "; });
        // Both listeners are already subscribed here, so the case without events also shows that
        // setting up raises none.
        health.InitHealth(10, false);
        health.TakeDamage(hit.damage, false);
        EXPECT_EQ(health.CurrentHP().ToDouble(), hit.left);
        EXPECT_EQ(events, hit.events);
    }
}

TEST(HealthSystem, HealsByItsFactorUpToTheMaximum) {
    HealthSystem health;
    health.InitHealth(100, false);
    health.SetRatio(0.25f);
    health.SetIncHealthFactor(2);
    // A quarter of 100 is 25, and the factor doubles the 10 to 20, which makes 45.
    health.AddHealth(LargeNumber(10));
    EXPECT_EQ(health.CurrentHP().ToDouble(), 45);
    // A float heals by a share of the maximum: 0.125 of 100, doubled, adds 25.
    health.AddHealth(0.125f);
    EXPECT_EQ(health.CurrentHP().ToDouble(), 70);
    // The 30 points missing from 100 are still missing from 80, hence 50.
    health.SetMaxHealth(80, true);
    EXPECT_EQ(health.CurrentHP().ToDouble(), 50);
    health.AddHealth(LargeNumber(999));
    EXPECT_EQ(health.CurrentHP().ToDouble(), 80);
    health.OnLoadedData(150);
    EXPECT_EQ(health.CurrentHP().ToDouble(), 80);
}

TEST(PlayerHealthBar, ShowsForTwoSecondsAfterAHitAndThroughoutAFight) {
    Rig rig;
    DebugGlobals::Instance()->preventCombat = true;
    Player::Instance()->TakeDamage(LargeNumber(1), false);
    rig.Advance(1.8f);
    EXPECT_TRUE(rig.FindWidget("HeroHealth"));
    rig.Advance(0.6f);
    EXPECT_FALSE(rig.FindWidget("HeroHealth"));

    Arena::TuneCobra(1000, 1, 100);
    Enemy& enemy = Arena::Fight(rig, EnemyType::COBRA);
    Player::Instance()->TakeDamage(LargeNumber(1), false);
    // Longer than the two seconds a hit earns, so only the fight can still hold the bar up.
    rig.Advance(3);
    EXPECT_TRUE(rig.FindWidget("HeroHealth"));
    enemy.TakeLethalDamage();
    rig.Advance(0.4f);
    EXPECT_FALSE(rig.FindWidget("HeroHealth"));
}

}  // namespace

}  // namespace soulstride
