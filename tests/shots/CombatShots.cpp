#include "combat/quicktime/QuickTimeEventDifficultySO.h"
#include "combat/quicktime/QuicktimeController.h"
#include "combat/quicktime/TapEvent.h"
#include "core/debug/CheatMenu.h"
#include "items/drops/DropsSO.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/worlds/WorldController.h"
#include "support/Arena.h"
#include "support/Shots.h"

namespace soulstride {

namespace {

/// Caught just after the hero's third blow.
void TradeBlows(Rig& rig, EnemyType type) {
    Arena::Fight(rig, type);
    for (int blow = 0; blow < 3; ++blow) {
        rig.Advance(0.45f);
        rig.TapAt(rig.OpenSpot());
    }
    rig.Advance(0.15f);
}

void OpenOverview(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Tap("WorldsTab");
    rig.Tap("EnemiesButton");
    rig.Advance(0.4f);
}

void PrepareHardmode(Rig& rig) {
    HardmodeController::Instance()->InitHardmode(WorldName::FOREST);
    rig.Advance(0.3f);
}

const Shot FIGHT{"combat_fight", [](Rig& rig) { TradeBlows(rig, EnemyType::COBRA); }};
const Shot BOSS{"combat_boss", [](Rig& rig) { TradeBlows(rig, EnemyType::GIANT_MUSHROOM); }};
const Shot OVERVIEW{"combat_overview", OpenOverview};

const Shot FULL_OVERVIEW{"combat_overview_unlocked", [](Rig& rig) {
                             DebugGlobals::UnlockSkillTree();
                             OpenOverview(rig);
                             rig.Reach("Enemies/MimicCoast");
                         }};

const Shot GET_READY{"combat_hardmode_ready", PrepareHardmode};

const Shot HARDMODE{"combat_hardmode", [](Rig& rig) {
                        Arena::TuneCobra(1, 1, 1).drops->EquipmentDrops().dropChance = -1;
                        Arena::Unlock(Feature::REDUCE_ENEMY_LEVEL);
                        PrepareHardmode(rig);
                        HardmodeController::Instance()->StartHardmode();
                        Arena::KillInstantly(rig, 7);
                        rig.Advance(1.5f);
                    }};

const Shot QUICKTIME{"combat_quicktime", [](Rig& rig) {
                         DebugGlobals::Instance()->preventCombat = true;
                         TapEvent::Instance()->GetObject().SetActive(true);
                         rig.Advance(2.5f);
                         QuickTimeEventDifficultySO difficulty{.durationPerTap = 1, .tapCountMin = 4, .tapCountMax = 4};
                         QuicktimeController::Instance()->StartRandomQuicktimeEvent(difficulty);
                         rig.TapAt({400, 300});
                         rig.Advance(0.6f);
                     }};

const Shot CHEATS{"combat_cheats", [](Rig& rig) {
                      if (!CheatMenu::Instance()) {
                          rig.Root().AddChild("Cheats").Add<CheatMenu>();
                      }
                      rig.Step(2);
                      rig.Tap("CheatMenuButton");
                  }};

}  // namespace

}  // namespace soulstride
