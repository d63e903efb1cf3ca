/*
 * Sets up pictures of the hero page at several stages, the statistics and the top bar. Progress
 * fills in upgrades and currencies in one go and Open brings up a menu page, so most shots are
 * those two calls with different amounts and a few taps. Progress has to come before Open for the
 * page to appear with its values in place.
 */
#include "economy/coins/CoinsFloatingText.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "economy/properties/AutoBuyUI.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "items/inventory/Inventory.h"
#include "run/movement/MovementController.h"
#include "run/worlds/LevelProgressController.h"
#include "support/Shots.h"
#include "support/Unlocks.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {
namespace {

// Imitates a run that has come some way: features unlocked, upgrades bought, and gold, souls and
// soul stones in hand.
void Progress(int levels, LargeNumber coins, LargeNumber souls) {
    for (const Feature feature : {Feature::CRIT_CHANCE, Feature::BLOCKING, Feature::SOULS}) {
        SwitchOn(feature);
    }
    for (AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        property->SetCount(levels);
        // Each property gets four fifths of the one before, rounded down, so the levels look
        // unevenly bought: 28 gives 28, 22, 17, 13, 10 and so on. A long enough list ends in
        // zeros.
        levels = levels * 4 / 5;
    }
    CurrencyController& wallet = *CurrencyController::Instance();
    wallet.AddGold(coins);
    wallet.AddSouls(souls);
    wallet.ConvertSoulsToSoulStones();
    // The conversion above uses souls, so a further 60 percent is added afterwards to show souls
    // beside the stones; 78 brings 46.8 more.
    wallet.AddSouls(souls * 0.6);
}

void Open(Rig& rig, MenuPage page) {
    TabMenu::Instance()->Show(page);
    rig.Advance(0.5f);
}

const Shot HERO_FRESH{"hero_page_fresh", [](Rig& rig) {
                          // Progress is left out here, so the page shows a hero at the very start
                          // with 22 gold.
                          CurrencyController::Instance()->AddGold(22);
                          Open(rig, MenuPage::HERO);
                      }};

const Shot HERO{"hero_page", [](Rig& rig) {
                    Progress(28, 12'345, 78);
                    Open(rig, MenuPage::HERO);
                    rig.Tap("BulkButton");
                    rig.Tap("Health/AutoBuy");
                    rig.Advance(0.3f);
                }};

const Shot HERO_LATE{"hero_page_late", [](Rig& rig) {
                         Progress(640, 8.8888e44, 4e13);
                         Open(rig, MenuPage::HERO);
                         // Two taps move the bulk choice one step further than in the shot above.
                         rig.Tap("BulkButton");
                         rig.Tap("BulkButton");
                         rig.Reach("Encounters");
                         rig.Advance(0.5f);
                     }};

const Shot STATISTICS{"statistics", [](Rig& rig) {
                          Progress(60, 4.56e9, 52'000);
                          Statistics::Instance()->IncCoinsCollectedOffline(2'000'000'000);
                          Statistics::Instance()->IncCoinsCollectedInWorld(5120);
                          Statistics::Instance()->IncTraveledDistance(184'220);
                          Open(rig, MenuPage::STATISTICS);
                      }};

const Shot TOP_BAR{"top_bar", [](Rig& rig) {
                       // A standing hero covers no more road during the waits below.
                       MovementController::Instance()->StopMoving();
                       for (const Feature feature :
                            {Feature::COMPANION_HUNTER, Feature::ENERGY_GENERATOR, Feature::COIN_VALUE_MULTIPLIER}) {
                           SwitchOn(feature);
                       }
                       for (auto* effect : GraphManager::Instance()->GetEffects<NodeEffect_UnlockPlayerClass>()) {
                           // Activating the effects directly unlocks the classes without buying
                           // the nodes that carry them.
                           effect->OnActivation();
                       }
                       Inventory::Instance()->AddItem(ItemName::Hammer, 1, false, false, false);
                       Inventory::Instance()->AddItem(ItemName::Cauldron, 1, false, false, false);
                       Progress(200, 1.23456e17, 4e10);
                       // A level takes 100, so 60 leaves the bar partly filled.
                       LevelProgressController::Instance()->IncLevelProgress(60);
                       rig.Advance(1);
                       // Raising the events by hand shows their reaction in the top bar without a
                       // call that adds to the wallet.
                       CurrencyController::Instance()->onCoinsCollected.Raise({1250});
                       CurrencyController::Instance()->onSoulsCollected.Raise({42});
                       CoinsFloatingText::Instance()->ShowNormal("+10", "(1.25 K)");
                       AutoBuyUI::Instance()->ShowIcon(BulkPropertyType::DAMAGE);
                       AutoBuyUI::Instance()->ShowIcon(BulkPropertyType::CPS);
                       // Short, because the floating text and the icons shown just before are
                       // passing effects.
                       rig.Advance(0.3f);
                   }};

}  // namespace
}  // namespace soulstride
