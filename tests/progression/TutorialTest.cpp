/*
 * Checks that the guide's introduction, the keeper's talk after the first death and the short
 * hints each appear once and release the hero again. The tests wait for a figure to talk, then
 * tap, skip or interrupt it, and read whether the hero runs. Restarts in between show which talks
 * were recorded as shown.
 */
#include <gtest/gtest.h>

#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialTextController.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "run/worlds/WorldController.h"
#include "support/Arena.h"
#include "support/Classes.h"

namespace soulstride {
namespace {

// These helpers are plain functions without parameters, so they can be passed to AdvanceUntil as
// conditions.
bool IsTalking() {
    return TutorialController::Instance()->IsFigureTalking();
}

bool IsRunning() {
    return MovementController::Instance()->IsMovingHorizontally();
}

bool IsHinting() {
    return TutorialTextController::Instance()->IsActive();
}

TEST(Tutorial, TheGuideIsHeardOnceByTappingThroughItsPages) {
    Rig rig({.tutorial = true});
    ASSERT_TRUE(rig.AdvanceUntil(IsTalking, 10));
    EXPECT_FALSE(IsRunning());
    int taps = 0;
    // The limit of 50 ends the loop if the talk never does. Eight taps at two a page mean four
    // pages.
    for (; IsTalking() && taps < 50; ++taps) {
        rig.TapAt(rig.OpenSpot());
        rig.Advance(0.3f);
    }
    EXPECT_EQ(taps, 8) << "one tap uncovers a page, and one turns it";
    EXPECT_TRUE(IsRunning());
    rig.Restart();
    EXPECT_TRUE(TutorialController::Instance()->HasShown(TutorialType::INTRODUCTION));
}

TEST(Tutorial, TheKeeperMeetsTheFirstDeathAndBothCanBeSkipped) {
    Rig rig({.tutorial = true});
    ASSERT_TRUE(rig.AdvanceUntil(IsTalking, 10));
    rig.Tap("SkipTutorial");
    Player::Instance()->TakeDamage(2.0f);
    ASSERT_TRUE(rig.AdvanceUntil(IsTalking, 15));
    rig.Tap("SkipTutorial");
    // Skipping counts as having been shown, just like listening to the end.
    EXPECT_TRUE(TutorialController::Instance()->HasShown(TutorialType::FIRST_DEATH));
    EXPECT_TRUE(IsRunning());
}

TEST(Tutorial, TheKeeperCutShortByAReanimationHasBeenHeardButAQuitLeavesItToTell) {
    Rig rig({.tutorial = true});
    ASSERT_TRUE(rig.AdvanceUntil(IsTalking, 10));
    rig.Tap("SkipTutorial");
    // The reanimation's panel, opened as the hero arrives, stays within reach while the keeper talks.
    const auto dieAndOpenThePanel = [&rig] {
        Player::Instance()->TakeDamage(2.0f);
        // The panel has to be opened before the keeper starts, so this waits for the button first
        // and for the talk afterwards.
        ASSERT_TRUE(rig.AdvanceUntil([&rig] { return rig.Reach("ReanimateMenuButton").has_value(); }, 15));
        rig.Tap("ReanimateMenuButton");
        ASSERT_TRUE(rig.AdvanceUntil(IsTalking, 15));
    };
    dieAndOpenThePanel();
    rig.Quit();
    rig.Launch();
    // Quitting in the middle of the talk does not record it, so the same death scene must bring
    // the keeper back.
    EXPECT_FALSE(TutorialController::Instance()->HasShown(TutorialType::FIRST_DEATH));
    rig.Tap("OfflineContinue");
    dieAndOpenThePanel();

    // Reanimating in the middle of the talk ends it and, unlike quitting, records it as heard,
    // which the restart below confirms.
    rig.Tap("ReanimatePanel/Reanimate");
    ASSERT_TRUE(rig.AdvanceUntil(IsRunning, 10));
    EXPECT_FALSE(IsTalking());
    rig.Restart();
    EXPECT_TRUE(TutorialController::Instance()->HasShown(TutorialType::FIRST_DEATH));
    rig.Tap("OfflineContinue");
    Player::Instance()->TakeDamage(2.0f);
    ASSERT_TRUE(
        rig.AdvanceUntil([] { return WorldController::Instance()->GetCurrentWorld() == WorldName::DEATH_REALM; }));
    EXPECT_FALSE(rig.AdvanceUntil(IsTalking, 15)) << "the next death meets no keeper";
}

TEST(Tutorial, HintsShowOnceAndEndWithWhatTheyAskFor) {
    Rig rig({.tutorial = true});
    ASSERT_TRUE(rig.AdvanceUntil(IsTalking, 10));
    rig.Tap("SkipTutorial");
    // The first cobra brings a hint that ends with its death; the second brings none.
    for (const bool isFirst : {true, false}) {
        Enemy& enemy = Arena::Fight(rig, EnemyType::COBRA);
        EXPECT_EQ(IsHinting(), isFirst);
        enemy.TakeLethalDamage();
        EXPECT_FALSE(IsHinting());
    }

    UnlockClass(ClassType::WARRIOR);
    rig.Advance(1);
    // The hint for a new class stops the hero until the skills have been opened and closed.
    EXPECT_FALSE(IsRunning());
    rig.Tap("SkillsButton");
    rig.Press(Key::ESCAPE);
    EXPECT_FALSE(IsHinting());

    UnlockClass(ClassType::PALADIN);
    EXPECT_TRUE(IsHinting());
    rig.Tap("ClassButton");
    // The hero runs again one step after the tap, not within it.
    rig.Step();
    EXPECT_TRUE(IsRunning());
}

}  // namespace
}  // namespace soulstride
