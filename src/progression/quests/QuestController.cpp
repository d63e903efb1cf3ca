/*
 * Turns kills, item gains and world levels into quest progress, and pays out completed quests.
 * Each handler announces a new quest before it advances the open ones, so a new quest can already
 * count the event that brought it up. Loading takes two steps: `OnLoad` keeps the data, and
 * `OnDataPassed` rebuilds the manager's list from it. After paying, `RewardController` raises
 * `onQuestDone`, and the subscription made in `OnCreated` removes the quest.
 */
#include "progression/quests/QuestController.h"

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/Engine.h"
#include "items/equipment/EquipmentFactory.h"
#include "items/equipment/EquipmentUI.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSO.h"
#include "platform/Input.h"
#include "progression/quests/QuestOffers.h"
#include "run/worlds/WorldController.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {

namespace {

void Announce(const std::shared_ptr<AbstractQuest>& quest) {
    // An empty pointer means that the event brought up no quest.
    if (quest) {
        QuestManager::Instance()->AddQuest(quest);
        NotificationController::Instance()->NotifyNewQuest(quest->Describe());
    }
}

/// Runs `advance` on each of the quests that is still open, and finishes those that it completes.
template <class Quest, class Advance>
void AdvanceOpen(const QuestManager::List<Quest>& quests, Advance advance) {
    for (const auto& quest : quests) {
        // Skipping completed quests stops their counting and keeps a quest from being counted in
        // the statistics, or announced, a second time.
        if (quest->IsComplete) {
            continue;
        }
        advance(*quest);
        if (quest->IsComplete) {
            Statistics::Instance()->IncCompletedQuests();
            // Set before the save so that it is stored with the completion. The reward may be
            // claimed much later, in another world, and equipment is made for the world noted
            // here.
            quest->Reward.finishedInWorld = WorldController::Instance()->GetCurrentWorld();
            SaveSystem::Instance()->Save();
            NotificationController::Instance()->NotifyQuestComplete(quest->Describe());
        }
    }
}

template <class Quest>
std::vector<Quest> Copies() {
    // Copies by value, so the save data shares no quest with the game in play.
    std::vector<Quest> copies;
    for (const auto& quest : QuestManager::Instance()->Quests<Quest>()) {
        copies.push_back(*quest);
    }
    return copies;
}

template <class Quest>
void Restore(const std::vector<Quest>& saved) {
    for (const Quest& quest : saved) {
        // Makes a new object from each saved quest, so later progress leaves `_saveData` as it was
        // loaded. Unlike `Announce`, this notifies nobody.
        QuestManager::Instance()->AddQuest(std::make_shared<Quest>(quest));
    }
}

}  // namespace

void QuestController::SaveData_2::Members(Record& record) {
    record("killQuestDataList", killQuestDataList);
    record("levelQuestDataList", levelQuestDataList);
    record("fetchQuestDataList", fetchQuestDataList);
}

void QuestController::OnCreated() {
    // The save component must sit on the same object, as the pointer is used at once.
    SaveComponent& save = *GetObject().Get<SaveComponent>();
    save.Bind(this, &QuestController::OnSave, &QuestController::OnLoad);
    save.onMigrate_1_2 = std::bind_front(&QuestController::OnMigrate_1_2, this);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &QuestController::OnDataPassed);
    WorldController::Instance()->onWorldLevelIncreased.Subscribe(this, &QuestController::OnLevelIncreased);
    Statistics::Instance()->onIncKillCount.Subscribe(this, &QuestController::OnKill);
    Inventory::Instance()->onItemAdded.Subscribe(this, &QuestController::OnItemAdded);
    onQuestDone.Subscribe(this, [](const QuestDoneArgs& done) { QuestManager::Instance()->RemoveQuest(done.quest); });
}

void QuestController::Tick() {
    if (DEVELOPMENT_BUILD && TheInput().WasPressed(Key::Q)) {
        QuestManager& quests = *QuestManager::Instance();
        quests.AddQuest(
            QuestOffers::MakeKillQuest(100, EnemyType::ALL, "enemies", QuestReward::OfItem(ItemName::Pickaxe, 1)));
        quests.AddQuest(
            QuestOffers::MakeKillQuest(250, EnemyType::ALL, "enemies", QuestReward::OfItem(ItemName::GoldIngot, 66)));
    }
}

void QuestController::OnKill(const KillCountEventArgs& kill) {
    Announce(QuestOffers::AfterKill());
    AdvanceOpen(QuestManager::Instance()->GetKillQuests(kill.enemyType), std::mem_fn(&KillQuest::IncKillCount));
}

void QuestController::OnItemAdded(const InventoryArgs& gain) {
    Announce(QuestOffers::AfterGain(*gain.item));
    AdvanceOpen(QuestManager::Instance()->Quests<FetchQuest>(), [&gain](FetchQuest& quest) {
        // A quest is passed over only if both hold: it pays the cauldron, and the item is metal.
        // Quests with other rewards do count metal, and the cauldron's quest counts other items
        // that fit it.
        if (quest.Reward.itemName != ItemName::Cauldron || gain.item->itemSubType != ItemSubType::Metal) {
            quest.UdpateQuest(gain.item->itemName, gain.amount);
        }
    });
}

void QuestController::OnLevelIncreased(const WorldLevelIncreasedArgs& increase) {
    Announce(QuestOffers::AfterLevelUp());
    AdvanceOpen(QuestManager::Instance()->Quests<LevelQuest>(), [&increase](LevelQuest& quest) {
        // Without this check, level 12 in one world would complete a quest for level 10 in
        // another.
        if (quest.World == increase.worldName) {
            quest.UpdateQuest(increase.level);
        }
    });
}

QuestController::SaveData_2 QuestController::OnSave() {
    return {Copies<KillQuest>(), Copies<LevelQuest>(), Copies<FetchQuest>()};
}

void QuestController::OnDataPassed() {
    // Clearing first keeps quests from before the load out of the list, and prevents duplicates if
    // the event comes again. Without loaded data the list stays empty.
    QuestManager::Instance()->Clear();
    if (_saveData) {
        Restore(_saveData->killQuestDataList);
        Restore(_saveData->levelQuestDataList);
        Restore(_saveData->fetchQuestDataList);
    }
}

void RewardController::HandleRewards(std::shared_ptr<AbstractQuest> quest) {
    // The order of the tests matters: an incomplete quest returns before `exchange` can mark it as
    // claimed. A complete one is marked before anything is paid, so a repeated call pays nothing.
    if (!quest->IsComplete || std::exchange(quest->ClaimedReward, true)) {
        return;
    }
    const QuestReward& reward = quest->Reward;
    if (reward.equipment) {
        EquipmentUI::Instance()->UpdateUI(EquipmentFactory::Instance()->Create(reward.finishedInWorld, reward.rarity,
                                                                               EquipmentFactory::LEVEL_BY_PROGRESS));
    }
    if (reward.item) {
        Inventory::Instance()->AddItem(reward.itemName, reward.amount, true, false, true);
    }
    // This removes the quest from the manager. The `shared_ptr` taken by value keeps it alive
    // until the method ends, so `reward` and the raw pointer in the event stay valid.
    QuestController::Instance()->onQuestDone.Raise({quest.get()});
    // Saving last puts the reward, the claim and the removal into the same save.
    SaveSystem::Instance()->Save();
}

}  // namespace soulstride
