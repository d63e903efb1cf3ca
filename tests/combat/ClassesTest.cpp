/*
 * Drives class levels, skill training and skills in fights through a simulated game, with touches,
 * key presses and advanced time. The fights tune a cobra by health, damage and seconds between
 * attacks, so that 1e6, 0 and 100 give one that outlasts ordinary hits and deals no damage.
 * `CoolDown` is empty while a skill is ready, which is how a test tells a spent skill from an
 * unspent one.
 */
#include <gtest/gtest.h>

#include "combat/health/HealthSystem.h"
#include "economy/properties/BlockingProperty.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "run/hero/Player.h"
#include "support/Arena.h"
#include "support/Classes.h"

namespace soulstride {
namespace {

class Classes : public testing::Test {
protected:
    static bool IsFighting() { return CombatController::Instance()->IsState(CombatState::FIGHT); }
    static std::optional<float> CoolDown(BaseClassSkill* skill) {
        return ClassSkillController::Instance()->RemainingCoolDown(*skill);
    }

    Rig rig;
    ClassController& classes = *ClassController::Instance();
};

TEST_F(Classes, ExperienceCarriesOverLevelsAndPaysTalentPoints) {
    classes.Warrior.IncXP(10000);
    EXPECT_EQ(classes.Warrior.Level(), 1);
    // Together 31067 XP: three levels cost 31062, which leaves 5 and pays 3 * 15 = 45 points.
    classes.Warrior.IncXP(10350 + 10712 + 5);
    EXPECT_EQ(classes.Warrior.Level(), 4);
    EXPECT_EQ(classes.Warrior.CurrentXP(), 5);
    EXPECT_EQ(classes.TalentPoints(), 45);
    // Far more than all levels cost: the climb ends at 100, which is 99 levels above the first.
    classes.Rogue.IncXP(1e300);
    EXPECT_EQ(classes.Rogue.Level(), 100);
    EXPECT_EQ(classes.TalentPoints(), 45 + 99 * 15);
}

TEST_F(Classes, AreChosenAndTrainedByTouchAndSurviveARestart) {
    UnlockClass(ClassType::WARRIOR);
    UnlockClass(ClassType::ROGUE);
    EXPECT_EQ(classes.CurrentClass().Type(), ClassType::WARRIOR);
    rig.Tap("ClassButton");
    EXPECT_EQ(classes.CurrentClass().Type(), ClassType::ROGUE);

    classes.IncTalentPoints(1);
    rig.Tap("SkillsButton");
    // The Paladin isn't unlocked, so the taps below still train the Rogue's first skill.
    rig.Tap("PALADIN");
    rig.Tap("SkillRow1/Auto");
    rig.Tap("SkillRow1/LevelUp");
    // Only one talent point was given, so this second tap changes nothing and the skill stays at
    // level 2.
    rig.Tap("SkillRow1/LevelUp");
    rig.Restart();
    // Looked up anew, since `classes` was bound before the restart.
    EXPECT_EQ(ClassController::Instance()->CurrentClass().Type(), ClassType::ROGUE);
    EXPECT_EQ(ClassController::Instance()->TalentPoints(), 0);
    const BaseClassSkill& skill = *ClassSkillController::Instance()->CurrentSkillSet()[0];
    EXPECT_EQ(skill.Level(), 2);
    EXPECT_FALSE(skill.AutoTrigger());
}

TEST_F(Classes, ASkillButtonIsNoAttackAndItsCoolDownRunsOnlyInFights) {
    BaseClassSkill* crit = Become(ClassType::ROGUE)[0];
    crit->classSkillSO.coolDown = 5;
    rig.Press(Key::DIGIT_1);
    EXPECT_FALSE(CoolDown(crit));

    Arena::TuneCobra(1e6, 0, 100);
    Enemy& enemy = Arena::Fight(rig, EnemyType::COBRA);
    rig.Advance(0.5f);
    rig.Tap("Skill1");
    rig.Advance(3);
    // Exactly the skill's value is missing, so the tap on its button didn't strike as well.
    EXPECT_NEAR((1e6 - enemy.GetHealthSystem()->CurrentHP()).ToDouble(), crit->GetValue().ToDouble(), 1e-6);
    enemy.TakeLethalDamage();
    rig.Advance(10);
    // The 3 seconds in the fight count and the 10 after it don't: 5 - 3 = 2.
    EXPECT_NEAR(CoolDown(crit).value_or(0), 2, 0.1);
}

TEST_F(Classes, AnAutomaticHitThatEndsTheFightAtItsStartLeavesTheOtherSkillsUnspent) {
    const auto& skills = Become(ClassType::ROGUE);
    skills[0]->SetAutoTrigger(true);
    skills[2]->SetAutoTrigger(true);
    // With 1 health the first skill's hit kills at once, before the third has its turn.
    Arena::TuneCobra(1, 0, 100);
    Arena::Fight(rig, EnemyType::COBRA);
    EXPECT_TRUE(CombatController::Instance()->IsState(CombatState::NONE));
    EXPECT_TRUE(CoolDown(skills[0]));
    EXPECT_FALSE(CoolDown(skills[2]));
}

TEST_F(Classes, ShieldSlamHitsOnlyInTheFightThatItWasThrownIn) {
    Become(ClassType::WARRIOR)[0]->classSkillSO.coolDown = 0.5f;
    Arena::TuneCobra(1e6, 0, 100);
    Enemy& first = Arena::Fight(rig, EnemyType::COBRA);
    rig.Press(Key::DIGIT_1);
    first.TakeLethalDamage();
    first.GetObject().SetActive(true);  // As when the pool hands it out again.
    // The same enemy stands in both fights, so comparing enemies alone couldn't stop the old throw
    // from landing.
    CombatController::Instance()->StartFight(first);
    rig.Advance(1);
    EXPECT_EQ(first.GetHealthSystem()->GetRatio(), 1);
    rig.Press(Key::DIGIT_1);
    rig.Advance(1);
    EXPECT_LT(first.GetHealthSystem()->GetRatio(), 1);
}

TEST_F(Classes, ACounterCanEndTheFightAndTheBulwarkWearsOff) {
    const auto& skills = Become(ClassType::WARRIOR);
    Arena::TuneCobra(20, 10, 0.5f);
    Arena::Fight(rig, EnemyType::COBRA);
    rig.Press(Key::DIGIT_2);
    rig.Press(Key::DIGIT_3);
    rig.Advance(0.6f);  // Blocks 8 of 10, and throws back five times that.
    // 8 * 5 = 40 thrown back is more than the cobra's 20 health.
    EXPECT_FALSE(IsFighting());
    rig.Advance(skills[2]->GetDuration());
    EXPECT_EQ(BlockingProperty::Instance()->TempBonusBlockChance(), 0);
}

TEST_F(Classes, TheDodgeBonusLastsForOneHitOrUntilTheFightEnds) {
    Become(ClassType::ROGUE)[1]->classSkillSO.coolDown = 0.5f;
    const auto bonus = [] { return PlayerDamageProperty::Instance()->TempDamagePercentage(); };
    Arena::TuneCobra(1e6, 1, 0.9f);
    Enemy& enemy = Arena::Fight(rig, EnemyType::COBRA);
    rig.Press(Key::DIGIT_2);
    rig.HoldAt(rig.OpenSpot(), 0.2f);
    ASSERT_TRUE(rig.AdvanceUntil([&] { return bonus() > 0; }, 1));
    EXPECT_EQ(Player::Instance()->GetHealthRatio(), 1);
    rig.TapAt(rig.OpenSpot());
    EXPECT_EQ(bonus(), 0);

    rig.Advance(0.3f);
    rig.Press(Key::DIGIT_2);
    ASSERT_TRUE(rig.AdvanceUntil([&] { return bonus() > 0; }, 1));
    // This time no hit uses the bonus up; the death has to clear it.
    enemy.TakeLethalDamage();
    EXPECT_EQ(bonus(), 0);
}

TEST_F(Classes, ThePaladinHealsByItselfOnceNoneOfItIsWasted) {
    BaseClassSkill* heal = Become(ClassType::PALADIN)[0];
    heal->SetAutoTrigger(true);
    Arena::TuneCobra(1e6, 0, 100);
    Arena::Fight(rig, EnemyType::COBRA);
    Player::Instance()->TakeDamage(0.05f);
    // 5% is missing and the heal gives 10.1%, so about half would be wasted.
    EXPECT_FALSE(CoolDown(heal));
    Player::Instance()->TakeDamage(0.25f);
    // Now 30% is missing, so all 10.1% fits: 70% + 10.1% = 80.1%.
    EXPECT_NEAR(Player::Instance()->GetHealthRatio(), 0.7 + 0.101, 1e-4);
}

}  // namespace
}  // namespace soulstride
