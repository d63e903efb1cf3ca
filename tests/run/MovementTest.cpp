/*
 * Checks how the run starts, stops and speeds up, and how slow motion, jumps, the camera and the
 * speed button go with it. The fixture gives each test a hero already running at a base speed of 8
 * on a custom road. Tests that need an enemy, a wall or a ledge lay a new road with it and run up
 * to it. Several reasons can hold the run at once, and it may go on only when none is left.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/fight/CombatController.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "run/hero/HeroTuning.h"
#include "run/hero/Player.h"
#include "run/movement/GameData.h"
#include "run/movement/MovementController.h"
#include "run/movement/SpeedIndicator.h"
#include "support/Road.h"
#include "support/Unlocks.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {
namespace {

class Movement : public testing::Test {
protected:
    Movement() {
        GameData::Load().maxSpeed = 8;
        Dice().Fix(0.5f);  // No equipment drops, whose dialog would hold the run.
        Road::LayCustom();
        run.StartMoving();
        rig.Advance(0.5f);
    }

    /// Everything that used to set a stopped run going.
    void ExpectHeld() {
        // Tries closing a popup, a speed bonus and a direct start in turn, none of which may move
        // a held run. The progress must stay exactly the same; a run at 8 would cover 1.6 in these
        // 0.2 s.
        PopupMessage::Instance()->Show("Hello");
        PopupMessage::Instance()->Hide();
        run.IncSpeed(1);
        run.StartMoving();
        const float before = Road::Progress();
        rig.Advance(0.2f);
        EXPECT_EQ(Road::Progress(), before);
    }

    float PeakOfJump(float heldFor) {
        rig.HoldAt(rig.OpenSpot(), heldFor);
        // The hero has just begun to fall here, so its height is that of the peak. The second
        // afterwards lets it land, so that another jump can start from the ground.
        EXPECT_TRUE(rig.AdvanceUntil([this] { return hero.MoveDir() < 0; }, 1));
        const float peak = hero.GetObject().position.y;
        rig.Advance(1);
        return peak;
    }

    // The rig has to stay first: members are initialised in the order of declaration, and the two
    // references below need the game that it starts. They hold because no test of this fixture
    // restarts the rig.
    Rig rig;
    MovementController& run = *MovementController::Instance();
    Player& hero = *Player::Instance();
};

TEST_F(Movement, TheBonusIsCappedAndDecaysOnlyWhileRunning) {
    // Five steps are asked for but only four count, so the speed stops at 8 + 4 = 12. One of them
    // is lost over the next 4.2 s of running.
    for (int i = 0; i < 5; ++i) {
        run.IncSpeed(1);
    }
    EXPECT_EQ(run.CurrentSpeed(), 12);
    rig.Advance(4.2f);
    EXPECT_EQ(run.CurrentSpeed(), 11);
    run.StopMoving();
    // Nine seconds at a standstill cost no bonus: the run resumes at 11. Stopping with false drops
    // the bonus, and the next start is at 8.
    rig.Advance(9);
    EXPECT_EQ(run.CurrentSpeed(), 0);
    run.StartMoving();
    EXPECT_EQ(run.CurrentSpeed(), 11);
    run.StopMoving(false);
    run.StartMoving();
    EXPECT_EQ(run.CurrentSpeed(), 8);
}

TEST_F(Movement, NothingScrollsTheWorldUnderAFight) {
    Road::LayCustom(R"("enemies": [{"at": [5, 0]}])");
    Enemy* enemy = Road::RunIntoFight(rig);
    ASSERT_TRUE(enemy);
    EXPECT_NEAR(enemy->GetObject().WorldPosition().x, 3.2f, 0.001f);
    ExpectHeld();
    enemy->TakeLethalDamage();
    EXPECT_TRUE(run.IsMovingHorizontally());
}

TEST_F(Movement, NothingScrollsTheWorldThroughAWallOrUnderADyingHero) {
    Road::LayCustom(R"("blocks": [[5, 0]])");
    ASSERT_TRUE(rig.AdvanceUntil([this] { return hero.IsAtObstacle(); }));
    ExpectHeld();
    // The hint to jump appears once the hero has stood at the wall for a while. The tap then takes
    // it over the block and the run goes on.
    rig.Advance(1.5f);
    EXPECT_TRUE(rig.FindWidget("JumpHint"));
    rig.TapAt(rig.OpenSpot());
    ASSERT_TRUE(Road::RunTo(rig, 12));
    hero.TakeDamage(1.0f);
    ExpectHeld();
}

TEST_F(Movement, TheRunGoesOnWhenTheLastHoldEnds) {
    Road::LayCustom(R"("enemies": [{"at": [5, 0]}])");
    Enemy* enemy = Road::RunIntoFight(rig);
    ASSERT_TRUE(enemy);
    // Now the fight and the popup both hold the run, so the end of the fight alone must not
    // release it.
    PopupMessage::Instance()->Show("Hello");
    enemy->TakeLethalDamage();
    rig.Advance(0.5f);
    EXPECT_FALSE(run.IsMovingHorizontally());
    PopupMessage::Instance()->Hide();
    rig.Step();
    EXPECT_TRUE(run.IsMovingHorizontally());
}

TEST_F(Movement, SlowMotionEasesGameTimeDownAndBackButNeverThroughAPause) {
    // The seconds are real time, not game time, so the distance shrinks with the time scale: 8 ×
    // 0.025 = 0.2 in one second.
    const auto travelledIn = [this](float seconds) {
        const float before = Road::Progress();
        rig.Advance(seconds);
        return Road::Progress() - before;
    };
    run.StartSlowMotion();
    rig.Advance(1.5f);
    EXPECT_NEAR(Time().scale, 0.025f, 0.0005f);
    EXPECT_NEAR(travelledIn(1), 8 * 0.025f, 0.01f);

    rig.Tap("MenuButton");
    EXPECT_EQ(travelledIn(1), 0);
    // The menu stops game time completely, and closing it has to bring back the slow scale and not
    // full speed.
    EXPECT_EQ(Time().scale, 0);
    rig.Press(Key::ESCAPE);
    rig.Advance(1);
    EXPECT_NEAR(Time().scale, 0.025f, 0.0005f);

    run.StopSlowMotion();
    rig.Advance(1.5f);
    EXPECT_NEAR(Time().scale, 1, 0.0005f);
    EXPECT_NEAR(travelledIn(1), 8, 0.2f);
}

TEST_F(Movement, ATapJumpsLowAndAHoldHigh) {
    // A full jump rises 24² / (2 × 60) = 4.8 and takes 24 / 60 = 0.4 s, just as long as the hold.
    // A tap drops the speed to 12 after one frame, which gives 24 / 60 + 12² / (2 × 60) = 0.4 +
    // 1.2 = 1.6.
    HeroTuning::Load().jumpSpeed = 24;
    HeroTuning::Load().jumpShortSpeed = 12;
    hero.GetObject().Get<Body>()->gravity = 60;
    EXPECT_NEAR(PeakOfJump(0), 1.2f + 0.4f, 0.1f) << "v² / 2g, after one frame at full speed";
    EXPECT_NEAR(PeakOfJump(0.4f), 4.8f, 0.1f);
}

TEST_F(Movement, AJumpJustAfterAnEdgeCountsButNotALaterOne) {
    // A jump is still granted 0.05 s after the hero begins to fall, but no longer after 0.25 s.
    for (const auto& [delay, jumps] : {std::pair{0.05f, true}, {0.25f, false}}) {
        Road::LayCustom(R"("ledges": [{"at": [-17, 8], "size": "large"}])");
        // Puts the hero just above the ledge, so that it runs off the edge without having to climb
        // up first.
        hero.GetObject().position.y = 8.02f;
        rig.Advance(0.3f);
        ASSERT_TRUE(rig.AdvanceUntil([this] { return hero.MoveDir() < 0; }));
        rig.Advance(delay);
        rig.TapAt(rig.OpenSpot());
        EXPECT_EQ(hero.MoveDir() > 0, jumps) << delay;
        rig.Advance(1.5f);
    }
}

TEST_F(Movement, TheCameraKeepsStillThroughAJumpAndClosesInOnAFight) {
    rig.Advance(1);
    const Rect resting = Camera::Main()->View();
    rig.HoldAt(rig.OpenSpot(), 0.4f);
    EXPECT_NEAR(Camera::Main()->View().min.y, resting.min.y, 0.15f);
    rig.Advance(0.65f);
    EXPECT_NEAR(Camera::Main()->View().min.y, resting.min.y, 0.15f) << "after the landing";
    Road::LayCustom(R"("enemies": [{"at": [5, 0]}])");
    ASSERT_TRUE(Road::RunIntoFight(rig));
    rig.Advance(0.6f);
    EXPECT_LT(Camera::Main()->View().size.x, resting.size.x);
}

TEST_F(Movement, TheSpeedIndicatorCyclesItsModesOnceUnlocked) {
    using enum SpeedIndicator::ScrapSpeedMode;
    EXPECT_FALSE(rig.FindWidget("SpeedButton"));
    run.IncSpeed(2);
    rig.Tap("SpeedButton");
    EXPECT_EQ(SpeedIndicator::Instance()->Mode(), AUTO_SCRAP);
    SwitchOn(Feature::INSTANT_KILL_SPEED_BOOST);
    // Before the unlock a tap left the mode at AUTO_SCRAP; from here on each tap moves one mode
    // further.
    rig.Tap("SpeedButton");
    EXPECT_EQ(SpeedIndicator::Instance()->Mode(), NO_AUTO_SCRAP);
    rig.Tap("SpeedButton");
    run.IncSpeed(1);
    // This mode refuses the new bonus and also drops the 2 gathered earlier. The next tap leads to
    // a mode that takes a bonus again.
    EXPECT_EQ(run.MoveBonus(), 0);
    rig.Tap("SpeedButton");
    run.IncSpeed(1);
    EXPECT_EQ(run.MoveBonus(), 1);
}

}  // namespace

}  // namespace soulstride
