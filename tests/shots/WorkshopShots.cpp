/*
 * The shots here cover crafting, tools, buffs, alchemy, companions and energy. Each fills the
 * inventory and advances the controllers directly, opens the matching menu page, and then taps
 * through it with TapAll. The Open helpers for alchemy and energy carry the setup that several
 * shots share. Stock is mostly handed out before a page opens; where it comes later, the change
 * itself belongs to the picture.
 */
#include "economy/energy/EnergyController.h"
#include "economy/wallet/CurrencyController.h"
#include "items/alchemy/AlchemyController.h"
#include "items/crafting/CraftingController.h"
#include "items/tools/HammerController.h"
#include "items/tools/PickaxeController.h"
#include "progression/companions/HunterCompanion.h"
#include "progression/companions/MinerCompanion.h"
#include "run/mining/ResourceNodeController.h"
#include "support/Shots.h"
#include "support/Unlocks.h"
#include "support/Workshop.h"

namespace soulstride {
namespace {

using namespace Workshop;
using enum ItemName;

void GiveIngredients() {
    Give({{Mushroom, 124}, {PoisonFang, 36}, {Meat, 3}, {Seaweed, 58}, {Claws, 12}, {Bone, 1}, {ForestOrb, 1}});
}

void TapAll(Rig& rig, std::initializer_list<const char*> paths) {
    // The paths are tapped in the order given, with a short pause after each and a full second at
    // the end. Three paths thus take 1.3 seconds on top of the taps. Order counts when one tap
    // reveals the next widget, such as a tab before its contents.
    for (const char* path : paths) {
        rig.Tap(path);
        rig.Advance(0.1f);
    }
    rig.Advance(1);
}

void OpenAlchemy(Rig& rig) {
    GiveIngredients();
    Give({{Mushroom, 4000}, {FishOil, 90}});
    // The second batch is there to be used up: the same 4000 mushrooms and 90 fish oil go straight
    // into the conversion. This happens before the page opens, so the page starts with the
    // proceeds.
    AlchemyController::Instance()->ConvertItems({{Mushroom, 4000}, {FishOil, 90}});
    Open(rig, MenuPage::ALCHEMY);
}

void Train(BaseCompanion& companion, int level) {
    // The stones, like the price items below, must be in hand before LevelUp, which charges for
    // the level.
    CurrencyController::Instance()->RefundSoulStones(companion.SoulStonesPerLevel() * 50);
    // The level is set to one less than wanted, so that the last step goes through the real
    // LevelUp. For 43, the companion is put at 42 and then raised once.
    companion.DEBUG_SetLevel(level - 1);
    Give({{companion.LevelUpPriceItem(), 10}});
    companion.LevelUp();
}

void OpenEnergy(Rig& rig) {
    SwitchOn(Feature::ENERGY_GENERATOR);
    EnergyController& energy = *EnergyController::Instance();
    // The tiers run from the highest down, and each one is unlocked and caught up before the next
    // lower one is touched.
    for (const int tier : {3, 2, 1}) {
        energy.Generator(tier).Unlock();
        energy.Generator(tier).CatchUp(7200);
        energy.Generator(tier).UpdateTime(6);
    }
    // The coins are set, not added, and only after the generators have run. The page therefore
    // starts from 125,000 whatever happened before.
    CurrencyController::Instance()->SetCoins(125000);
    Give({{CopperIngot, 14}, {IronIngot, 6}});
    Open(rig, MenuPage::ENERGY);
}

const Shot CRAFTING_EMPTY{"crafting_empty", [](Rig& rig) { Open(rig, MenuPage::CRAFTING); }};

const Shot CRAFTING{"crafting_jobs", [](Rig& rig) {
                        GiveIngredients();
                        Give({{CopperOre, 412},
                              {IronOre, 95},
                              {GoldOre, 31},
                              {CopperIngot, 120},
                              {IronIngot, 46},
                              {GoldIngot, 8},
                              {ScrapMetal, 23}});
                        Open(rig, MenuPage::CRAFTING);
                        // The four taps start the jobs, so the materials above must already be
                        // there and the page must be open.
                        TapAll(rig, {"Recycle", "Smelt", "Forge", "Brew"});
                        for (CraftingProcess& job : CraftingController::Instance()->Processes()) {
                            // Advancing the jobs directly moves their progress on without running
                            // the rest of the game for as long.
                            job.Advance(6);
                        }
                        // These items arrive while the page is open and jobs are under way, so the
                        // picture shows how it takes in new stock.
                        Inventory::Instance()->AddItem(CopperOre, 130, true, false, false);
                        Inventory::Instance()->AddItem(ScrapMetal, 140, true, false, false);
                        rig.Advance(1.5f);
                    }};

const Shot TOOLS{"tools", [](Rig& rig) {
                     Give({{Pickaxe, 1}, {Hammer, 1}});
                     // The tools are given before their experience, and the two amounts differ
                     // widely so that their levels do not look alike.
                     PickaxeController::Instance()->IncXP(12000);
                     HammerController::Instance()->IncXP(900);
                     Open(rig, MenuPage::INVENTORY);
                     TapAll(rig, {"ToolsButton"});
                 }};

const Shot TOOL_IN_INVENTORY{"tools_in_inventory", [](Rig& rig) {
                                 GiveIngredients();
                                 Give({{Pickaxe, 1}, {Hammer, 1}, {Cauldron, 1}});
                                 Open(rig, MenuPage::INVENTORY);
                                 TapAll(rig, {"Hammer"});
                             }};

const Shot MINING{"tools_mining", [](Rig& rig) {
                      // The event is raised by hand, with no ore laid and no run towards it.
                      // Whatever listens for the change of state reacts as if collecting had
                      // begun, and the experience then arrives in view.
                      ResourceNodeController::Instance()->onChangeState.Raise(CollectingState::INIT);
                      rig.Advance(0.4f);
                      PickaxeController::Instance()->IncXP(42);
                      rig.Advance(0.2f);
                  }};

const Shot BUFFS{"buffs", [](Rig& rig) {
                     GiveIngredients();
                     Give({{GoldOre, 9}});
                     Open(rig, MenuPage::INVENTORY);
                     // The path picks the Activate button of one buff, as the bare name would not
                     // say which buff is meant.
                     TapAll(rig, {"BuffsButton", "DOUBLE_SOULS/Activate"});
                 }};

const Shot ALCHEMY_TABLE{"alchemy_table", [](Rig& rig) {
                             OpenAlchemy(rig);
                             // The taps take 10 of the 12 claws, 10 mushrooms and all 3 pieces of
                             // meat, so the offers show both partly used and used-up stock.
                             TapAll(rig, {"Offers/Claws/+10", "Offers/Mushroom/+10", "Offers/Meat/All"});
                         }};

const Shot ALCHEMY_SHOP{"alchemy_shop", [](Rig& rig) {
                            OpenAlchemy(rig);
                            // The shop tab must be tapped first, because the table that opens by
                            // default has offers under the same paths.
                            TapAll(rig, {"ShopTab", "Offers/Meat/+10", "Offers/Bone/+1"});
                        }};

const Shot ALCHEMY_UPGRADES{"alchemy_upgrades", [](Rig& rig) {
                                OpenAlchemy(rig);
                                for (const int upgrade : {3, 0, 1}) {
                                    // The purchase is the loop condition and the body is empty: an
                                    // upgrade is bought until it is refused, and then the next one
                                    // gets what is left. The order 3, 0, 1 therefore decides which
                                    // upgrade rises furthest.
                                    while (AlchemyController::Instance()->TryPurchaseUpgrade(
                                        *AlchemyController::Instance()->Upgrades()[upgrade])) {
                                    }
                                }
                                TapAll(rig, {"UpgradesTab"});
                            }};

const Shot FIRST_COMPANION{"companions_first", [](Rig& rig) {
                               SwitchOn(Feature::COMPANION_HUNTER);
                               Open(rig, MenuPage::COMPANIONS);
                           }};

const Shot COMPANIONS{"companions_both", [](Rig& rig) {
                          SwitchOn(Feature::COMPANION_HUNTER);
                          SwitchOn(Feature::COMPANION_MINER);
                          Train(*HunterCompanion::Instance(), 43);
                          Train(*MinerCompanion::Instance(), 21);
                          HunterCompanion::Instance()->DEBUG_GenerateItems();
                          // The price item is asked for after training, since the picture needs
                          // the one that fits the miner's present level.
                          Give({{MinerCompanion::Instance()->LevelUpPriceItem(), 48}});
                          Open(rig, MenuPage::COMPANIONS);
                      }};

const Shot ENERGY{"energy", OpenEnergy};

const Shot ENERGY_INFO{"energy_info", [](Rig& rig) {
                           OpenEnergy(rig);
                           TapAll(rig, {"EnergyInfo"});
                       }};

}  // namespace
}  // namespace soulstride
