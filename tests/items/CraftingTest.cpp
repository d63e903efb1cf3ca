#include <gtest/gtest.h>

#include <set>

#include "core/save/SaveSystem.h"
#include "items/buffs/BuffMenu.h"
#include "items/crafting/CraftingController.h"
#include "items/crafting/CraftingJobs.h"
#include "items/crafting/Recipes.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentUI.h"
#include "items/tools/HammerController.h"
#include "run/hero/Player.h"
#include "run/powerups/PowerUpController.h"
#include "support/Workshop.h"

namespace soulstride {
namespace {

using namespace Workshop;
using enum ItemName;

CraftingData LineOf(ItemName item, int amount) {
    return {amount, AssetRef<ItemSO>("Items/Materials/" + std::string(EnumName(item)))};
}

/// Two ore make an ingot, in ten minutes; three copper ingots make a piece, in five.
void SetRecipes() {
    for (CraftingRecipeSO* recipe : Recipes::Ingots()) {
        recipe->time = 10;
        recipe->input.front().amount = 2;
    }
    Recipes::Equipment() = {5, {LineOf(CopperIngot, 3)}, {}};
}

std::list<CraftingProcess>& Jobs() {
    return CraftingController::Instance()->Processes();
}

void OpenCrafting(Rig& rig) {
    SetRecipes();
    rig.Advance(0.5f);
    if (rig.FindWidget("OfflineContinue")) {
        rig.Tap("OfflineContinue");
    }
    Open(rig, MenuPage::CRAFTING);
}

TEST(Crafting, OreBecomesAWornPieceAcrossRestarts) {
    Rig rig;
    Give({{Hammer, 1}, {CopperOre, 7}, {IronOre, 3}});
    OpenCrafting(rig);
    EXPECT_EQ(rig.TextOf("CopperOre/Input"), "7/6");
    rig.Tap("Smelt");
    EXPECT_EQ(rig.TextOf("Job/Time"), "40:00");
    EXPECT_EQ(rig.TextOf("Job/HammerXP"), "+11 XP");

    rig.Restart(25 * 60);
    OpenCrafting(rig);
    EXPECT_NEAR(Jobs().front().remainingTime, 15, 0.2);
    rig.Tap("Collect");
    EXPECT_EQ(Held(CopperIngot), 0);

    rig.Restart(20 * 60);
    OpenCrafting(rig);
    rig.Tap("Collect");
    EXPECT_EQ((std::array{Held(CopperOre), Held(IronOre), Held(CopperIngot), Held(IronIngot)}),
              (std::array{1, 1, 3, 1}));
    EXPECT_EQ(HammerController::Instance()->CurrentXP(), 11);
    rig.Tap("Forge");
    const RarityStars rarity = Jobs().front().rarity;

    rig.Restart(6 * 60);
    OpenCrafting(rig);
    rig.Tap("Collect");
    rig.Advance(0.5f);
    ASSERT_TRUE(EquipmentUI::Instance()->IsOpen());
    rig.Hold("AcceptEquipment", 2);
    ASSERT_EQ(Player::Instance()->equipments.size(), 1u);
    EXPECT_EQ(Player::Instance()->equipments.begin()->second->rarity, rarity);
    EXPECT_EQ(Held(CopperIngot), 0);
    EXPECT_TRUE(Jobs().empty());
}

TEST(Crafting, AForgedPieceOnOfferOutlastsAQuitAndPaysItsExperienceOnce) {
    Rig rig;
    Give({{Hammer, 1}, {CopperIngot, 3}});
    OpenCrafting(rig);
    rig.Tap("Forge");
    rig.Restart(6 * 60);
    OpenCrafting(rig);
    const double xp = Jobs().front().HammerXP();
    rig.Tap("Collect");
    rig.Advance(0.5f);
    ASSERT_TRUE(EquipmentUI::Instance()->IsOpen());
    SaveSystem::Instance()->Save();  // Whatever else may ask for one meanwhile.
    EXPECT_EQ(HammerController::Instance()->CurrentXP(), 0);

    rig.Restart();
    OpenCrafting(rig);
    ASSERT_EQ(Jobs().size(), 1u);
    rig.Tap("Collect");
    rig.Advance(0.5f);
    rig.Hold("AcceptEquipment", 2);
    EXPECT_EQ(Player::Instance()->equipments.size(), 1u);
    EXPECT_EQ(HammerController::Instance()->CurrentXP(), xp);

    rig.Restart();
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(Player::Instance()->equipments.size(), 1u);
    EXPECT_EQ(HammerController::Instance()->CurrentXP(), xp);
}

TEST(Crafting, AStartTakesWhatIsHeldAtThePress) {
    Rig rig;
    Give({{CopperOre, 8}, {CopperIngot, 3}});
    OpenCrafting(rig);
    Inventory::Instance()->RemoveItem(CopperIngot, 1);
    Inventory::Instance()->RemoveItem(CopperOre, 5);
    rig.Tap("Forge");
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(Held(CopperIngot), 2);
    EXPECT_EQ(rig.TextOf("CopperOre/Input"), "3/2");
    Inventory::Instance()->RemoveItem(CopperOre, 1);
    rig.Tap("Smelt");
    EXPECT_EQ(Jobs().front().outputCopper, 1);
}

TEST(Crafting, AJobRunsInRealTimeAndIsCollectedOnce) {
    Rig rig;
    Recipes::Recycling() = {
        0.05f, {LineOf(ScrapMetal, 2)}, {LineOf(CopperOre, 3), LineOf(IronOre, 2), LineOf(GoldOre, 1)}};
    Give({{ScrapMetal, 5}});
    OpenCrafting(rig);
    rig.Tap("Recycle");
    rig.Advance(4.5f);
    EXPECT_FALSE(Jobs().front().isDone);
    rig.Advance(3);
    auto& collect = static_cast<Button&>(*rig.FindWidget("Collect"));
    collect.Click();
    collect.Click();
    EXPECT_EQ((std::array{Held(ScrapMetal), Held(CopperOre), Held(IronOre), Held(GoldOre)}), (std::array{1, 6, 4, 2}));
    EXPECT_EQ(HammerController::Instance()->CurrentXP(), 6);
    rig.Advance(1);
    EXPECT_EQ(rig.FindWidget("Job"), nullptr);
}

TEST(Crafting, AClockSetBackTakesNothingAndAnOrbSurvivesTheWait) {
    Rig rig;
    Recipes::ForestOrb().time = 60;
    Recipes::ForestOrb().input = {LineOf(Mushroom, 1)};
    Give({{Mushroom, 1}});
    ASSERT_NE(CraftingJobs::Start(ProcessType::FOREST_ORB), nullptr);
    rig.Restart(-9000);
    EXPECT_NEAR(Jobs().front().remainingTime, 60, 0.2);
    rig.Restart(20000);
    OpenCrafting(rig);
    rig.Tap("Collect");
    EXPECT_EQ(Held(ForestOrb), 1);
}

TEST(Crafting, TheBoostShortensJobsOnceAndOnlyWhileItLasts) {
    Rig rig;
    CraftingController& crafting = *CraftingController::Instance();
    const CraftingProcess& earlier = crafting.EnqueueForestOrb(600);
    OpenCrafting(rig);
    rig.Tap("CraftingBoost");
    ASSERT_TRUE(rig.AdvanceUntil([&] { return crafting.IsBoostActive(); }));
    crafting.ActivateSpeedBoost();
    const CraftingProcess& later = crafting.EnqueueForestOrb(30);
    EXPECT_FLOAT_EQ(earlier.initialTime, 60);
    EXPECT_FLOAT_EQ(later.remainingTime, 3);
    EXPECT_FALSE(static_cast<Button*>(rig.FindWidget("CraftingBoost"))->IsInteractable());

    rig.Suspend(CraftingController::BOOST_SECONDS + 1);
    ASSERT_TRUE(rig.AdvanceUntil([&] { return !crafting.IsBoostActive(); }, 5));
    EXPECT_FLOAT_EQ(earlier.initialTime, 600);
    EXPECT_FLOAT_EQ(later.initialTime, 30);
}

TEST(Buffs, EachPurchaseTakesItsItemsAndExtendsThePowerUp) {
    Rig rig;
    BuffOffers::Load().offers.front() = {PowerUpType::DAMAGE, 0.5f, 90, {LineOf(Meat, 5)}};
    Give({{Meat, 13}});
    Open(rig, MenuPage::BUFFS);
    EXPECT_EQ(rig.TextOf("DAMAGE/Activate"), "+1:30 Min");
    for (int i = 0; i < 3; ++i) {
        rig.Tap("DAMAGE/Activate");
    }
    EXPECT_EQ(rig.TextOf("DAMAGE/Input"), "3/5");
    const PowerUpData* active = PowerUpController::Instance()->FindActive(PowerUpType::DAMAGE);
    ASSERT_NE(active, nullptr);
    EXPECT_NEAR(active->remainingTime, 180, 1);
    EXPECT_EQ(active->value, 0.5);
}

TEST(WorkshopData, EveryUsefulPowerUpIsOnOfferAndEveryMaterialHasAUse) {
    Rig rig;
    std::set<ItemName> used;
    std::set<PowerUpType> offered;
    const auto use = [&used](const std::vector<CraftingData>& lines) {
        for (const CraftingData& line : lines) {
            EXPECT_GT(line.amount, 0);
            used.insert(line.item->itemName);
        }
    };
    for (const CraftingRecipeSO* recipe : Assets().LoadAll<CraftingRecipeSO>("recipes")) {
        use(recipe->input);
        EXPECT_EQ(recipe->output.size(), recipe == &Recipes::Recycling()   ? 3u
                                         : recipe == &Recipes::Equipment() ? 0u
                                                                           : 1u);
    }
    for (const BuffOffer& offer : BuffOffers::Load().offers) {
        use(offer.input);
        offered.insert(offer.powerUpType);
    }
    // Nothing spends stamina, so that buff would be items for nothing.
    EXPECT_TRUE(offered.insert(PowerUpType::STAMINA_REG).second);
    EXPECT_EQ(offered.size(), EnumValues<PowerUpType>().size());
    for (const ItemSO* item : Assets().LoadAll<ItemSO>("Items/Materials")) {
        const float points = item->alchemyPointsForest + item->alchemyPointsCoast + item->alchemyPointsCavern;
        EXPECT_TRUE(used.contains(item->itemName) || (item->itemSubType == ItemSubType::NonMetal && points > 0))
            << EnumName(item->itemName);
    }
}

}  // namespace
}  // namespace soulstride
