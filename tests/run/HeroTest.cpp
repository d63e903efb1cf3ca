/*
 * Checks the hero's health, gear, death and stamina, and what of them a restart brings back. Most
 * tests act on the Player singleton directly and tap widgets only to reanimate the hero. Random
 * choices are fixed through Dice where a result depends on them. After a restart the tests fetch
 * the hero and its gear again through Instance(), since objects held from before no longer belong
 * to the running game.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/fight/CombatController.h"
#include "combat/health/HealthSystem.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/energy/EnergyController.h"
#include "engine/scene/RandomSource.h"
#include "progression/tree/NodeEffects.h"
#include "progression/tree/SkillTree.h"
#include "run/hero/PlayerSaveData.h"
#include "run/hero/PlayerStamina.h"
#include "run/movement/MovementController.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/WorldController.h"
#include "support/Road.h"

namespace soulstride {
namespace {

// The returned pointer shares the piece with the hero, so a test can watch its durability fall.
// After a restart it has to read the piece from the hero's equipments instead.
std::shared_ptr<Equipment> PutOn(EquipmentType type, int durability = 100) {
    auto piece = std::make_shared<Equipment>();
    piece->equipmentType = type;
    piece->durability.current = durability;
    Player::Instance()->SetEquipment(piece, false);
    return piece;
}

// The world alone is not enough: the hero must also be running there, which shows that the change
// of world is over.
bool IsRunningIn(WorldName world) {
    return WorldController::Instance()->GetCurrentWorld() == world &&
           MovementController::Instance()->IsMovingHorizontally();
}

TEST(Hero, AHitWearsOnePieceByTheNumberWornAndASpentPieceGoes) {
    Rig rig;
    const auto sword = PutOn(EquipmentType::SWORD, 5);
    const auto boots = PutOn(EquipmentType::BOOTS);
    PutOn(EquipmentType::HELMET);
    // A fixed draw makes both hits fall on the same piece, the sword. With three pieces worn a hit
    // costs 3, so its durability goes from 5 to 2, and the second hit uses it up.
    Dice().Fix(0);
    Player::Instance()->TakeDamage(1, false);
    EXPECT_EQ(sword->durability.current, 2);
    EXPECT_EQ(boots->durability.current, 100);
    Player::Instance()->TakeDamage(1, false);
    EXPECT_FALSE(Player::Instance()->equipments.contains(EquipmentType::SWORD));
}

TEST(Hero, TakingOffMoreHealthThanIsLeftLeavesOnePercent) {
    Rig rig;
    auto armor = std::make_shared<Equipment>();
    armor->SetStat(EquipmentStats::HEALTH_FLAT, {StatType::FLAT, 1e6});
    Player* hero = Player::Instance();
    hero->SetEquipment(armor, false);
    hero->SetHealth(0.5f);
    // The armor takes its million points of health away from a hero who holds only half of the
    // maximum. The result must stop at one percent and not fall to zero or below.
    hero->DeleteEquipment(*armor);
    EXPECT_NEAR(hero->GetHealthRatio(), 0.01f, 1e-6f);
}

TEST(Hero, KeepsItsHealthAndGearOverARestart) {
    Rig rig;
    auto armor = PutOn(EquipmentType::ARMOR, 42);
    armor->SetStat(EquipmentStats::HEALTH_FLAT, {StatType::FLAT, 1000});
    Player::Instance()->GetHealthSystem()->SetMaxHealth(5000, false);
    // Sets the current health to 900 as a loaded value. Loading must not cut it down to the
    // smaller maximum that applies until the armor is back on.
    Player::Instance()->GetHealthSystem()->OnLoadedData(900);
    SaveSystem::Instance()->Save();
    rig.Restart();
    EXPECT_EQ(Player::Instance()->GetHealthSystem()->CurrentHP(), 900) << "more than it could hold without the armor";
    EXPECT_EQ(Player::Instance()->equipments.at(EquipmentType::ARMOR)->durability.current, 42);
}

/// Buys the node that unlocks the generators, so that after a restart their bonus comes back only with the tree.
void BuyGenerators() {
    for (WorldTreeNode* node : SkillTree::Instance()->Nodes()) {
        // The cast gives null for a node with another kind of effect, which is then skipped.
        // Setting the state directly buys the node without needing any soul stones.
        const auto* unlock = dynamic_cast<const NodeEffect_UnlockFeature*>(node->Data().effect.get());
        if (unlock && unlock->feature == Feature::ENERGY_GENERATOR) {
            node->SetState(NodeState::ACTIVATED, true);
        }
    }
}

TEST(Hero, TheMaximumFollowsTheGeneratorsAndARestartKeepsTheHealthAsSaved) {
    Rig rig;
    // Looks the hero up on each call, because the restarts below replace it.
    const auto health = [] {
        const HealthSystem& system = *Player::Instance()->GetHealthSystem();
        return std::pair(system.CurrentHP().ToDouble(), system.MaxHP().ToDouble());
    };
    BuyGenerators();
    const double base = health().second;
    EnergyController::Instance()->Generator(1).OnTimerFinished(1e6 - 1);
    // The generator must raise the maximum by 12 percent. The current health has to rise with it,
    // or a full hero would no longer be full.
    EXPECT_NEAR(health().second / base, 1.12, 1e-6);
    EXPECT_EQ(health().first, health().second) << "a full hero stays full";

    // Compares both current and maximum health, so a value rescaled while the bonus was still
    // missing would be noticed. Zero comes last, because it leaves the hero dead and so in the
    // death realm for the check after the loop.
    for (const float ratio : {1.0f, 0.5f, 0.0f}) {
        Player::Instance()->SetHealth(ratio);
        const auto before = health();
        SaveSystem::Instance()->Save();
        rig.Restart();
        EXPECT_EQ(health(), before) << ratio;
    }
    EXPECT_EQ(WorldController::Instance()->GetCurrentWorld(), WorldName::DEATH_REALM);
}

TEST(Hero, DiesRunsThroughTheDeathRealmAndReturnsToItsWorld) {
    Rig rig;
    // Without this the hero would be in the forest, and a return to COAST could not be told from a
    // return to the starting world.
    WorldController::Instance()->ChangeWorld(WorldName::COAST, false);
    LevelProgressController::Instance()->IncLevelProgress(30);
    const auto sword = PutOn(EquipmentType::SWORD);
    Player::Instance()->TakeDamage(1.0f);
    ASSERT_TRUE(rig.AdvanceUntil([] { return IsRunningIn(WorldName::DEATH_REALM); }, 5));
    EXPECT_EQ(LevelProgressController::Instance()->LevelProgress(), 0);
    EXPECT_EQ(Player::Instance()->GetHealthRatio(), 0);
    rig.Advance(1);
    rig.Tap("ReanimateMenuButton");
    rig.Advance(0.5f);
    rig.Tap("ReanimatePanel/Reanimate");
    ASSERT_TRUE(rig.AdvanceUntil([] { return IsRunningIn(WorldName::COAST); }, 5));
    EXPECT_EQ(Player::Instance()->GetHealthRatio(), 1);
    // The lethal hit costs 1, as the sword is the only piece worn, and reanimating costs another
    // 25, which leaves 74.
    EXPECT_EQ(sword->durability.current, 100 - 1 - 25);
}

TEST(Hero, SavedDeadWakesInTheDeathRealmAndAnAdvertisementSparesItsGear) {
    Rig rig;
    PutOn(EquipmentType::SWORD);
    Player::Instance()->TakeDamage(1.0f);
    SaveSystem::Instance()->Save();
    rig.Restart();
    ASSERT_TRUE(rig.AdvanceUntil([] { return IsRunningIn(WorldName::DEATH_REALM); }, 1));
    rig.Advance(1);
    rig.Tap("OfflineContinue");
    rig.Advance(0.5f);
    rig.Tap("ReanimateMenuButton");
    rig.Advance(2);
    rig.Tap("ReanimateAd");
    ASSERT_TRUE(rig.AdvanceUntil([] { return IsRunningIn(WorldName::FOREST); }, 40));
    // Only the 1 from the hit is gone; the 25 that the other way of reanimating costs is not
    // taken.
    EXPECT_EQ(Player::Instance()->equipments.at(EquipmentType::SWORD)->durability.current, 99);
}

TEST(Hero, AnOldRecordGetsOneNewValueForAPiecesFlatSouls) {
    Rig rig;
    Player::SaveData record;
    // The record holds two SOULS_FLAT stats, one of them of type PERCENT, with another stat
    // between them. Both must end up with the same new value and the first must become FLAT, while
    // the damage stays 7.
    record.sword = {.rarity = RarityStars::THREE, .level = 10};
    record.sword->stats = {{EquipmentStats::SOULS_FLAT, {StatType::PERCENT, 1}},
                           {EquipmentStats::DAMAGE_FLAT, {StatType::FLAT, 7}},
                           {EquipmentStats::SOULS_FLAT, {StatType::FLAT, 2}}};
    // Fixes the draws behind the new value, so that it can be checked to within 0.001.
    Dice().Script({0, 0.9f});
    const auto migrated = Player::Instance()->GetObject().Get<SaveComponent>()->onMigrate_2_3(ToJson(record));
    // FromJson returns something true on failure. It reads the migrated record back over the old
    // one, so the checks below see only the result.
    ASSERT_FALSE(FromJson(migrated.value(), record));
    const auto& stats = record.sword->stats;
    EXPECT_NEAR(stats[0].properties.value.ToDouble(), 277.725, 0.001);  // 10 × 1.15² × 10.5 × 2
    EXPECT_EQ(stats[0].properties.type, StatType::FLAT);
    EXPECT_EQ(stats[1].properties.value, 7);
    EXPECT_EQ(stats[2].properties.value, stats[0].properties.value);
}

TEST(Hero, TheBottomBarMayHideOnlyOutsideAFightAndOnceTheStaminaIsFull) {
    Rig rig;
    const PlayerStamina& stamina = *PlayerStamina::Instance();
    Road::LayCustom(R"("enemies": [{"at": [5, 0]}])");
    Enemy* enemy = Road::RunIntoFight(rig);
    ASSERT_TRUE(enemy);
    // Checks every frame of the fight's first second, as a bar that hid for a single frame would
    // flicker.
    for (int frame = 0; frame < 60; ++frame) {
        rig.Step();
        ASSERT_FALSE(stamina.CanHide()) << frame;
    }
    enemy->TakeLethalDamage();
    rig.Step();
    EXPECT_TRUE(stamina.CanHide());

    // Leaves 50 of 100, which come back at 25 a second and so take 2 s. After 1.9 s there are 97.5
    // and the bar must stay; after 2.1 s the stamina is full and stops at 100.
    PlayerStamina::Instance()->AddStamina(-50);
    rig.Advance(1.9f);
    EXPECT_FALSE(stamina.CanHide());
    EXPECT_NEAR(stamina.CurrentValue(), 50 + 25 * 1.9f, 1);
    rig.Advance(0.2f);
    EXPECT_TRUE(stamina.CanHide());
    EXPECT_EQ(stamina.CurrentValue(), 100);
}

}  // namespace

}  // namespace soulstride
