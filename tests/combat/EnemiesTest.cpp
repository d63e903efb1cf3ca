/*
 * Checks the enemy data as a whole and the rules that change which enemies appear and how strong
 * they are. The data tests walk through the enum, the templates and the tables, so a new kind is
 * checked without being listed here. The level tests kill cobras in bulk and read both the
 * controller's number and the text of the panel. They set a drop chance of -1 first, to keep
 * equipment out of these kills.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include "combat/enemies/EnemyLDTController.h"
#include "combat/enemies/EnemyProperties.h"
#include "combat/enemies/WorldEnemyTableSO.h"
#include "combat/levels/EnemyLevelController.h"
#include "core/save/SaveSystem.h"
#include "engine/graphics/Animator.h"
#include "items/drops/DropsSO.h"
#include "progression/tree/GraphManager.h"
#include "run/worlds/WorldController.h"
#include "support/Arena.h"
#include "support/Road.h"
#include "support/Unlocks.h"

namespace soulstride {

namespace {

std::set<EnemyType> UnlockedKinds() {
    std::set<EnemyType> kinds;
    for (const EnemyTemplate* kind : EnemyLDTController::Instance()->GetUnlockedEnemies(false)) {
        kinds.insert(kind->enemyType);
    }
    return kinds;
}

TEST(Enemies, EveryKindHasItsDataAndCanFightAndDie) {
    Rig rig;
    DebugGlobals::Instance()->godMode = true;
    for (const EnemyType type : EnumValues<EnemyType>()) {
        if (type == EnemyType::ALL || type == EnemyType::BAT) {
            continue;
        }
        SCOPED_TRACE(EnumName(type));
        const EnemyTemplate* kind = EnemyManager::Instance()->GetTemplate(type);
        ASSERT_TRUE(kind);
        EXPECT_TRUE(kind->Icon());
        kind->drops->EquipmentDrops().dropChance = -1;
        Enemy& enemy = Arena::Fight(rig, type);
        // Stops just after the attack is due, while the animator is still in its pose.
        rig.Advance(kind->timeToAttack + 0.1f);
        const std::string pose = enemy.GetObject().GetInChildren<Animator>()->StateName();
        EXPECT_TRUE(pose == "Attack" || pose == "Punch" || pose == "Stomp") << pose;
        // Ends the fight, so that the next kind can start its own in the same rig.
        enemy.TakeLethalDamage();
    }
    EXPECT_EQ(rig.Errors(), std::vector<std::string>{});
    EXPECT_FALSE(rig.Logged("EnemyNames/"));
}

TEST(Enemies, EachKindStandsInOneTableOfItsWorld) {
    Rig rig;
    // A multiset, so that the count of 1 below fails for a kind in no table and for one listed
    // twice.
    std::multiset<const EnemyTemplate*> listed;
    for (const std::string& path : Assets().List("enemy_tables")) {
        const auto& rows = Assets().Load<WorldEnemyTableSO>(path).lootDropTable.lootDropItems;
        for (const auto& row : rows) {
            EXPECT_EQ(row.item->isBoss, path.ends_with("_bosses")) << row.item->name;
            EXPECT_EQ(row.item->world, rows.front().item->world) << row.item->name;
            listed.insert(row.item);
        }
    }
    for (const EnemyTemplate* kind : EnemyManager::Instance()->GetAllTemplates()) {
        EXPECT_EQ(listed.count(kind), 1u) << kind->name;
    }
}

TEST(Enemies, GrowGeometricallyAndFollowTheWorldLevel) {
    Rig rig;
    // The factor applies once per level: 10 * 1.5 * 1.5 = 22.5.
    EXPECT_NEAR(EnemyProperties::Damage(10, 1.5f, 2).ToDouble(), 22.5, 1e-9);
    Arena::TuneCobra(100, 1, 1).healthFactor = 2;
    const Enemy& enemy = Arena::Summon(rig, EnemyType::COBRA);
    // At the starting level the factor already counts once: 100 * 2.
    EXPECT_NEAR(enemy.GetHealthSystem()->CurrentHP().ToDouble(), 200, 1e-9);
    WorldController::Instance()->IncCurrentWorldLevel(2);
    // Two levels more double it twice, 200 * 2 * 2, even for an enemy that already stands there.
    EXPECT_NEAR(enemy.GetHealthSystem()->CurrentHP().ToDouble(), 800, 1e-9);
}

TEST(Enemies, TheTreeAddsAKindToTheRoadAndUncoversItsCard) {
    Rig rig;
    using enum EnemyType;
    const auto effects = GraphManager::Instance()->GetEffects<NodeEffect_EnemySpawn>();
    auto* boar = *std::ranges::find(effects, BOAR, &NodeEffect_EnemySpawn::enemyType);
    rig.Tap("MenuButton");
    rig.Tap("WorldsTab");
    rig.Tap("EnemiesButton");
    EXPECT_EQ(UnlockedKinds(), (std::set{COBRA, FLYTRAP, LEAF_ELEMENTAL}));
    EXPECT_TRUE(rig.FindWidget("Enemies/Boar/Cover"));
    EXPECT_TRUE(rig.FindWidget("Enemies/Beast/Face"));

    // The effect is switched on directly, with no node bought; the page is then opened again to
    // see the new card.
    boar->OnActivation();
    rig.Tap("WorldsTab");
    rig.Tap("EnemiesButton");
    EXPECT_EQ(UnlockedKinds(), (std::set{COBRA, FLYTRAP, LEAF_ELEMENTAL, BOAR}));
    EXPECT_EQ(rig.TextOf("Enemies/Boar/Face"), "Boar");
    boar->OnDeactivation();
    EXPECT_FALSE(UnlockedKinds().contains(BOAR));
}

TEST(EnemyLevels, TenKillsTakeOneLevelOffOnceInEachAscensionAndForGood) {
    Rig rig;
    // Looks up the controller at each call, so it still works after the restart below.
    const auto enemyLevel = [] { return EnemyLevelController::Instance()->GetEnemyLevel(WorldName::FOREST).ToInt(); };
    Arena::TuneCobra(1, 1, 1).drops->EquipmentDrops().dropChance = -1;
    DebugGlobals::Instance()->xpMultiplicator = 0;
    WorldController::Instance()->IncCurrentWorldLevel(39);
    // These ten come before the feature is on and don't count, as the 9/10 below shows.
    Arena::KillInstantly(rig, 10);
    SwitchOn(Feature::REDUCE_ENEMY_LEVEL);
    Arena::KillInstantly(rig, 9);
    EXPECT_EQ(enemyLevel(), 40);
    EXPECT_EQ(rig.TextOf("EnemyLevelProgress"), "9/10");
    // That makes 24 kills since the feature came on, but only the first ten take a level off: 40 -
    // 1.
    Arena::KillInstantly(rig, 15);
    EXPECT_EQ(enemyLevel(), 39);

    EnemyLevelController::Instance()->OnAscention();
    WorldController::Instance()->ReduceWorldLevel(WorldName::FOREST, 40);
    Arena::KillInstantly(rig, 10);
    // The level lost before the ascension stays lost and one more goes: 40 - 2.
    EXPECT_EQ(enemyLevel(), 38);
    SaveSystem::Instance()->Save();
    rig.Restart();
    EXPECT_EQ(enemyLevel(), 38);
}

// The panel goes where kills don't count, and once it is full, since that world's count is closed until an ascension.
TEST(EnemyLevels, ThePanelShowsOnlyWhereKillsCount) {
    Rig rig;
    Arena::TuneCobra(1, 1, 1).drops->EquipmentDrops().dropChance = -1;
    DebugGlobals::Instance()->xpMultiplicator = 0;
    SwitchOn(Feature::REDUCE_ENEMY_LEVEL);
    Arena::KillInstantly(rig, 9);
    rig.Advance(0.5f);
    EXPECT_EQ(rig.TextOf("EnemyLevelProgress"), "9/10");
    WorldController::Instance()->ChangeWorld(WorldName::DEATH_REALM, false);
    rig.Advance(0.5f);
    EXPECT_FALSE(rig.FindWidget("EnemyLevelPanel"));
    WorldController::Instance()->ChangeWorld(WorldName::FOREST, false);
    rig.Advance(0.5f);
    // The nine kills outlast the trip to the other world.
    EXPECT_EQ(rig.TextOf("EnemyLevelProgress"), "9/10");

    // The tenth kill fills the count. The full panel is still there after half a second and gone 2
    // seconds later.
    Arena::KillInstantly(rig);
    rig.Advance(0.5f);
    EXPECT_EQ(rig.TextOf("EnemyLevelProgress"), "10/10");
    rig.Advance(2);
    EXPECT_FALSE(rig.FindWidget("EnemyLevelPanel"));
}

}  // namespace

}  // namespace soulstride
