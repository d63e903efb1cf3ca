/*
 * Checks that the top bar shows what the game's controllers hold. The tests change the wallet, the
 * world, the inventory or the unlocked features directly, give the rig time to catch up where the
 * bar needs it, and then read texts, look for widgets or tap buttons.
 */
#include <gtest/gtest.h>

#include "economy/wallet/CurrencyController.h"
#include "engine/widgets/Text.h"
#include "items/inventory/Inventory.h"
#include "run/movement/MovementController.h"
#include "run/worlds/WorldController.h"
#include "support/Rig.h"
#include "support/Unlocks.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {
namespace {

TEST(TopBar, FollowsTheWalletAndTheWorld) {
    Rig rig;
    CurrencyController::Instance()->SetCoins(1'234'567);
    // The level starts at 1, so 11 more make the 12 expected below.
    WorldController::Instance()->IncCurrentWorldLevel(11);
    EXPECT_EQ(rig.TextOf("CoinsTotal"), "1.23 M");
    EXPECT_EQ(rig.TextOf("WorldLevel"), "Lv. 12");

    WorldController::Instance()->ChangeWorld(WorldName::DEATH_REALM, false);
    rig.Advance(1);
    EXPECT_EQ(rig.FindWidget("WorldLevel"), nullptr);
    EXPECT_EQ(rig.FindWidget("LevelProgress"), nullptr);
}

TEST(TopBar, HasRoomForTheSoulStonesFigureOnOneLineAtItsOwnSize) {
    Rig rig;  // At 1280 × 720, the narrowest that the canvas gets.
    WorldController::Instance()->ChangeWorld(WorldName::CAVERN, false);
    CurrencyController::Instance()->RefundSoulStones(114'630);
    // These souls aren't in the wallet's stones yet; they make up the bracketed part of the
    // figure, 55,120 as +55.12 K.
    CurrencyController::Instance()->AddSouls(CurrencyController::SumSouls(55'120));
    rig.Advance(1);
    Text& figure = *rig.FindWidget("SoulStones/Label")->GetObject().Get<Text>();
    EXPECT_EQ(figure.GetText(), "114.63 K (+55.12 K)");
    EXPECT_EQ(figure.LineCount(), 1);
    // A fitted size below the style's would mean that the text was shrunk to get into its box.
    EXPECT_EQ(figure.FittedSize(), figure.Style().size);
}

TEST(TopBar, EachFeaturesButtonAppearsWithItAndOpensItsPage) {
    const struct {
        const char* button;
        MenuPage page;
        void (*unlock)();
    } CASES[] = {
        {"CraftingButton", MenuPage::CRAFTING,
         [] { Inventory::Instance()->AddItem(ItemName::Hammer, 1, false, false, false); }},
        {"AlchemyButton", MenuPage::ALCHEMY,
         [] { Inventory::Instance()->AddItem(ItemName::Cauldron, 1, false, false, false); }},
        {"CompanionsButton", MenuPage::COMPANIONS, [] { SwitchOn(Feature::COMPANION_HUNTER); }},
        {"EnergyButton", MenuPage::ENERGY, [] { SwitchOn(Feature::ENERGY_GENERATOR); }},
        {"SkillsButton", MenuPage::SKILLS,
         [] { GraphManager::Instance()->GetEffects<NodeEffect_UnlockPlayerClass>().at(0)->OnActivation(); }},
    };
    Rig rig;
    MovementController::Instance()->StopMoving();
    for (const auto& [button, page, unlock] : CASES) {
        SCOPED_TRACE(button);
        // All cases share one rig, so this also shows that no earlier unlock has brought this
        // button along.
        EXPECT_EQ(rig.FindWidget(button), nullptr);
        unlock();
        rig.Advance(1.1f);
        rig.Tap(button);
        EXPECT_TRUE(TabMenu::Instance()->IsActive());
        EXPECT_EQ(TabMenu::Instance()->CurrentPage(), page);
        // The next button is tapped on the bar itself, so the menu can't stay open over it.
        TabMenu::Instance()->Hide();
    }
}

}  // namespace
}  // namespace soulstride
