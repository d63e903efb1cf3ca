/*
 * Tests the stop at an ore node, from running into it to emptying it or losing it. RunIntoNode
 * sets up what mining needs and runs until the controller reports that it is collecting; the tests
 * then tap, hold or damage the node directly. Unlocks and gear have to be in place before the road
 * is laid or reached, which the first test shows by leaving them out.
 */
#include <gtest/gtest.h>

#include "combat/levels/EnemyLevelDecreaseUI.h"
#include "engine/scene/RandomSource.h"
#include "engine/widgets/Widget.h"
#include "items/tools/PickaxeController.h"
#include "run/mining/ResourceNode.h"
#include "run/mining/ResourceNodeController.h"
#include "run/movement/MovementController.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {

namespace {

// A chance of 1 makes the node certain to appear wherever ores are unlocked.
constexpr const char* ONE_NODE = R"("ore": [{"at": [5, 0], "chance": 1}])";

bool IsMining() {
    return ResourceNodeController::Instance()->IsState(CollectingState::COLLECTING);
}

class Mining : public testing::Test {
protected:
    ResourceNode& RunIntoNode() {
        SwitchOn(Feature::SPAWN_ORES);
        Gear::Give(ItemName::Pickaxe);
        Road::LayCustom(ONE_NODE);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns a reference.
        EXPECT_TRUE(rig.AdvanceUntil(IsMining, 10));
        return *Find<ResourceNode>();
    }

    Rig rig;
};

TEST_F(Mining, NodesNeedTheUnlockAndStopOnlyAHeroWithAPickaxe) {
    Road::LayCustom(ONE_NODE);
    EXPECT_EQ(Find<ResourceNode>(), nullptr);
    SwitchOn(Feature::SPAWN_ORES);
    Road::LayCustom(ONE_NODE);  // Its spawn points are made long after the world tree was loaded.
    ASSERT_NE(Find<ResourceNode>(), nullptr);
    EXPECT_TRUE(Find<ResourceNode>()->GetObject().Child("MissingPickaxe")->IsActive());
    // The node is at 5, so reaching 10 proves that a hero without a pickaxe runs past it.
    EXPECT_TRUE(Road::RunTo(rig, 10));
}

TEST_F(Mining, TapsAndAHoldEmptyTheNodeAndTheRunGoesOn) {
    const ResourceNode& node = RunIntoNode();
    EXPECT_FALSE(MovementController::Instance()->IsMovingHorizontally());
    rig.TapAt(rig.OpenSpot());
    rig.Step();
    EXPECT_EQ(node.Health(), node.HealthMax() - PickaxeController::Instance()->Damage());
    EXPECT_EQ(rig.TextOf("OreNodeHealth"), std::to_string(node.Health()) + "/" + std::to_string(node.HealthMax()));
    // Holding keeps striking without further taps, long enough here to use up all the health that
    // the single tap left.
    rig.HoldAt(rig.OpenSpot(), 4.8f);
    EXPECT_FALSE(IsMining());
    EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally());
    EXPECT_EQ(rig.FindWidget("OreNodePanel"), nullptr);
}

TEST_F(Mining, ACritCountsDoubleButNeverYieldsMoreThanIsLeft) {
    ResourceNode& node = RunIntoNode();
    SwitchOn(Feature::MINING_BONUS_XP_ON_CRIT);
    PickaxeController& pickaxe = *PickaxeController::Instance();
    while (pickaxe.XpLimit() < 200) {  // So that no level is gained on the way.
        pickaxe.IncLevel();
    }
    // Leaves exactly 4 health. The xp and gold are noted after this blow, so its own yield stays
    // out of the comparison.
    node.TakeDamage(node.Health() - 4, false);
    const double before = pickaxe.CurrentXP();
    const int gold = Gear::Held(ItemName::GoldOre);
    Dice().Fix(0.99999f);  // Gold, the table's last ore.
    // A critical 3 would count as 6, but with 4 left it yields 4 gold and 4 * 30 = 120 xp. That
    // stays under the limit of 200 ensured above, so CurrentXP is not reset by a new level.
    node.TakeDamage(3, true);
    EXPECT_EQ(Gear::Held(ItemName::GoldOre), gold + 4);
    EXPECT_EQ(pickaxe.CurrentXP(), before + 4 * 30);
}

TEST_F(Mining, ThePickaxePanelKeepsClearOfTheEnemyLevelPanel) {
    SwitchOn(Feature::REDUCE_ENEMY_LEVEL);
    // Shown before mining starts, so that both panels are on screen together when their rectangles
    // are compared.
    EnemyLevelDecreaseUI::Instance()->Show();
    RunIntoNode();
    rig.Advance(0.5f);
    const Widget* pickaxe = rig.FindWidget("PickaxeProgress");
    const Widget* enemyLevel = rig.FindWidget("EnemyLevelPanel");
    ASSERT_NE(pickaxe, nullptr);
    ASSERT_NE(enemyLevel, nullptr);
    EXPECT_FALSE(pickaxe->ScreenRect().Overlaps(enemyLevel->ScreenRect()));
}

TEST_F(Mining, EndsWhenTheRoadIsTakenAway) {
    RunIntoNode();
    Road::LayCustom();
    // Nobody empties this node, so the controller itself has to notice that it is gone and let the
    // hero run again.
    rig.Step(2);
    EXPECT_FALSE(IsMining());
    EXPECT_TRUE(MovementController::Instance()->IsMovingHorizontally());
}

}  // namespace

}  // namespace soulstride
