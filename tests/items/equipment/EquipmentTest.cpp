/*
 * Checks how equipment is rolled, offered, worn, inherited and repaired, mostly in a game that a
 * Rig starts anew for the test. Gear::Piece builds a piece with chosen stats and Gear::Wear puts
 * it on, in place of the piece worn in that slot. The tests then read the game's shared
 * controllers or the texts of its widgets. Chance is pinned through Dice, and time passes only as
 * the Rig advances it. Tests that restart the game look their objects up again afterwards instead
 * of using earlier references.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/ads/LocalAdService.h"
#include "core/save/SaveSystem.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/PlayerDamageProperty.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RandomSource.h"
#include "items/equipment/EquipmentUI.h"
#include "items/eternal/EternalArmorController.h"
#include "items/repair/RepairController.h"
#include "run/worlds/World.h"
#include "run/worlds/WorldController.h"
#include "support/Gear.h"
#include "support/Road.h"
#include "support/Unlocks.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

using enum EquipmentStats;
using enum EquipmentType;
using enum RarityStars;

// Seconds of a press that is long enough for the dialog's decline and reroll buttons.
constexpr float HOLD = 1.2f;

TEST(EquipmentFactory, ValuesFollowLevelAndRarity) {
    struct Case {
        RarityStars rarity;
        int level;
        EquipmentStats stat;
        float draw;
        double expected;
    };
    // A draw of 0 gives the top of a range and 1 the bottom: at level 1 and rarity ONE, CPS_FLAT
    // runs from 3 down to 2 and HEALTH_FLAT from 13 down to 6.
    constexpr Case CASES[] = {
        {ONE, 1, CPS_FLAT, 0, 3},         {ONE, 1, CPS_FLAT, 1, 2},           {ONE, 1, HEALTH_FLAT, 0, 13},
        {ONE, 1, HEALTH_FLAT, 1, 6},      {ONE, 1, SOULS_FLAT, 0.3f, 1.05},   {THREE, 10, DAMAGE_FLAT, 0.5f, 44},
        {TWO, 10, SOULS_FLAT, 0, 120.75}, {THREE, 1, CRIT_CHANCE_FLAT, 0, 2}, {FIVE, 1, CRIT_CHANCE_FLAT, 0, 3},
        {NINE, 1, CPS_PERCENT, 1, 0.61},  {ONE, 1, DAMAGE_PERCENT, 0, 0.05},  {TWO, 1, SOULS_PERCENTAGE, 0.5f, 0.07},
    };
    Rig rig;
    // The expected values hold for a world bonus of 1, so another factor stops the test here
    // instead of failing case after case.
    ASSERT_EQ(WorldController::Instance()->GetCurrentWorldBonusFactor(), 1);
    for (const auto& [rarity, level, stat, draw, expected] : CASES) {
        Dice().Fix(draw);
        EXPECT_NEAR(EquipmentFactory::Instance()->DEBUG_GetValue(rarity, level, stat).ToDouble(), expected, 1e-4)
            << EnumName(stat) << " at level " << level;
    }
    // The die still stands at the last case's 0.5, not at the 0 that gave 3 for this rarity in the
    // table. With the feature on, the result is 6.
    SwitchOn(Feature::MORE_CRIT_ON_EQUIPMENT);
    EXPECT_EQ(EquipmentFactory::Instance()->DEBUG_GetValue(FIVE, 1, CRIT_CHANCE_FLAT), 6);
}

TEST(EquipmentFactory, PiecesCoverTheSixSlotsAndAlwaysPaySouls) {
    Rig rig;
    for (const auto& [rarity, mostFlatStats] : {std::pair{THREE, 2}, {FOUR, 3}, {NINE, 4}}) {
        std::set<EquipmentType> types;
        // The type that std::ranges::count returns here, since std::max takes two values of one
        // type.
        std::ptrdiff_t most = 0;
        // 200 pieces make a gap by chance next to impossible: if the six slots are drawn evenly,
        // one of them is missing in fewer than one run in a hundred trillion.
        for (int i = 0; i < 200; ++i) {
            // Called with -1, the factory settles on level 1.5 in this fresh game, as the last
            // assertion of the loop expects.
            const auto piece = EquipmentFactory::Instance()->Create(WorldName::FOREST, rarity, -1);
            types.insert(piece->equipmentType);
            most = std::max(most, std::ranges::count(piece->GetNamesAndValues(), true, &Equipment::StatLine::isFlat));
            ASSERT_GT(piece->GetModifier(SOULS_FLAT), 0);
            ASSERT_EQ(piece->level, 1.5);
        }
        // Comparing whole sets also proves that no other type, such as ETERNAL_ARMOR, comes out of
        // the factory.
        EXPECT_EQ(types, (std::set{SWORD, ARMOR, HELMET, SHIELD, GLOVES, BOOTS}));
        // Equality checks both sides: no piece has more flat stats than its rarity allows, and at
        // least one piece reaches that number.
        EXPECT_EQ(most, mostFlatStats);
    }
}

TEST(Equipment, HasItsSaveFormAndItsTextForm) {
    const auto piece = Gear::Piece(BOOTS, TWO, {{SOULS_FLAT, 3}, {HEALTH_PERCENT, 0.5}});
    EXPECT_EQ(piece->ToString(), "BOOTS [SOULS_FLAT: 3] [HEALTH_PERCENT: 50%]");
    Player::EquipmentSaveData data;
    // FromJson returns true on failure, so false means the record was accepted. Numbers are stored
    // as mantissa and exponent: 5 with exponent -1 is 0.5, the 50% of the text form.
    ASSERT_FALSE(FromJson(R"({"rarity":1,"equipmentType":5,"stats":[
        {"index":10,"properties":{"type":1,"value":{"Mantissa":3,"Exponent":0}}},
        {"index":5,"properties":{"type":0,"value":{"Mantissa":5,"Exponent":-1}}}],
        "durability":{"current":100,"max":100},"level":{"Mantissa":1,"Exponent":0},"affinity":0})",
                          data, true));
    // Both pieces take the same way through From and ToJson, so the comparison covers what is
    // saved and not the layout of the text above.
    EXPECT_EQ(ToJson(Player::EquipmentSaveData::From(*data.ToEquipment())),
              ToJson(Player::EquipmentSaveData::From(*piece)));
    // Values out of range are refused: a rarity of 9, and below it a durability whose maximum is
    // 0.
    EXPECT_TRUE(FromJson(R"({"rarity":9})", data));
    EXPECT_TRUE(FromJson(R"({"rarity":1,"durability":{"current":1,"max":0}})", data));
}

TEST(EquipmentDialog, TakesOnlyHeldChoicesAndLosesNoWaitingPiece) {
    Rig rig;
    EquipmentUI& dialog = *EquipmentUI::Instance();
    dialog.UpdateUI(Gear::Piece(SWORD, ONE, {{HEALTH_PERCENT, 0.07}}));
    // The sword is still on offer, so the helmet has to wait its turn and must not replace it.
    dialog.UpdateUI(Gear::Piece(HELMET, THREE));
    rig.Advance(0.5f);
    EXPECT_EQ(rig.TextOf("OfferedCard/HEALTH_PERCENT/Value"), "+7%");
    EXPECT_EQ(rig.TextOf("DeclineEquipment"), "DISCARD");
    // A short tap, as a player makes during the run, must not accept the piece.
    rig.Tap("AcceptEquipment");
    EXPECT_TRUE(Player::Instance()->equipments.empty());

    SwitchOn(Feature::SCRAP_METAL);
    // Held far longer than needed: the press takes the sword but must not run on into the helmet
    // that is offered next, so one piece is worn.
    rig.Hold("AcceptEquipment", 3);
    EXPECT_EQ(Player::Instance()->equipments.size(), 1u);
    // The game stays stopped between the two offers and runs again only after the helmet is
    // declined below.
    EXPECT_EQ(Time().scale, 0);
    // With scrap unlocked, the button shows what declining pays instead of DISCARD: 3 for a piece
    // of rarity THREE.
    EXPECT_EQ(rig.TextOf("DeclineEquipment"), "3x");
    rig.Hold("DeclineEquipment", HOLD);
    EXPECT_EQ(Gear::Held(ItemName::ScrapMetal), 3);
    EXPECT_EQ(Time().scale, 1);
}

TEST(EquipmentDialog, RerollsEachPieceOnceAfterAHeldPress) {
    Rig rig;
    EquipmentUI& dialog = *EquipmentUI::Instance();
    const auto rerollButton = [&] { return static_cast<Button*>(rig.FindWidget("RerollEquipment")); };
    dialog.UpdateUI(Gear::Piece(GLOVES, FIVE));
    // The button can't be pressed at once after the offer, so the test waits for it before trying
    // the tap.
    ASSERT_TRUE(rig.AdvanceUntil([&] { return rerollButton()->IsInteractable(); }));
    rig.Tap("RerollEquipment");
    EXPECT_FALSE(rig.FindWidget("AdCard")) << "a tap meant for the run started an advertisement";
    rig.Hold("RerollEquipment", HOLD);
    EXPECT_TRUE(rig.FindWidget("AdCard"));
    // The reroll comes after the advertisement has run its full length. The extra second leaves
    // time for that.
    rig.Advance(LocalAdService::DURATION + 1);
    // The slot is kept and the stats are new: the offered piece was built without SOULS_FLAT,
    // which the factory puts on the pieces it makes.
    EXPECT_TRUE(dialog.Offered()->equipmentType == GLOVES && dialog.Offered()->FindStat(SOULS_FLAT));
    EXPECT_FALSE(rerollButton()->IsInteractable());
    dialog.OnDeclineButtonClicked();
    // The limit belongs to the piece and not to the dialog: the next offer can be rerolled again.
    dialog.UpdateUI(Gear::Piece(GLOVES, FIVE));
    rig.Step(2);
    EXPECT_TRUE(rerollButton()->IsInteractable());
}

TEST(EquipmentTab, BothViewsSumTheWornPieces) {
    Rig rig;
    Gear::Wear(Gear::Piece(SWORD, TWO, {{DAMAGE_FLAT, 5}, {HEALTH_PERCENT, 0.07}}));
    Gear::Wear(Gear::Piece(BOOTS, NINE, {{DAMAGE_FLAT, 20}}));
    TabMenu::Instance()->Show(MenuPage::EQUIPMENT);
    rig.Advance(0.5f);
    // No hammer is held and no piece is damaged here, unlike in the repair test, which taps this
    // button.
    EXPECT_EQ(rig.FindWidget("RepairButton"), nullptr);
    // The boots were put on last yet stand to the left, so the cards don't follow the order of
    // wearing.
    EXPECT_LT(rig.FindWidget("EquipmentCards/BOOTS")->Bounds().Center().x,
              rig.FindWidget("EquipmentCards/SWORD")->Bounds().Center().x);
    EXPECT_EQ(rig.TextOf("TotalStats/DAMAGE_FLAT/Flat"), "+25");
    rig.Tap("ListViewButton");
    // A single piece's value has no sign in the list, while the total below it has one.
    EXPECT_EQ(rig.TextOf("EquipmentList/SWORD/HEALTH_PERCENT"), "7%");
    EXPECT_EQ(rig.TextOf("EquipmentList/Total/DAMAGE_FLAT"), "+25");
}

TEST(EternalArmor, InheritsByAffinityScalesWithPotentialAndSurvivesARestart) {
    Rig rig;
    // Asks for the instance at each use, so no pointer from before the restart is kept.
    const auto armor = [] { return EternalArmorController::Instance(); };
    // Replaced while the feature is off, so nothing of its 999 damage may turn up later, in spite
    // of its full affinity.
    Gear::Wear(Gear::Piece(SWORD, ONE, {{DAMAGE_FLAT, 999}})).SetAffinity(100);
    Gear::Wear(Gear::Piece(SWORD, ONE, {{DAMAGE_FLAT, 1600}, {CPS_FLAT, 80}})).SetAffinity(25);
    EXPECT_FALSE(armor()->HasEternalArmor());
    SwitchOn(Feature::ETERNAL_ARMOR);
    // Replacing the second sword passes on 25% of its stats: 1600 damage gives 400 and 80 coins
    // per second give 20.
    Gear::Wear(Gear::Piece(SWORD, ONE));
    EXPECT_EQ(armor()->Damage(), 400);
    EXPECT_EQ(armor()->Cps(), 20);

    // The record becomes level 200, then the world falls to level 50. The armor's potential is
    // level over record, 50 / 200, so its 400 damage counts as 100.
    WorldController::Instance()->IncCurrentWorldLevel(199);
    WorldController::Instance()->ReduceWorldLevel(WorldName::FOREST, 50);
    EXPECT_EQ(armor()->Damage(), 100);
    const LargeNumber damage = PlayerDamageProperty::Instance()->GetModifiedValue();
    EXPECT_GT(damage, 100);
    SaveSystem::Instance()->Save();
    rig.Restart();
    // Getting 100 again takes the inherited base, the level and the record: without the record,
    // level 50 would count in full and give 400.
    EXPECT_EQ(armor()->Damage(), 100);
    EXPECT_EQ(PlayerDamageProperty::Instance()->GetModifiedValue(), damage);

    // Level 400 against the record of 200 doubles the base of 400. The reset below goes back to
    // level 50 and so to 100.
    WorldController::Instance()->SetWorldLevel_Hardmode(400);
    EXPECT_EQ(armor()->Damage(), 800) << "hard mode lends a level above the record";
    WorldController::Instance()->ResetToLastLevel_Hardmode();
    EXPECT_EQ(armor()->Damage(), 100);
}

TEST(EternalArmor, AWorldFarAboveItsRecordLeavesCoinsANumberThroughASave) {
    using testing::IsEmpty;
    // A level as a save can hold it, and one at the end of the number range.
    for (const LargeNumber level : {LargeNumber(1.2, 100), LargeNumber(1, 4'000'000'000'000'000'000)}) {
        // Built inside the loop, so each level meets a new game and an armor that has inherited
        // nothing yet.
        Rig rig;
        SwitchOn(Feature::ETERNAL_ARMOR);
        Gear::Wear(Gear::Piece(SWORD, ONE, {{CPS_FLAT, 80}})).SetAffinity(25);
        // The armor gets 25% of 80, which is 20 coins per second. The huge level set below
        // multiplies that, hence the check for more than 20.
        Gear::Wear(Gear::Piece(SWORD, ONE));
        // The base's coin value stays 0, and no potential may turn that into not-a-number.
        WorldController::Instance()->ReduceWorldLevel(WorldName::FOREST, level);
        const EternalArmorController& armor = *EternalArmorController::Instance();
        EXPECT_EQ(armor.Coins(), 0) << level.ToString();
        EXPECT_TRUE(armor.Cps().IsFinite() && armor.Cps() > 20) << level.ToString();
        const LargeNumber coinValue = CoinController::Instance()->CoinValue();
        ASSERT_TRUE(coinValue.IsFinite() && coinValue > 0) << level.ToString();

        // Puts an amount of the same huge size into the wallet, so the save has to carry it too.
        CurrencyController::Instance()->AddGold(coinValue * 3);
        const LargeNumber coins = CurrencyController::Instance()->Coins();
        SaveSystem::Instance()->Save();
        rig.Restart();
        EXPECT_THAT(rig.Errors(), IsEmpty()) << level.ToString();
        // The armor's coins per second keep paying while the game loads again.
        const LargeNumber loaded = CurrencyController::Instance()->Coins();
        EXPECT_TRUE(loaded.IsFinite() && loaded >= coins) << level.ToString();
        EXPECT_EQ(WorldController::Instance()->GetCurrentWorldLevel(), level) << level.ToString();
    }
}

TEST(EternalArmor, MigrationResetsOnlyTheSouls) {
    // Works on save records alone, so no game is started. The souls of 3.2e9 come out as 100000,
    // while CPS_FLAT keeps its 7.
    const auto old = Gear::Piece(ETERNAL_ARMOR, NINE, {{CPS_FLAT, 7}, {SOULS_FLAT, 3.2e9}});
    const auto migrated = EternalArmorController::OnMigrate_2_3({Player::EquipmentSaveData::From(*old)});
    EXPECT_EQ(migrated.baseEternalArmor->ToEquipment()->ToString(), "ETERNAL_ARMOR [CPS_FLAT: 7] [SOULS_FLAT: 100000]");
}

TEST(EternalArmor, NeverInheritsANegativeValue) {
    Rig rig;
    SwitchOn(Feature::ETERNAL_ARMOR);
    // An affinity of -10 would pass on -8 of the 80 coins per second. The armor must stay at 0
    // instead.
    Gear::Wear(Gear::Piece(SWORD, ONE, {{CPS_FLAT, 80}})).IncAffinity(-10, 1);
    // This sword is still worn when the game is saved, so its own -80 reaches the save. Loading
    // then refuses the piece, logs why and leaves the slot empty.
    Gear::Wear(Gear::Piece(SWORD, ONE, {{CPS_FLAT, -80}}));
    EXPECT_EQ(EternalArmorController::Instance()->Cps(), 0);

    SaveSystem::Instance()->Save();
    rig.Restart();
    EXPECT_TRUE(rig.Logged("a stat is negative"));
    EXPECT_TRUE(Player::Instance()->equipments.empty());
}

TEST(Repair, TakesIngotsByDamageAndRarityAndRaisesAffinity) {
    using enum ItemName;
    Rig rig;
    RepairController::Tuning& tuning = RepairController::Tuning::Load();
    // Fixed numbers in place of the game's own, so that the costs and affinities below can be
    // worked out by hand.
    tuning.repairCostFactor = 1;
    tuning.equipmentRecipe->input = {{10, AssetRef<ItemSO>("Items/Materials/CopperIngot")},
                                     {5, AssetRef<ItemSO>("Items/Materials/IronIngot")},
                                     {2, AssetRef<ItemSO>("Items/Materials/GoldIngot")}};
    // The 60 points of damage below raise the affinity by 60 * 0.25 = 15. Repairing them adds 60 *
    // 0.5 = 30, and the sum of 45 is cut to the limit of 40.
    EternalArmorController::Settings() = {.limit = 40, .perDamage = 0.25f, .perRepair = 0.5f};
    Equipment& sword = Gear::Wear(Gear::Piece(SWORD, THREE));
    Equipment& boots = Gear::Wear(Gear::Piece(BOOTS, NINE));
    sword.DecreaseDurability(60);
    boots.DecreaseDurability(1);
    using Costs = std::vector<ItemQuantityData>;
    const RepairController& repair = *RepairController::Instance();
    // The sword lacks 60 of 100 points, so it needs 60% of 10 copper and of 5 iron. Gold isn't
    // asked for at rarity THREE.
    EXPECT_EQ(repair.GetRequiredMaterialCost(sword), (Costs{{CopperIngot, 6}, {IronIngot, 3}}));
    // One point of damage asks for 0.1, 0.05 and 0.02 ingots, each rounded up to a whole one.
    EXPECT_EQ(repair.GetRequiredMaterialCost(boots), (Costs{{CopperIngot, 1}, {IronIngot, 1}, {GoldIngot, 1}}));

    Gear::Give(Hammer);
    Gear::Give(CopperIngot, 7);
    // One iron ingot short of the three needed. The refused repair must keep the copper as well,
    // which the 7/6 further down shows.
    Gear::Give(IronIngot, 2);
    EXPECT_FALSE(repair.TryRepair(sword));
    EXPECT_EQ(sword.Affinity(), 15);
    Gear::Give(IronIngot);
    TabMenu::Instance()->Show(MenuPage::EQUIPMENT);
    rig.Advance(0.5f);
    rig.Tap("RepairButton");
    EXPECT_EQ(rig.TextOf("Repairs/SWORD/CopperIngot"), "7/6");
    rig.Tap("Repairs/SWORD/Repair");
    EXPECT_EQ(sword.Affinity(), 40);
    // The test doesn't call Save itself, yet the repaired sword and the spent ingots have to be
    // there after the restart.
    rig.Restart();
    EXPECT_EQ(Player::Instance()->equipments.at(SWORD)->durability.current, 100);
    EXPECT_EQ(Gear::Held(CopperIngot), 1);
}

}  // namespace

}  // namespace soulstride
