/*
 * Sets up pictures of fights, enemy figures, the enemy overview, hard mode, the quick-time event
 * and the cheat menu. Small functions prepare a scene, and the Shot constants below name them or
 * combine them. FightIn and Lineup return such functions, with their arguments copied in, since
 * they are called while the constants are built and the result runs later. Waits are tuned to the
 * instant that should be seen, so changing one changes the picture.
 */
#include "combat/quicktime/QuickTimeEventDifficultySO.h"
#include "combat/quicktime/QuicktimeController.h"
#include "combat/quicktime/TapEvent.h"
#include "core/debug/CheatMenu.h"
#include "items/drops/DropsSO.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/worlds/WorldController.h"
#include "support/Arena.h"
#include "support/Shots.h"
#include "support/Unlocks.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

/// Caught just after the hero's third blow.
void TradeBlows(Rig& rig, EnemyType type) {
    // Three waits of 0.45 s and the last of 0.15 s put the picture 1.5 s after Fight returns.
    Arena::Fight(rig, type);
    for (int blow = 0; blow < 3; ++blow) {
        rig.Advance(0.45f);
        rig.TapAt(rig.OpenSpot());
    }
    rig.Advance(0.15f);
}

std::function<void(Rig&)> FightIn(WorldName world, EnemyType type) {
    return [=](Rig& rig) {
        // Both flags are set before the change of world, so they already hold during the wait that
        // follows it.
        DebugGlobals::Instance()->preventCombat = true;
        DebugGlobals::Instance()->godMode = true;
        WorldController::Instance()->ChangeWorld(world, false);
        rig.Advance(0.3f);
        TradeBlows(rig, type);
    };
}

/// Every kind of enemy, that many seconds after one of the triggers.
std::function<void(Rig&)> Lineup(std::vector<std::string> triggers, float seconds) {
    return [=](Rig& rig) {
        Widget& sheet =
            Kit::Panel(Kit::Screen(rig.Root(), "Lineup", Theme::Order::DIALOG), "Sheet").Grid(6, 8).Padding(24);
        for (const EnemyTemplate* kind : EnemyManager::Instance()->GetAllTemplates()) {
            Widget& cell = Kit::Down(sheet, 4);
            auto& figure = cell.Add<FigureView>("Figure", kind->figure);
            figure.Height(128);
            // Every figure gets the whole list of triggers, so one call can serve kinds whose
            // animators answer to different names. An empty list leaves them all idle.
            for (const std::string& trigger : triggers) {
                figure.GetAnimator().SetTrigger(trigger);
            }
            Kit::Caption(cell, "EnemyNames/" + kind->name, Theme::NOTE).Align(At::CENTER);
        }
        rig.Advance(seconds);
    };
}

// Each tap needs the page opened by the one before it, so the order is fixed.
void OpenOverview(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Tap("WorldsTab");
    rig.Tap("EnemiesButton");
    rig.Advance(0.4f);
}

// Stops short of StartHardmode, so used by itself it shows hard mode offered but not yet begun.
void PrepareHardmode(Rig& rig) {
    HardmodeController::Instance()->InitHardmode(WorldName::FOREST);
    rig.Advance(0.3f);
}

const Shot FIGHT{"combat_fight", [](Rig& rig) { TradeBlows(rig, EnemyType::COBRA); }};
const Shot BOSS{"combat_boss", [](Rig& rig) { TradeBlows(rig, EnemyType::GIANT_MUSHROOM); }};
const Shot COAST{"combat_coast", FightIn(WorldName::COAST, EnemyType::GRIFFIN)};
const Shot CAVERN{"combat_cavern", FightIn(WorldName::CAVERN, EnemyType::VARGOUILLE)};
const Shot IDLE{"combat_enemies_idle", Lineup({}, 0.1f)};
const Shot ATTACK{"combat_enemies_attack", Lineup({"Attack", "Punch"}, 0.17f)};
const Shot HURT{"combat_enemies_hurt", Lineup({"Hurt"}, 0.08f)};
const Shot DEATH{"combat_enemies_death", Lineup({"Death"}, 0.22f)};
const Shot OVERVIEW{"combat_overview", OpenOverview};

const Shot FULL_OVERVIEW{"combat_overview_unlocked", [](Rig& rig) {
                             // The unlock comes before the page is opened, so that the overview is
                             // built with it in force.
                             DebugGlobals::UnlockSkillTree();
                             OpenOverview(rig);
                             rig.Reach("Enemies/MimicCoast");
                         }};

const Shot GET_READY{"combat_hardmode_ready", PrepareHardmode};

const Shot HARDMODE{"combat_hardmode", [](Rig& rig) {
                        // The chance of -1 keeps equipment from dropping, so the seven quick kills
                        // leave no chance finds in the picture.
                        Arena::TuneCobra(1, 1, 1).drops->EquipmentDrops().dropChance = -1;
                        SwitchOn(Feature::REDUCE_ENEMY_LEVEL);
                        PrepareHardmode(rig);
                        HardmodeController::Instance()->StartHardmode();
                        Arena::KillInstantly(rig, 7);
                        rig.Advance(1.5f);
                        Arena::Fight(rig, EnemyType::BEAST);
                        rig.Advance(1.2f);
                    }};

const Shot QUICKTIME{"combat_quicktime", [](Rig& rig) {
                         DebugGlobals::Instance()->preventCombat = true;
                         TapEvent::Instance()->GetObject().SetActive(true);
                         rig.Advance(2.5f);
                         // Equal bounds fix the count at four taps. The single tap below leaves
                         // the event unfinished, so it is still on screen.
                         QuickTimeEventDifficultySO difficulty{.durationPerTap = 1, .tapCountMin = 4, .tapCountMax = 4};
                         QuicktimeController::Instance()->StartRandomQuicktimeEvent(difficulty);
                         rig.TapAt({400, 300});
                         rig.Advance(0.6f);
                     }};

const Shot CHEATS{"combat_cheats", [](Rig& rig) {
                      // Added only when there is none yet, which keeps a second menu from
                      // appearing where the rig already has one.
                      if (!CheatMenu::Instance()) {
                          rig.Root().AddChild("Cheats").Add<CheatMenu>();
                      }
                      rig.Step(2);
                      rig.Tap("CheatMenuButton");
                  }};

}  // namespace

}  // namespace soulstride
