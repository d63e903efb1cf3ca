/*
 * Plays hardmode in the forest through a simulated game and checks what winning, dying and refusal
 * leave behind. A run has to be prepared with InitHardmode before StartHardmode has any effect,
 * and from preparation to end it blocks saving, travel and ascension. A win raises the next level
 * and sets the record that the soul bonus follows, while a death lowers the next level. The
 * fixture shortens a run to three kills and counts finished saves, which is how the tests tell
 * whether saving is allowed.
 */
#include <gtest/gtest.h>

#include "core/save/SaveSystem.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Controls.h"
#include "items/drops/DropsSO.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/hardmode/HardmodeTuning.h"
#include "run/worlds/ReanimateMenu.h"
#include "run/worlds/WorldController.h"
#include "run/worlds/WorldManager.h"
#include "support/Arena.h"
#include "ui/hud/HudController.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

constexpr WorldName FOREST = WorldName::FOREST;

class Hardmode : public testing::Test {
protected:
    // The members are built before this body runs, so the rig's game already exists when its
    // singletons are tuned here.
    Hardmode() {
        HardmodeTuning::Load().killsNeeded = 3;
        Arena::TuneCobra(1, 1, 1).drops->EquipmentDrops().dropChance = -1;
        DebugGlobals::Instance()->preventCombat = true;
        SaveSystem::Instance()->onSavedLocal.Subscribe(&listener, [this] { ++saves; });
    }

    static HardmodeController& Mode() { return *HardmodeController::Instance(); }
    static int WorldLevel() { return WorldController::Instance()->GetWorldLevel(FOREST).ToInt(); }

    static void Start() {
        Mode().InitHardmode(FOREST);
        Mode().StartHardmode();
    }

    // The three kills match the killsNeeded set in the constructor, and the two seconds let the
    // ending play out before the next run or check.
    void Win() {
        Start();
        Arena::KillInstantly(rig, 3);
        rig.Advance(2);
    }

    // A refused save raises no onSavedLocal, so an unchanged counter means that saving is blocked.
    bool CanSave() {
        const int before = saves;
        SaveSystem::Instance()->Save();
        return saves > before;
    }

    // A name that finds no button fails the test and yields false instead of dereferencing null.
    bool IsPressable(const std::string& name) {
        const auto* button = dynamic_cast<const Button*>(rig.FindWidget(name));
        EXPECT_TRUE(button) << name;
        return button && button->IsInteractable();
    }

    Rig rig;
    Tracked listener;
    int saves = 0;
};

TEST_F(Hardmode, IsStartedFromTheWorldMenuAndWonForASoulBonus) {
    // 999 and two kills would make 1001, but the count stops at 1000.
    Mode().CountTowardStart(999);
    Arena::KillInstantly(rig, 2);
    EXPECT_EQ(Mode().GetKillsToStart(FOREST).first, 1000);
    rig.Tap("MenuButton");
    rig.Tap("WorldsTab");
    rig.Tap("StartHardmode");
    EXPECT_TRUE(rig.FindWidget("GetReady"));
    EXPECT_FALSE(CanSave());

    // Hardmode begins only after some play, so the hero jumps until it does. The limit of 60 keeps
    // a start that never comes from hanging the test.
    for (int jump = 0; jump < 60 && !Mode().IsHardmode(); ++jump) {
        Player::Instance()->SetHealth(1);
        rig.HoldAt(rig.OpenSpot(), 0.4f);
        rig.Advance(0.5f);
    }
    ASSERT_TRUE(Mode().IsHardmode());
    EXPECT_EQ(WorldLevel(), 25);
    Arena::KillInstantly(rig, 2);
    EXPECT_EQ(rig.TextOf("HardmodeProgress"), "2/3");
    Arena::KillInstantly(rig);
    EXPECT_FALSE(Mode().IsUnderWay());
    rig.Advance(2);
    EXPECT_TRUE(rig.FindWidget("CoinsTotal"));
    rig.Tap("MenuButton");
    rig.Tap("WorldsTab");
    EXPECT_EQ(rig.TextOf("HardmodeSoulBonus"), "Soul bonus: +50%");
    EXPECT_EQ(rig.TextOf("HardmodeTitle"), "Hardmode: [Lv.50]");
    // The tab is left and opened again before its title is read in the new language.
    Texts().SelectLocale("de");
    rig.Tap("EquipmentTab");
    rig.Tap("WorldsTab");
    EXPECT_EQ(rig.TextOf("HardmodeTitle"), "Schwerer Modus: [Stufe 50]");

    rig.Restart();
    EXPECT_EQ(WorldLevel(), 1);
    EXPECT_EQ(Mode().GetNextHardmodeLevel(FOREST), 50);
    // The 1000 kills were used up by the start; the three made during the run count toward the
    // next one.
    EXPECT_EQ(Mode().GetKillsToStart(FOREST).first, 3);
    EXPECT_FLOAT_EQ(Mode().TotalSoulBonusFactor(), 1.5f);
}

