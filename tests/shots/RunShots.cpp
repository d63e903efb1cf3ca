/*
 * The shots here catch the hero in the middle of a run: in the three worlds, in fights, after
 * death and in the worlds menu. On and Fighting are factories; they return a function that changes
 * the world, lays one segment and runs the hero to the wanted place or into a fight. Some shots
 * use that function as it is, others call it at once and then add a stomp, a wait or more speed.
 * The order of world, road and run matters, since each step builds on the one before.
 */
#include "combat/fight/StompAttack.h"
#include "core/debug/DebugGlobals.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "items/eternal/EternalArmorController.h"
#include "run/hero/Player.h"
#include "run/hero/PlayerOutlineController.h"
#include "run/movement/MovementController.h"
#include "run/traps/TriggerSpikes.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Shots.h"
#include "support/Unlocks.h"

namespace soulstride {
namespace {

/// Runs that far into a segment, past any enemy, and is there put at the height `y`.
auto On(WorldName world, std::string segment, float x, float y = 0) {
    // The capture is by value because the returned function runs long after On has returned and
    // its parameters are gone.
    return [=](Rig& rig) {
        // Without this, a fight on the way would stop the hero short of `x`.
        DebugGlobals::Instance()->preventCombat = true;
        WorldController::Instance()->ChangeWorld(world, false);
        Road::Lay("segments/" + segment);
        // A `y` of 0 means that the height is left alone. Otherwise the hero is moved 5 units
        // before the goal and runs the rest on the new level. For run_gate, with 13.5 and 4.6, it
        // runs to 8.5, is put at 4.65 and goes on to 13.5. The extra 0.05 places it just above the
        // asked height. If the first run fails, the height stays as it is.
        if (y != 0 && Road::RunTo(rig, x - 5)) {
            Player::Instance()->GetObject().position.y = y + 0.05f;
        }
        static_cast<void>(Road::RunTo(rig, x));
    };
}

/// Two blows into the first fight of a segment.
auto Fighting(WorldName world, std::string segment) {
    return [=](Rig& rig) {
        WorldController::Instance()->ChangeWorld(world, false);
        Road::Lay("segments/" + segment);
        // Combat stays allowed here, in contrast to On. The finger is held only if a fight was
        // really reached.
        if (Road::RunIntoFight(rig)) {
            rig.HoldAt(rig.OpenSpot(), 0.7f);
        }
    };
}

void Die(Rig& rig) {
    Player::Instance()->TakeDamage(1.0f);
    // The four seconds give the game time to take the hero to the death realm, where REANIMATE
    // then looks for its button.
    rig.Advance(4);
}

void OpenWorlds(Rig& rig) {
    rig.Tap("MenuButton");
    rig.Advance(0.4f);
    rig.Tap("WorldsTab");
}

const Shot FOREST{"run_forest", On(WorldName::FOREST, "forest/thorn_patch", 10)};
const Shot COAST{"run_coast", On(WorldName::COAST, "coast/stepping_stones", 7)};
const Shot CAVERN{"run_cavern", On(WorldName::CAVERN, "cavern/grinder", 14)};
const Shot FOREST_FIGHT{"run_forest_fight", Fighting(WorldName::FOREST, "forest/canopy")};
const Shot COAST_FIGHT{"run_coast_fight", Fighting(WorldName::COAST, "coast/sea_stacks")};
const Shot CAVERN_FIGHT{"run_cavern_fight", Fighting(WorldName::CAVERN, "cavern/vault")};
const Shot DEATH_REALM{"run_death_realm", Die};
const Shot GATE{"run_gate", On(WorldName::FOREST, "forest/ruined_gate", 13.5f, 4.6f)};
const Shot HATCH{"run_hatch", On(WorldName::COAST, "coast/smugglers_cove", 7)};
const Shot LOWER_PATH{"run_lower_path", On(WorldName::FOREST, "forest/root_cellar", 32, -5.4f)};
const Shot AMBUSH{"run_ambush", On(WorldName::CAVERN, "cavern/false_floor", 17)};
const Shot ARROW{"run_arrow", On(WorldName::COAST, "coast/hard_arrows", 24)};
const Shot BOSS{"run_boss", On(WorldName::FOREST, "forest/clearing", 16)};
const Shot HARD_START{"run_hard_start", On(WorldName::FOREST, "forest/hard_start", 10)};

/// The hero in its eternal armor, with the outline of its potential.
void WearEternalArmor() {
    SwitchOn(Feature::ETERNAL_ARMOR);
    Gear::Wear(Gear::Piece(EquipmentType::SWORD, RarityStars::ONE, {{EquipmentStats::DAMAGE_FLAT, 40}}))
        .SetAffinity(50);
    Gear::Wear(Gear::Piece(EquipmentType::SWORD, RarityStars::ONE));
    // The color is updated by hand, and last, once the feature, the affinity and both swords are
    // in place.
    Find<PlayerOutlineController>()->UpdateColor();
}

const Shot GATE_OPENING{"run_gate_opening", [](Rig& rig) {
                            WearEternalArmor();
                            // On only builds a function, so the trailing call is what makes the
                            // hero run.
                            On(WorldName::FOREST, "forest/ruined_gate", 13, 4.6f)(rig);
                            // A stomp is made from the air. The hero is lifted 1.5 units first,
                            // and a quarter of a second then catches the gate while the blow takes
                            // effect.
                            Player::Instance()->GetObject().position.y += 1.5f;
                            StompAttack::Instance()->Stomp();
                            rig.Advance(0.25f);
                        }};

const Shot PULSING_SPIKES{"run_pulsing_spikes", [](Rig& rig) {
                              On(WorldName::COAST, "coast/hard_spikes", 12)(rig);
                              // The laid segment must hold a TriggerSpikes with a Collider, since
                              // both lookups are dereferenced directly. The reference is kept
                              // because the wait below asks the same collider again and again.
                              const Collider& spikes =
                                  *Road::First().GetInChildren<TriggerSpikes>()->GetObject().Get<Collider>();
                              // Waiting for the collider instead of a fixed time ties the picture
                              // to the rhythm of the spikes: it falls 0.15 seconds after they
                              // start. After 3 seconds without a start, the shot goes on
                              // regardless.
                              static_cast<void>(rig.AdvanceUntil([&spikes] { return spikes.IsRunning(); }, 3));
                              rig.Advance(0.15f);
                          }};

const Shot WALL{"run_wall", [](Rig& rig) {
                    On(WorldName::FOREST, "forest/hillock", 10)(rig);
                    // The hero is already at 10 when it gets faster, and then runs for two more
                    // seconds without a goal, so that it comes up against what stands in its way.
                    MovementController::Instance()->IncSpeed(3);
                    rig.Advance(2);
                }};

const Shot REANIMATE{"run_reanimate", [](Rig& rig) {
                         Die(rig);
                         rig.Tap("ReanimateMenuButton");
                         rig.Advance(1);
                     }};

const Shot FIRST_WORLD{"run_worlds_first", OpenWorlds};
const Shot ALL_WORLDS{"run_worlds_all", [](Rig& rig) {
                          // The locks are opened before the menu, so that the tab is built with
                          // the worlds already free.
                          WorldManager::Instance()->GetWorld(WorldName::COAST)->isLocked = false;
                          WorldManager::Instance()->GetWorld(WorldName::CAVERN)->isLocked = false;
                          OpenWorlds(rig);
                      }};

}  // namespace

}  // namespace soulstride
