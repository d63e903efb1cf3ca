/*
 * Sets up fighting, enemies, hard mode and the developer tools, each under its own child of the
 * scene. The controllers that go through AddSaving carry an id of their own; the other components
 * are added plainly. The enemy overview is the exception in placement, as it sits on a page of the
 * tab menu.
 */
#include "combat/enemies/EnemyLDTController.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/EnemyOverviewMenu.h"
#include "combat/enemies/EnemyPool.h"
#include "combat/fight/CombatController.h"
#include "combat/fight/PreventAttackOnHurt.h"
#include "combat/fight/StompAttack.h"
#include "combat/health/PlayerHealthBarUI.h"
#include "combat/levels/EnemyLevelController.h"
#include "combat/levels/EnemyLevelDecreaseUI.h"
#include "combat/quicktime/QuicktimeController.h"
#include "combat/quicktime/TapEvent.h"
#include "core/debug/CheatKeys.h"
#include "core/debug/CheatMenu.h"
#include "core/debug/DebugGlobals.h"
#include "core/debug/DebugLog.h"
#include "core/debug/ItemValidityChecker.h"
#include "core/save/SaveComponent.h"
#include "engine/Engine.h"
#include "engine/widgets/Widget.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/hardmode/HardmodeTopBar.h"
#include "scenes/main/Setup.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

// Four components share the fight's object, while the quicktime controller and the tap event get
// child objects, which can be switched on or off separately.
void AddFight(Object& fight) {
    fight.Add<CombatController>();
    fight.Add<StompAttack>();
    fight.Add<PreventAttackOnHurt>();
    fight.Add<PlayerHealthBarUI>();
    fight.AddChild("Quicktime").Add<QuicktimeController>();
    fight.AddChild("Rhythm", false).Add<TapEvent>();
}

void AddEnemies(Object& enemies) {
    enemies.Add<EnemyManager>();
    enemies.Add<EnemyLDTController>();
    enemies.Add<EnemyLevelDecreaseUI>();
    enemies.AddChild("EnemyPool").Add<EnemyPool>();
    // Of the enemy components, only the level controller is registered through AddSaving.
    AddSaving<EnemyLevelController>(enemies, "EnemyLevelController", "b7d0f6a2-41c9-4e35-9a7e-6f2c83d15e40");
    TabMenu::Instance()->Page(MenuPage::ENEMIES).GetObject().Add<EnemyOverviewMenu>();
}

void AddHardmode(Object& hardmode) {
    hardmode.Add<HardmodeTopBar>();
    AddSaving<HardmodeController>(hardmode, "HardmodeController", "3e9a5c17-d284-4b6f-8c01-a95b7e24f6d3");
}

// DebugGlobals and ItemValidityChecker are added in every build, the log and the cheats only in
// development builds.
void AddDeveloperTools(Object& tools) {
    tools.Add<DebugGlobals>();
    tools.Add<ItemValidityChecker>();
    // An ordinary branch and not a preprocessor one, so the cheat classes must still compile when
    // the flag is false.
    if (DEVELOPMENT_BUILD) {
        tools.Add<DebugLog>();
        tools.Add<CheatMenu>();
        tools.Add<CheatKeys>();
    }
}

}  // namespace

void SetUpCombat(Object& scene) {
    AddFight(scene.AddChild("Fight"));
    AddEnemies(scene.AddChild("Enemies"));
    AddHardmode(scene.AddChild("Hardmode"));
    AddDeveloperTools(scene.AddChild("DeveloperTools"));
}

}  // namespace soulstride
