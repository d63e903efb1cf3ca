/*
 * Gives each kind of quest its counting, its text and its save record. The methods that advance a
 * quest change its count and then call `CheckCompletion`, which sees the count only through
 * `GetProgress`. Each kind's `Members` lists its own fields and leaves the shared ones, with the
 * reward, to `CommonMembers`.
 */
#include "progression/quests/Quest.h"

#include "combat/enemies/EnemyManager.h"
#include "core/numbers/Saturating.h"
#include "engine/data/Record.h"
#include "engine/text/Localization.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemSO.h"
#include "run/worlds/WorldManager.h"

namespace soulstride {

void QuestReward::Members(Record& record) {
    // A quest that isn't finished may have 0 here, which is no world.
    int world = static_cast<int>(finishedInWorld);
    // The world passes through an `int` that is set from the field before and copied back after,
    // so the same lines serve for saving and loading.
    record("finishedInWorld", world);
    record.Require(world == 0 || !EnumName(static_cast<WorldName>(world)).empty(), "unknown world");
    // A 0 becomes the field's default. That does no harm to an open quest, as the real world is
    // written when it is completed.
    finishedInWorld = world == 0 ? WorldName::FOREST : static_cast<WorldName>(world);
    record("equipment", equipment);
    record("rarity", rarity);
    record("item", item);
    record("itemName", itemName);
    record("amount", amount);
    record.Require(amount >= 0, "the reward's amount is below 0");
}

void AbstractQuest::CheckCompletion() {
    // Completion is never taken back, even if the progress falls again. Reaching the target is
    // enough: 10 of 10 completes the quest.
    IsComplete = IsComplete || GetProgress().current >= GetProgress().target;
}

void AbstractQuest::CommonMembers(Record& record) {
    // The optional lets a record without a reward load; the quest then gets a piece of equipment
    // with one star.
    std::optional<QuestReward> reward = Reward;
    record("isGoldQuest", IsGoldQuest);
    record("description", Description);
    record("reward", reward);
    record("claimedReward", ClaimedReward);
    record("isComplete", IsComplete);
    Reward = reward.value_or(QuestReward::OfRarity(0));
}

void KillQuest::IncKillCount() {
    CurrentKillCount = SaturatingAdd(CurrentKillCount, 1);
    CheckCompletion();
}

std::string KillQuest::Describe() const {
    const std::string enemies = Enemy == EnemyType::ALL ? Localize("EnemyNames/General")
                                                        : EnemyManager::Instance()->GetEnemyLocalizedName(Enemy);
    return Localize("KillQuestDescription", {Named("number", KillsNeeded), Named("enemy-name", enemies)});
}

void KillQuest::Members(Record& record) {
    record("currentKillCount", CurrentKillCount);
    record("neededKills", KillsNeeded);
    record("enemyType", Enemy);
    CommonMembers(record);
}

void FetchQuest::UdpateQuest(ItemName itemName, int count) {
    if (Item == itemName || Item == ItemName::Any) {
        CurrentCount = SaturatingAdd(CurrentCount, count);
    }
    // Runs for an item that doesn't match too, where the count is unchanged. A gain may overshoot:
    // 4 of 5 and a gain of 3 make 7, which completes the quest.
    CheckCompletion();
}

std::string FetchQuest::Describe() const {
    if (Item == ItemName::Any) {
        return Localize("FetchQuest/Cauldron", {Named("number", TargetCount)});
    }
    const ItemSO* item = Inventory::GetItemSO(Item);
    // If the item isn't found, the saved description stands in, in whatever language it was made.
    return item ? Localize("FetchQuestDescription",
                           {Named("amount", TargetCount), Named("item-name", item->LocalizedName())})
                : Description;
}

void FetchQuest::Members(Record& record) {
    record("currentCount", CurrentCount);
    record("targetCount", TargetCount);
    record("itemName", Item);
    CommonMembers(record);
}

// The level replaces the old one and isn't added to it. Nothing here compares worlds, so the
// caller must pass only levels of this quest's `World`.
void LevelQuest::UpdateQuest(int level) {
    CurrentLevel = level;
    CheckCompletion();
}

std::string LevelQuest::Describe() const {
    return Localize("LevelQuestDescription",
                    {Named("world-name", WorldManager::GetLocalizedWorldName(World)), Named("level", TargetLevel)});
}

void LevelQuest::Members(Record& record) {
    record("targetLevel", TargetLevel);
    record("currentLevel", CurrentLevel);
    record("world", World);
    CommonMembers(record);
}

}  // namespace soulstride
