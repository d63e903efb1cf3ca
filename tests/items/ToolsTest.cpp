#include <gtest/gtest.h>

#include "core/save/SaveSystem.h"
#include "engine/text/Localization.h"
#include "items/tools/CauldronController.h"
#include "items/tools/HammerController.h"
#include "items/tools/PickaxeController.h"
#include "progression/companions/MinerCompanion.h"
#include "support/Workshop.h"

namespace soulstride {
namespace {

using namespace Workshop;
using enum ItemName;

void RaiseTo(ToolController& tool, int level) {
    while (tool.Level() < level) {
        tool.IncLevel();
    }
}

TEST(Tools, LevelsSetTheLimitsAndTheEffects) {
    Rig rig;
    PickaxeController& pickaxe = *PickaxeController::Instance();
    HammerController& hammer = *HammerController::Instance();
    const struct {
        int level, pickaxeLimit, hammerLimit, damage;
        float repairFactor;
    } cases[] = {{1, 100, 50, 1, 1},          {2, 110, 53, 1, 0.99495f},   {10, 235, 95, 1, 0.95455f},
                 {24, 895, 263, 1, 0.88384f}, {25, 984, 283, 2, 0.87879f}, {50, 10671, 1729, 3, 0.75253f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        RaiseTo(pickaxe, expected.level);
        RaiseTo(hammer, expected.level);
        EXPECT_EQ(pickaxe.XpLimit(), expected.pickaxeLimit);
        EXPECT_EQ(hammer.XpLimit(), expected.hammerLimit);
        EXPECT_EQ(pickaxe.Damage(), expected.damage);
        EXPECT_NEAR(hammer.ReductionFactor(), expected.repairFactor, 1e-5);
    }
}

TEST(Tools, OnlyGoingPastTheLimitRaisesTheLevel) {
    Rig rig;
    PickaxeController& pickaxe = *PickaxeController::Instance();
    std::vector<double> reported;
    pickaxe.OnXpChanged.Subscribe(&pickaxe, [&](const PickaxeExpChangedArgs& gain) { reported.push_back(gain.xp); });
    pickaxe.IncXP(100);
    EXPECT_EQ(pickaxe.Level(), 1);
    MinerCompanion::Instance()->UnlockBonusToolExperience();
    pickaxe.IncXP(60);
    EXPECT_EQ(pickaxe.Level(), 3);
    EXPECT_EQ(pickaxe.CurrentXP(), 10);
    EXPECT_EQ(reported, (std::vector<double>{100, 10}));
}

TEST(Tools, AnyGainEndsAtTheLastLevelWhereThePoorestResultIsGone) {
    Rig rig;
    EXPECT_GT(PickaxeController::Instance()->GetItemDropChance(None), 0);
    PickaxeController::Instance()->IncXP(std::numeric_limits<double>::infinity());
    HammerController::Instance()->IncXP(1e300);
    SaveSystem::Instance()->Save();
    rig.Restart();

    HammerController& hammer = *HammerController::Instance();
    EXPECT_EQ(hammer.Level(), 100);
    EXPECT_EQ(hammer.GetRarityChance(RarityStars::TWO), 0);
    EXPECT_EQ(PickaxeController::Instance()->GetItemDropChance(None), 0);
    hammer.IncXP(hammer.XpNeeded() + 3.0 * hammer.XpLimit() + 7);
    EXPECT_EQ(hammer.Level(), 100);
    EXPECT_EQ(hammer.CurrentXP(), 7);
}

TEST(Tools, TheHammerAndTheCauldronAnnounceTheirLevelInTheChosenLanguage) {
    Rig rig;
    Texts().SelectLocale("de");
    for (ToolController* tool :
         std::initializer_list<ToolController*>{HammerController::Instance(), CauldronController::Instance()}) {
        tool->IncLevel();
        ASSERT_TRUE(rig.AdvanceUntil([&rig] { return rig.FindWidget("SmallNotice") != nullptr; }, 5));
        EXPECT_EQ(rig.TextOf("SmallNotice"), "Stufe 2");
        ASSERT_TRUE(rig.AdvanceUntil([&rig] { return rig.FindWidget("SmallNotice") == nullptr; }, 5));
    }
}

TEST(Tools, TheCauldronLearnsFromAnnouncedIngredientsOnceItIsHeld) {
    Rig rig;
    Assets().Load<ItemSO>("Items/Materials/Mushroom").cauldronXp = 4;
    Assets().Load<ItemSO>("Items/Materials/IronOre").cauldronXp = 4;
    Inventory& inventory = *Inventory::Instance();
    inventory.AddItem(Mushroom, 3, true, false, false);
    Give({{Cauldron, 1}, {Mushroom, 3}});
    inventory.AddItem(IronOre, 3, true, false, false);
    EXPECT_EQ(CauldronController::Instance()->CurrentXP(), 0);
    inventory.AddItem(Mushroom, 3, true, false, false);
    EXPECT_EQ(CauldronController::Instance()->CurrentXP(), 12);
}

}  // namespace
}  // namespace soulstride
