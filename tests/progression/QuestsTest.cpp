/*
 * Follows quests from the offer through counting to the reward, partly by tapping through the menu
 * and partly by calling the controllers directly. Kills, gained items and level rises both create
 * quests and advance those that the quest manager holds, and the reward controller pays them out.
 * Whether a quest is offered depends on a roll, so the tests fix or script the dice before the
 * event that rolls them.
 */
#include <gtest/gtest.h>

#include "combat/enemies/EnemyManager.h"
#include "core/save/SaveSystem.h"
#include "engine/scene/RandomSource.h"
#include "engine/text/Localization.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestOffers.h"
#include "run/worlds/WorldController.h"
#include "support/Arena.h"

namespace soulstride {
namespace {

// Offers are won by rolling low, so a roll this close to 1 keeps chance quests from appearing.
constexpr float UNLUCKY = 0.99f;

template <class Quest>
QuestManager::List<Quest> Held() {
    return QuestManager::Instance()->Quests<Quest>();
}

void Gain(ItemName item, int count) {
    Inventory::Instance()->AddItem(item, count, true, false, true);
}

TEST(Quests, TheCauldronIsWonAcrossARestartAndClaimedOnce) {
    Rig rig;
    Dice().Fix(UNLUCKY);
    Gain(ItemName::Mushroom, 30);
    Gain(ItemName::IronIngot, 30);
    SaveSystem::Instance()->Save();
    rig.Restart();
    // The restart has already loaded the save; processing it once more must not add the quest a
    // second time.
    SaveSystem::Instance()->ProcessSaveData();
    Dice().Fix(UNLUCKY);
    QuestController::Instance()->RemoveAllNonGoldQuests();
    ASSERT_EQ(Held<FetchQuest>().size(), 1u);
    // Held on to past the claim, so that the same quest can be handed in again below.
    const auto quest = Held<FetchQuest>().front();
    // The 30 mushrooms count and the 30 ingots do not, because this quest excludes metal.
    EXPECT_EQ(quest->CurrentCount, 30);

    // Meat counts too: 30 + 40 = 70 passes the target of 50, but the text shows no more than the
    // target.
    Gain(ItemName::Meat, 40);
    rig.Tap("OfflineContinue");
    rig.Tap("MenuButton");
    rig.Tap("QuestsTab");
    EXPECT_EQ(rig.TextOf("Quest1/Progress"), "50/50") << "the add that finishes a quest may overshoot it";
    rig.Tap("Quest1/Claim");
    // The button has already paid this quest, so the second call must not add another cauldron.
    RewardController::Instance()->HandleRewards(quest);
    EXPECT_EQ(Inventory::Instance()->GetItemCount(ItemName::Cauldron), 1);
    EXPECT_TRUE(rig.FindWidget("NoQuests"));
}

TEST(Quests, ThePickaxeIsOfferedFromAHundredKillsAndOnlyOnce) {
    Rig rig;
    Dice().Fix(UNLUCKY);
    Arena::KillInstantly(rig, 100);
    Dice().Script({0.024f});
    QuestManager::Instance()->AddQuest(QuestOffers::AfterKill());
    ASSERT_EQ(Held<KillQuest>().size(), 1u);
    EXPECT_EQ(Held<KillQuest>()[0]->Reward.itemName, ItemName::Pickaxe);

    // 0.013 loses and 0.012 wins, so the halved chance lies between them. That puts the full
    // chance between 0.024 and 0.026, which fits the 0.024 that won above.
    Dice().Script({0.013f});
    EXPECT_EQ(QuestOffers::AfterKill(), nullptr) << "the chance is halved while one is held";
    Dice().Script({0.012f});
    const auto ordinary = QuestOffers::AfterKill();
    EXPECT_FALSE(ordinary->IsGoldQuest);
    EXPECT_EQ(ordinary->GetProgress().target, 7 * 11);
    EXPECT_EQ(ordinary->Reward.rarity, RarityStars::NINE);

    // One kill more than the quest needs, to show that its count stops at 100.
    Arena::KillInstantly(rig, 101);
    EXPECT_EQ(Held<KillQuest>()[0]->CurrentKillCount, 100);
}

TEST(Quests, ALevelQuestPaysAPieceThroughTheDialog) {
    Rig rig;
    Dice().Fix(0);
    // The level goes from 1 to 2 and then to 4, which is the quest's target, so it is complete
    // when handed in. Both rises win their roll, yet one quest is held.
    WorldController::Instance()->IncCurrentWorldLevel(1);
    WorldController::Instance()->IncCurrentWorldLevel(2);
    ASSERT_EQ(Held<LevelQuest>().size(), 1u);
    EXPECT_EQ(Held<LevelQuest>()[0]->TargetLevel, 4);
    RewardController::Instance()->HandleRewards(Held<LevelQuest>()[0]);
    EXPECT_TRUE(EquipmentUI::Instance()->IsOpen());
}

TEST(Quests, ARewardMayFinishAndMakeOtherQuests) {
    Rig rig;
    auto fetch = std::make_shared<FetchQuest>();
    fetch->Item = ItemName::GoldIngot;
    fetch->TargetCount = 3;
    auto paying = QuestOffers::MakeKillQuest(0, EnemyType::ALL, "", QuestReward::OfItem(ItemName::GoldIngot, 3));
    // With a target of 0 the check completes it at once, without a kill.
    paying->CheckCompletion();
    QuestManager::Instance()->AddQuest(fetch);
    QuestManager::Instance()->AddQuest(paying);
    RewardController::Instance()->HandleRewards(std::move(paying));
    EXPECT_TRUE(fetch->IsComplete);
    // The three ingots finish the first fetch quest, and gaining them also creates a second one.
    EXPECT_EQ(Held<FetchQuest>().size(), 2u);
    EXPECT_TRUE(Held<KillQuest>().empty());
}

TEST(Quests, AreReadInTheLanguageOfTheMomentAndSavedAsTheyWereMade) {
    Rig rig;
    Dice().Fix(0);
    Gain(ItemName::Mushroom, 1);
    WorldController::Instance()->IncCurrentWorldLevel(1);
    QuestManager::Instance()->AddQuest(QuestOffers::MakeKillQuest(
        25, EnemyType::FLYTRAP, EnemyManager::Instance()->GetEnemyLocalizedName(EnemyType::FLYTRAP),
        QuestReward::OfRarity(0)));
    const auto made = {"Gather 50 ingredients that aren't metal", "Flytrap: defeat 25", "Forest: reach level "};

    Texts().SelectLocale("de");
    rig.Tap("MenuButton");
    rig.Tap("QuestsTab");
    EXPECT_EQ(rig.TextOf("Quest1"), "Sammle 50 Zutaten, die kein Metall sind");
    // The kill quest was added last but is listed second, so the tab does not follow the order of
    // creation.
    EXPECT_EQ(rig.TextOf("Quest2"), "Fliegenfalle: Besiege 25 davon");
    EXPECT_TRUE(rig.TextOf("Quest3").starts_with("Wald: Erreiche Stufe ")) << rig.TextOf("Quest3");
    Texts().SelectLocale("en");
    rig.Press(Key::ESCAPE);
    rig.Tap("MenuButton");
    EXPECT_EQ(rig.TextOf("Quest2"), "Flytrap: defeat 25");
    // German is selected before saving, so English text in the save can only stem from the moment
    // the quests were made.
    Texts().SelectLocale("de");
    for (const std::string saved = SaveSystem::Instance()->GetSaveDataJson(); const char* text : made) {
        EXPECT_NE(saved.find(text), std::string::npos) << "the save keeps each quest's text as it was made: " << text;
    }
}

}  // namespace
}  // namespace soulstride