TEST_F(Hardmode, DeathLowersTheNextLevelAndALowerSuccessTheRecord) {
    Win();
    Win();
    // Wins at 25 and 50 put the next level at 75, and six deaths at 5 levels each bring it down to
    // 45.
    for (int death = 0; death < 6; ++death) {
        Start();
        Player::Instance()->onDeath.Raise();
    }
    EXPECT_EQ(Mode().GetNextHardmodeLevel(FOREST), 45);
    EXPECT_EQ(Mode().GetHighestHardmodeLevel(FOREST), 50);
    EXPECT_EQ(WorldLevel(), 1);
    EXPECT_TRUE(CanSave());
    Win();
    // The latest win sets the record even when it is lower. The bonus is 2% a level, so 45 gives
    // 1.9, as 25 gave 1.5 above.
    EXPECT_EQ(Mode().GetHighestHardmodeLevel(FOREST), 45);
    EXPECT_FLOAT_EQ(Mode().TotalSoulBonusFactor(), 1.9f);
}

TEST_F(Hardmode, TheUsualTopBarIsBackAfterReanimation) {
    Start();
    Player::Instance()->TakeDamage(LargeNumber(1e30), false);
    ASSERT_TRUE(
        rig.AdvanceUntil([] { return WorldController::Instance()->GetCurrentWorld() == WorldName::DEATH_REALM; }));
    rig.Advance(3);
    ReanimateMenu::Instance()->OnReanimateButtonClick(0);
    rig.Advance(3);
    // A death on the first level leaves it at 25, so the next level does not fall below that.
    EXPECT_EQ(Mode().GetNextHardmodeLevel(FOREST), 25);
    EXPECT_FALSE(HudController::Instance()->IsTopBarHidden());
    EXPECT_TRUE(rig.FindWidget("CoinsTotal"));
    EXPECT_FALSE(rig.FindWidget("HardmodeProgress"));
}

TEST_F(Hardmode, IsNotPreparedWhileTheRoadIsAboutToBeReplaced) {
    // The world change is still pending when hardmode is prepared, and so is the one that follows
    // the killing blow further down.
    WorldController::Instance()->ChangeWorld(FOREST, true);
    Mode().InitHardmode(FOREST);
    EXPECT_FALSE(Mode().IsUnderWay());
    rig.Advance(2);

    Player::Instance()->TakeDamage(LargeNumber(1e30), false);
    Mode().InitHardmode(FOREST);
    EXPECT_FALSE(Mode().IsUnderWay());
    EXPECT_TRUE(CanSave());
}

TEST_F(Hardmode, ForbidsTravelAndAscensionFromItsPreparationToItsEnd) {
    const auto expectWaysOut = [this](bool open) {
        TabMenu::Instance()->Show(MenuPage::WORLDS);
        rig.Advance(0.5f);
        EXPECT_EQ(IsPressable("CoastSlot/SelectWorld"), open);
        TabMenu::Instance()->Show(MenuPage::ASCENSION);
        rig.Advance(0.5f);
        EXPECT_EQ(IsPressable("AscendButton"), open);
        EXPECT_EQ(IsPressable("OpenReducer"), open);
        TabMenu::Instance()->Hide();
    };
    // Unlocked by hand, since a locked coast would be unpressable with or without hardmode.
    WorldManager::Instance()->GetWorld(WorldName::COAST)->isLocked = false;
    Mode().InitHardmode(FOREST);
    expectWaysOut(false);
    Mode().StartHardmode();
    expectWaysOut(false);
    Arena::KillInstantly(rig, 3);
    rig.Advance(2);
    expectWaysOut(true);
}

TEST_F(Hardmode, RefusesAWorldWithoutACourseAndAStartWithoutPreparation) {
    Mode().InitHardmode(WorldName::CAVERN);
    Mode().StartHardmode();
    EXPECT_TRUE(rig.Logged("Hardmode in [CAVERN] not supported!"));
    EXPECT_FALSE(Mode().IsUnderWay());
    EXPECT_TRUE(CanSave());
}

}  // namespace

}  // namespace soulstride
