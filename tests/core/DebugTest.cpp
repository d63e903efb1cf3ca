/*
 * Checks that cheats exist only in a development build, and that reloading brings back just what
 * was saved. The tests compare whole saves, record by record, as well as values worked out from
 * them. SavedRecords makes a real save each time it is called, so whatever is in memory at that
 * moment becomes the saved state.
 */
#include <gtest/gtest.h>
#include <map>

#include "core/debug/CheatKeys.h"
#include "core/save/SaveSystem.h"
#include "economy/properties/CpsProperty.h"
#include "engine/data/Record.h"
#include "items/inventory/Inventory.h"
#include "progression/hardmode/HardmodeController.h"
#include "support/Arena.h"

namespace soulstride {

namespace {

/// Every record of a save made now, but for those that hold clocks.
std::map<std::string, std::string> SavedRecords() {
    SaveSystem::SaveData file;
    Tracked listener;
    SaveSystem::Instance()->onSavedLocal.Subscribe(
        &listener, [&](const std::string& text) { EXPECT_FALSE(FromJson(text, file)); });
    // The listener fills the file during this call, and the loop below reads it straight away, so
    // the event has to come before SaveGame returns.
    DebugGlobals::SaveGame();
    std::map<std::string, std::string> records;
    for (const auto& entry : file.dataList) {
        records[entry.componentName] = entry.json;
    }
    records.erase("TimeController");
    return records;
}

TEST(DeveloperTools, OnlyADevelopmentBuildHasCheats) {
    Rig rig;
    rig.Press(Key::A);
    EXPECT_EQ(Player::Instance()->equipments.size(), DEVELOPMENT_BUILD ? 6u : 0u);
    EXPECT_EQ(rig.FindWidget("CheatMenuButton") != nullptr, DEVELOPMENT_BUILD);
}

TEST(DeveloperTools, ReloadingAndUnlockingAgainDoubleNothing) {
    Rig rig;
    DebugGlobals::Instance()->preventCombat = true;
    // Outside a development build nothing answers the keys, as the test above shows, so this test
    // brings its own.
    rig.Root().AddChild("Keys").Add<CheatKeys>();
    DebugGlobals::UnlockSkillTree();
    rig.Press(Key::A);
    rig.Press(Key::B);
    rig.Press(Key::N);
    Inventory::Instance()->AddItem(ItemName::Bone, 7, true, false, true);
    DebugGlobals::SaveGame();
    // The yardstick is taken after a restart, so that one loaded game is compared with another.
    rig.Restart();
    const auto fresh = SavedRecords();
    const LargeNumber damage = Player::Instance()->Damage();
    const LargeNumber income = CpsProperty::Instance()->Cps();

    // These five come after the last save, so the reload must drop them; if they stayed, the
    // inventory's record would differ.
    Inventory::Instance()->AddItem(ItemName::Bone, 5, true, false, true);
    DebugGlobals::Reload();
    DebugGlobals::UnlockSkillTree();
    const auto reloaded = SavedRecords();
    // The loop walks only the reloaded records, so a lost one would go unnoticed without this
    // check of the count.
    ASSERT_EQ(reloaded.size(), fresh.size());
    for (const auto& [name, json] : reloaded) {
        EXPECT_EQ(json, fresh.at(name)) << name;
    }
    // A bonus applied twice need not show in the records, but it would in the damage and income
    // worked out from them.
    rig.Step(3);
    EXPECT_EQ(Player::Instance()->Damage(), damage);
    EXPECT_EQ(CpsProperty::Instance()->Cps(), income);
}

TEST(DeveloperTools, ReloadingAbandonsAHardmodeRun) {
    Rig rig;
    HardmodeController::Instance()->InitHardmode(WorldName::FOREST);
    HardmodeController::Instance()->StartHardmode();
    DebugGlobals::Reload();
    EXPECT_FALSE(HardmodeController::Instance()->IsUnderWay());
    EXPECT_FALSE(SavedRecords().empty());
}

}  // namespace

}  // namespace soulstride
