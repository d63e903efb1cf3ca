/*
 * Checks what ascension resets, what it keeps and when it is refused, along with the reducer that
 * lowers the highest level. Ascending trades the run's level, coins and bought properties for soul
 * stones but leaves the lifetime record alone. The tests prepare a run through the controllers,
 * act through the menu's buttons and restart to see that the result was saved.
 */
#include <gtest/gtest.h>

#include "combat/health/HealthSystem.h"
#include "core/settings/PlayerPreferences.h"
#include "economy/properties/AbstractBulkProperty.h"
#include "engine/widgets/Controls.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/hero/Player.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/ReanimateMenu.h"
#include "run/worlds/WorldController.h"
#include "support/TreePlay.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {
namespace {

LargeNumber Level() {
    return WorldController::Instance()->GetCurrentWorldLevel();
}

// Unlike Level, this record outlasts ascension; the reducer can lower it.
LargeNumber HighestLevel() {
    return Statistics::Instance()->GetLifetimeHighestWorldLevel(WorldName::FOREST);
}

TEST(Ascension, AsksFirstThenResetsTheRunAndPaysSoulStones) {
    Rig rig;
    PlayerPreferences::Instance()->Set_ShowAscendDialog(true);
    GatherSoulsFor(12);
    CurrencyController::Instance()->AddGold(1e9);
    WorldController::Instance()->IncCurrentWorldLevel(9);
    LevelProgressController::Instance()->IncLevelProgress(5);
    // Counts of 20 make the reset visible in two ways: they must return to 0, and the maximum
    // health they raise must drop.
    for (AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        property->SetCount(20);
    }
    OpenAscension(rig);
    HealthSystem& health = *Player::Instance()->GetHealthSystem();
    // Health is left at half so that the test can tell a kept ratio from a refill: the maximum
    // falls, but the share stays.
    health.SetRatio(0.5f);
    const LargeNumber maxHealth = health.MaxHP();
    EXPECT_EQ(rig.TextOf("AscensionReward"), "+12");

    // Cancelling comes first and must leave the level at 1 + 9 = 10.
    rig.Tap("AscendButton");
    rig.Tap("CancelAscension");
    EXPECT_EQ(Level(), 10);
    rig.Tap("AscendButton");
    rig.Tap("ConfirmAscension");
    EXPECT_FALSE(TabMenu::Instance()->IsActive());
    EXPECT_LT(health.MaxHP(), maxHealth);
    EXPECT_NEAR(health.GetRatio(), 0.5f, 0.01f);

    rig.Restart();
    EXPECT_EQ(CurrencyController::Instance()->SoulStones(), 12);
    // A bound instead of an exact amount leaves room for coins earned since, while still showing
    // that the billion is gone.
    EXPECT_LT(CurrencyController::Instance()->Coins(), 1000);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(HighestLevel(), 10);
    EXPECT_EQ(LevelProgressController::Instance()->LevelProgress(), 0);
    for (const AbstractBulkProperty* property : AbstractBulkProperty::All()) {
        EXPECT_EQ(property->GetCurrentCount(), 0);
    }
}

TEST(Ascension, IsRefusedDuringHardMode) {
    Rig rig;
    // The kills must be counted before hardmode can be prepared, and it must be prepared before it
    // can start.
    HardmodeController::Instance()->CountTowardStart(HardmodeController::KILLS_NEEDED_TO_START);
    HardmodeController::Instance()->InitHardmode(WorldName::FOREST);
    HardmodeController::Instance()->StartHardmode();
    TabMenu::Instance()->Show(MenuPage::ASCENSION);
    for (const char* name : {"AscendButton", "OpenReducer"}) {
        EXPECT_FALSE(static_cast<Button*>(rig.FindWidget(name))->IsInteractable()) << name;
    }
}

TEST(Ascension, IsRefusedFromTheKillingBlowUntilReanimation) {
    Rig rig;
    const auto mayAscend = [&rig] {
        TabMenu::Instance()->Show(MenuPage::ASCENSION);
        const bool pressable = static_cast<Button*>(rig.FindWidget("AscendButton"))->IsInteractable();
        // The menu is closed again so that the game can go on between two checks.
        TabMenu::Instance()->Hide();
        return pressable;
    };
    Player::Instance()->TakeDamage(2.0f);
    EXPECT_FALSE(mayAscend());
    ASSERT_TRUE(rig.AdvanceUntil([] { return !Player::Instance()->IsDead(); }));
    // The hero is no longer dead here but has not been reanimated either, so ascension stays
    // closed.
    EXPECT_FALSE(mayAscend());
    ReanimateMenu::Instance()->OnReanimateButtonClick(0);
    EXPECT_TRUE(mayAscend());
}

TEST(Ascension, TheReducerLowersTheRecordAndOnlyALevelAboveIt) {
    Rig rig;
    WorldController::Instance()->IncCurrentWorldLevel(39);
    // The 15 is the level to fall to, not the number of levels taken. The record stays at 1 + 39 =
    // 40.
    WorldController::Instance()->ReduceWorldLevel(WorldName::FOREST, 15);
    OpenAscension(rig);
    rig.Tap("OpenReducer");
    struct Case {
        float slider;
        int highest, level;
    };
    // The slider picks a share of the current record, and the cases build on one another: half of
    // 40 is 20, and 0.26 of 20 gives 5. The level of 15 moves only once the record falls below it,
    // and a slider at 0 still leaves level 1.
    for (const Case step : {Case{1, 40, 15}, Case{0.5f, 20, 15}, Case{0.26f, 5, 5}, Case{0, 1, 1}}) {
        static_cast<Slider*>(rig.FindWidget("ReducerSlider"))->SetValue(step.slider);
        rig.Tap("AcceptReducer");
        EXPECT_EQ(HighestLevel(), step.highest);
        EXPECT_EQ(Level(), step.level);
    }
    rig.Restart();
    EXPECT_EQ(HighestLevel(), 1);
}

}  // namespace
}  // namespace soulstride
