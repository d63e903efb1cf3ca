/*
 * Checks how experience turns into world levels, and how a change of world treats progress, hero,
 * menu and curtain. Each test builds its own rig and then drives the controllers through their
 * singletons, so the rig has to come first. Several tests look at the state right after a call and
 * again after some time has passed, because a change of world takes a while to finish.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/widgets/Widget.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "support/Road.h"

namespace soulstride {
namespace {

TEST(Worlds, ExperienceBecomesProgressAndLevels) {
    // A level takes 100 progress, and gap is how far the highest level reached lies above the
    // current one. Each level of gap adds a tenth: 10 xp at a gap of 20 gain 10 * (1 + 2) = 30.
    // Offline gain stops at the highest level, so 9000 xp at a gap of 2 yield 200, and at no gap
    // nothing. In the last row the gain is capped at INT_MAX, and 99 + 2147483647 makes 21474837
    // levels with 46 left, a sum that no longer fits an int.
    struct Case {
        int progress, gap, xp;
        bool offline;
        int gain, levels, left;
    };
    Rig rig;
    LevelProgressController::Tuning::Load().xpBonusPercentagePerLevel = 0.1f;
    auto* experience = LevelProgressController::Instance();
    for (const Case& c : {Case{0, 0, 10, false, 10, 0, 10},
                          {95, 0, 10, false, 10, 1, 5},
                          {0, 20, 10, false, 30, 0, 30},
                          {0, 0, 250, false, 250, 2, 50},
                          {0, 2, 9000, true, 200, 2, 0},
                          {0, 0, 9000, true, 0, 0, 0},
                          {99, 20, INT_MAX, false, INT_MAX, 21474837, 46}}) {
        WorldController::Instance()->ResetWorldLevels();
        // The highest level is held at 1 while the starting progress is put in, so that this earns
        // no bonus. With the gap of 20 already set, 99 would come in as 297 and gain levels early.
        Statistics::Instance()->OverrideMaxLevel(WorldName::FOREST, 1);
        experience->ResetLevelProgress();
        experience->IncLevelProgress(c.progress);
        Statistics::Instance()->OverrideMaxLevel(WorldName::FOREST, 1 + c.gap);
        EXPECT_EQ(experience->IncLevelProgress(c.xp, c.offline), c.gain);
        EXPECT_EQ(WorldController::Instance()->GetCurrentWorldLevel(), 1 + c.levels) << c.gain;
        EXPECT_EQ(experience->LevelProgress(), c.left) << c.gain;
    }
}

TEST(Worlds, TheWorldItsLevelAndTheProgressSurviveARestart) {
    Rig rig;
    WorldController::Instance()->ChangeWorld(WorldName::COAST, false);
    // 340 is three levels and 40 over, so Coast goes from level 1 to 4 while Forest stays at 1.
    LevelProgressController::Instance()->IncLevelProgress(340);  // A gained level saves by itself.
    rig.Restart();
    EXPECT_EQ(WorldController::Instance()->GetCurrentWorld(), WorldName::COAST);
    EXPECT_EQ(WorldController::Instance()->GetCurrentWorldLevel(), 4);
    EXPECT_EQ(WorldController::Instance()->GetWorldLevel(WorldName::FOREST), 1);
    EXPECT_EQ(LevelProgressController::Instance()->LevelProgress(), 40);
}

TEST(Worlds, ReenteringTheSameWorldKeepsTheProgressAndLiftsTheHeroFromBelow) {
    Rig rig;
    LevelProgressController::Instance()->IncLevelProgress(40);
    // Far under the road, as after a fall; entering the world has to bring him back up to 0.
    Player::Instance()->GetObject().position.y = -15;
    WorldController::Instance()->ChangeWorld(WorldName::FOREST, false);
    rig.Advance(0.6f);
    EXPECT_EQ(LevelProgressController::Instance()->LevelProgress(), 40);
    EXPECT_NEAR(Player::Instance()->GetObject().position.y, 0, 0.05f);
}

TEST(Worlds, TheMenuTravelsToUnlockedWorldsButNotOutOfHardMode) {
    Rig rig;
    const auto openMenu = [&rig] {
        rig.Tap("MenuButton");
        rig.Advance(0.4f);
        rig.Tap("WorldsTab");
    };
    // Coast alone is unlocked here, so the menu must offer no slot for the Cavern.
    WorldManager::Instance()->GetWorld(WorldName::COAST)->isLocked = false;
    openMenu();
    EXPECT_FALSE(rig.FindWidget("CavernSlot"));
    rig.Tap("CoastSlot/SelectWorld");
    // The hero stands still from the moment the world is picked until the change is through.
    EXPECT_FALSE(MovementController::Instance()->IsMovingHorizontally());
    rig.Advance(1.5f);
    EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally());
    EXPECT_TRUE(WorldManager::Instance()->GetWorld(WorldName::COAST)->background->IsActive());
    EXPECT_FALSE(WorldManager::Instance()->GetWorld(WorldName::FOREST)->background->IsActive());

    HardmodeController::Instance()->InitHardmode(WorldName::COAST);
    HardmodeController::Instance()->StartHardmode();
    openMenu();
    // The tap itself is allowed in hard mode, but it must leave the current world as it is.
    rig.Tap("ForestSlot/SelectWorld");
    EXPECT_EQ(WorldController::Instance()->GetCurrentWorld(), WorldName::COAST);
}

TEST(Worlds, AChangeHoldsItsCurtainUntilTheWorldsPicturesHaveCome) {
    // Its enemies' figures too; its music may come later, and waits silent.
    for (const char* late :
         {"baked/art/scenery/coast.png", "baked/art/terrain/coast.png", "baked/art/figures/crab.png"}) {
        // A new rig for each picture, so that nothing delivered in an earlier round is already
        // there.
        Rig rig;
        WorldController& worlds = *WorldController::Instance();
        std::vector<WorldName> shown;
        worlds.onWorldChanged.Subscribe(&worlds, [&shown](WorldName world) { shown.push_back(world); });
        rig.HoldBack(late);
        worlds.ChangeWorld(WorldName::COAST, true);
        // Five seconds is far longer than an unhindered change needs, so what still holds the
        // curtain is the missing picture.
        rig.Advance(5);
        EXPECT_TRUE(worlds.IsLeavingWorld()) << late;
        EXPECT_EQ(shown, std::vector<WorldName>{}) << late;
        const Widget* curtain = rig.FindWidget("Curtain");
        ASSERT_TRUE(curtain) << late;
        EXPECT_EQ(curtain->GetObject().alpha, 1) << late;
        EXPECT_FALSE(MovementController::Instance()->IsMovingHorizontally()) << late;

        rig.Deliver(late);
        // One step after the delivery the world counts as changed and its event has been raised
        // once. The curtain is still given time to go.
        rig.Step();
        EXPECT_FALSE(worlds.IsLeavingWorld()) << late;
        EXPECT_EQ(shown, std::vector{WorldName::COAST}) << late;
        rig.Advance(2);
        EXPECT_EQ(rig.FindWidget("Curtain"), nullptr) << late;
        EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally()) << late;
    }
}

TEST(Worlds, TheSameSeedPlaysOutAlike) {
    const auto play = [] {
        Rig rig({.seed = 7});
        for (int i = 0; i < 100; ++i) {
            rig.HoldAt(rig.OpenSpot(), 0.3f);
        }
        const auto& played = Statistics::Instance()->Lifetime();
        // Guards against two runs that match because the hero never got anywhere.
        EXPECT_GT(played.traveledDistance, 30);
        // The tuple copies the numbers out, as the rig they come from ends with this call.
        return std::tuple(played.traveledDistance, played.coins, played.jumps, Player::Instance()->GetHealthRatio());
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
}

}  // namespace

}  // namespace soulstride
