/*
 * Each Shot here pairs a name with a function that brings the game into one state of the
 * equipment, inventory, mining or power-up screens. The functions first put gear, items and
 * features in place through the support helpers, and then work the interface through the Rig,
 * which taps widgets and runs game time. Whatever a screen must display therefore has to be handed
 * out before its tab is opened. Dress and FillBag hold the data that several shots share, while
 * the "empty" shots skip them on purpose.
 */
#include "engine/data/Enums.h"
#include "items/equipment/EquipmentUI.h"
#include "run/mining/ResourceNodeController.h"
#include "run/powerups/PowerUpController.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Shots.h"
#include "support/Unlocks.h"

namespace soulstride {

namespace {

using enum EquipmentStats;
using enum EquipmentType;
using enum RarityStars;

// The second tap needs the menu that the first one opens, so 0.4 seconds run in between, and as
// many again before the caller goes on to tap inside the tab.
void OpenTab(Rig& rig, const std::string& tab) {
    rig.Tap("MenuButton");
    rig.Advance(0.4f);
    rig.Tap(tab);
    rig.Advance(0.4f);
}

void TapAndSettle(Rig& rig, const std::string& widget) {
    rig.Tap(widget);
    rig.Advance(0.4f);
}

/// A veteran's outfit, with the longest lists and numbers that a card must hold.
void Dress() {
    // The feature and the sword with affinity come before the loop, because the loop wears a
    // second SWORD. Swapping them would leave the one-star sword in hand instead of the six-star
    // one.
    SwitchOn(Feature::ETERNAL_ARMOR);
    Gear::Give(ItemName::Hammer);
    Gear::Wear(Gear::Piece(SWORD, ONE, {{CPS_FLAT, 5230}, {DAMAGE_FLAT, 91'500}, {SOULS_FLAT, 640}})).SetAffinity(60);
    int wear = 0;
    for (const auto& piece : {
             Gear::Piece(GLOVES, NINE,
                         {{CPS_FLAT, 128'440},
                          {DAMAGE_FLAT, 284'310},
                          {COIN_VALUE_FLAT, 888.88e15},
                          {SOULS_FLAT, 4120},
                          {DAMAGE_PERCENT, 0.42}}),
             Gear::Piece(SWORD, SIX, {{DAMAGE_FLAT, 151'200}, {CRIT_CHANCE_FLAT, 3}, {SOULS_FLAT, 2210}}),
             Gear::Piece(ARMOR, FIVE, {{HEALTH_FLAT, 642'000}, {SOULS_FLAT, 1890}, {HEALTH_PERCENT, 0.17}}),
             Gear::Piece(HELMET, FOUR, {{CPS_FLAT, 48'100}, {HEALTH_FLAT, 310'500}, {SOULS_FLAT, 960}}),
             Gear::Piece(SHIELD, THREE, {{HEALTH_FLAT, 220'000}, {SOULS_FLAT, 730}}),
             Gear::Piece(BOOTS, TWO, {{CRIT_CHANCE_FLAT, 2}, {SOULS_FLAT, 410}}),
         }) {
        piece->level = 112.5;
        // Wear starts at 0 and grows by 17 a piece, so the gloves stay whole and the boots, the
        // sixth piece, lose 85. The cards thus show a spread of durabilities, and the repair shot
        // has something to mend. A further piece would lose 102.
        Gear::Wear(piece).DecreaseDurability(wear);
        wear += 17;
    }
}

void FillBag() {
    int count = 3;
    for (const ItemName item : EnumValues<ItemName>()) {
        const ItemSO* definition = Inventory::GetItemSO(item);
        // Tools come as single pieces. For other items, the assignment inside the conditional
        // steps a small generator: 3 gives 111, then 1289, then 1196. The counts look random but
        // are the same in each run, which keeps the pictures comparable. As 1409 is prime and the
        // start is not a multiple of it, the count stays between 1 and 1408 and never reaches 0.
        // Tools do not advance it.
        Gear::Give(item, definition&& definition->itemType == ItemType::Tool ? 1 : count = count * 37 % 1409);
    }
}

// One weak helmet is all that this shot puts on, so the tab shows how the cards look next to slots
// that it leaves alone.
const Shot FIRST_CARDS{"equipment_first", [](Rig& rig) {
                           Gear::Wear(Gear::Piece(HELMET, ONE, {{HEALTH_FLAT, 9}, {SOULS_FLAT, 1}}));
                           OpenTab(rig, "EquipmentTab");
                       }};

const Shot CARDS{"equipment_cards", [](Rig& rig) {
                     Dress();
                     OpenTab(rig, "EquipmentTab");
                 }};

const Shot LIST{"equipment_list", [](Rig& rig) {
                    Dress();
                    OpenTab(rig, "EquipmentTab");
                    TapAndSettle(rig, "ListViewButton");
                }};

// No gear is given here; this is the counterpart of LIST without Dress.
const Shot EMPTY_LIST{"equipment_list_empty", [](Rig& rig) {
                          OpenTab(rig, "EquipmentTab");
                          TapAndSettle(rig, "ListViewButton");
                      }};

const Shot REPAIR{"equipment_repair", [](Rig& rig) {
                      Dress();
                      // The ingots must be in the bag before the tab opens and the repair button
                      // is tapped. The damage itself comes from Dress.
                      Gear::Give(ItemName::CopperIngot, 140);
                      Gear::Give(ItemName::IronIngot, 36);
                      OpenTab(rig, "EquipmentTab");
                      TapAndSettle(rig, "RepairButton");
                  }};

const Shot OFFER{"equipment_offer", [](Rig& rig) {
                     Dress();
                     // The offer goes straight to the UI, without a menu or a drop. Against the
                     // six-star sword from Dress it is mixed: damage falls from 151,200 to
                     // 143,900, critical chance rises from 3 to 4, and two CPS stats are new. So
                     // the comparison has losses, gains and additions to show.
                     EquipmentUI::Instance()->UpdateUI(Gear::Piece(SWORD, SEVEN,
                                                                   {{CPS_FLAT, 88'000},
                                                                    {DAMAGE_FLAT, 143'900},
                                                                    {CRIT_CHANCE_FLAT, 4},
                                                                    {SOULS_FLAT, 3050},
                                                                    {CPS_PERCENT, 0.3}}));
                     rig.drawing = true;  // Lets the sparkles play out.
                     rig.Advance(1.5f);
                 }};

const Shot FIRST_OFFER{
    "equipment_offer_first", [](Rig& rig) {
        SwitchOn(Feature::SCRAP_METAL);
        // Unlike OFFER, nothing is worn by this shot beforehand, so the boots are not set against
        // a pair from Dress.
        EquipmentUI::Instance()->UpdateUI(Gear::Piece(BOOTS, THREE, {{HEALTH_FLAT, 14}, {SOULS_FLAT, 2}}));
        rig.drawing = true;  // Lets the sparkles play out.
        rig.Advance(1.5f);
    }};

const Shot EMPTY_BAG{"inventory_empty", [](Rig& rig) { OpenTab(rig, "InventoryTab"); }};

const Shot BAG{"inventory", [](Rig& rig) {
                   // The bag gets an entry for each ItemName, which is why this shot and BAG_TOOL
                   // can count on finding their item on the shelves.
                   FillBag();
                   OpenTab(rig, "InventoryTab");
                   TapAndSettle(rig, "Shelves/ForestOrb");
               }};

const Shot BAG_TOOL{"inventory_tool", [](Rig& rig) {
                        FillBag();
                        OpenTab(rig, "InventoryTab");
                        TapAndSettle(rig, "Shelves/Pickaxe");
                    }};

const Shot MINING{"mining", [](Rig& rig) {
                      SwitchOn(Feature::SPAWN_ORES);
                      Gear::Give(ItemName::Pickaxe);
                      // The custom road puts ore at a fixed spot with a chance of 1, so that the
                      // outcome does not hang on luck. The wait then ends when collecting starts,
                      // or after 10 seconds at the latest; its result is dropped, and the shot
                      // goes on either way.
                      Road::LayCustom(R"("ore": [{"at": [5, 0], "chance": 1}])");
                      (void)rig.AdvanceUntil(
                          [] { return ResourceNodeController::Instance()->IsState(CollectingState::COLLECTING); }, 10);
                      // Drawing is turned on only after the wait, for the 1.5 seconds in which the
                      // finger is held on an open spot.
                      rig.drawing = true;
                      rig.HoldAt(rig.OpenSpot(), 1.5f);
                  }};

const Shot POWER_UPS{"power_ups", [](Rig& rig) {
                         SwitchOn(Feature::SPAWN_ORES);
                         // The spawn chance is raised before the road is laid, so that it already
                         // holds when the segment with its power-up places comes into being.
                         PowerUpController::Instance()->DEBUG_AddSpawnChance(1);
                         Road::LayCustom(R"("ore": [{"at": [3, 0], "chance": 1}], "powerUps": [[-3, 3], [7, 4]])");
                         for (const auto type : {PowerUpType::DAMAGE, PowerUpType::DOUBLE_SOULS,
                                                 PowerUpType::DOUBLE_EQUIPMENT_DROP_CHANCE}) {
                             PowerUpController::Instance()->AddPowerUp(type, 60);
                         }
                         // The items are added last, with a single second left to run, so that the
                         // picture is taken shortly after they arrive.
                         Inventory::Instance()->AddItem(ItemName::PoisonFang, 2, true, true, true);
                         Inventory::Instance()->AddItem(ItemName::Mushroom, 1, true, true, true);
                         rig.Advance(1);
                     }};

}  // namespace

}  // namespace soulstride
