/*
 * Keeps quests of every kind in one list and answers queries with copies of the matching pointers.
 * Filtering and sorting work on those copies, so a query never changes the stored list.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>

namespace soulstride {

void QuestManager::AddQuest(std::shared_ptr<AbstractQuest> quest) {
    // Keeps null out of the list, which the other methods rely on when they use a quest unchecked.
    if (quest) {
        _quests.push_back(std::move(quest));
    }
}

void QuestManager::RemoveQuest(const AbstractQuest* quest) {
    // Compares addresses, so another quest with equal content stays.
    std::erase_if(_quests, [quest](const auto& held) { return held.get() == quest; });
}

void QuestManager::RemoveAllNonGoldQuests() {
    std::erase_if(_quests, [](const auto& quest) { return !quest->IsGoldQuest; });
}

void QuestManager::DEBUG_CompleteAllQuests() {
    std::ranges::for_each(Quests<FetchQuest>(), &AbstractQuest::DEBUG_CompleteQuest);
    std::ranges::for_each(Quests<KillQuest>(), &AbstractQuest::DEBUG_CompleteQuest);
}

QuestManager::List<KillQuest> QuestManager::GetKillQuests(EnemyType enemyType) const {
    List<KillQuest> quests = Quests<KillQuest>();
    std::erase_if(quests,
                  [=](const auto& quest) { return quest->Enemy != enemyType && quest->Enemy != EnemyType::ALL; });
    return quests;
}

QuestManager::List<AbstractQuest> QuestManager::GetNotClaimedQuests() const {
    List<AbstractQuest> quests;
    std::ranges::copy(GetNotClaimedFetchQuests(), std::back_inserter(quests));
    std::ranges::copy(GetNotClaimedKillQuests(), std::back_inserter(quests));
    std::ranges::copy(GetNotClaimedLevelQuests(), std::back_inserter(quests));
    // The partition must be stable to keep the order built above: fetch, gold kill, gold level
    // becomes gold kill, gold level, fetch.
    std::ranges::stable_partition(quests, [](const auto& quest) { return quest->IsGoldQuest; });
    return quests;
}

}  // namespace soulstride
