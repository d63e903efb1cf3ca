#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/quests/Quest.h"

namespace soulstride {

/// Holds the quests. Every query gives a list of its own that keeps its quests alive, so a pass over one is safe
/// whatever is added or removed meanwhile.
class QuestManager final : public Component, public Single<QuestManager> {
public:
    template <class Quest>
    using List = std::vector<std::shared_ptr<Quest>>;

    void AddQuest(std::shared_ptr<AbstractQuest> quest);
    void RemoveQuest(const AbstractQuest* quest);
    void RemoveAllNonGoldQuests();
    void Clear() { _quests.clear(); }
    /// Hands every kill and fetch quest to its developer hook.
    void DEBUG_CompleteAllQuests();

    /// Of one kind, in the order of addition.
    template <class Quest>
    List<Quest> Quests() const {
        List<Quest> ofKind;
        for (const auto& quest : _quests) {
            if (auto match = std::dynamic_pointer_cast<Quest>(quest)) {
                ofKind.push_back(std::move(match));
            }
        }
        return ofKind;
    }

    /// Those that count that kind of enemy.
    List<KillQuest> GetKillQuests(EnemyType enemyType) const;
    List<FetchQuest> GetNotClaimedFetchQuests() const { return NotClaimed<FetchQuest>(); }
    List<KillQuest> GetNotClaimedKillQuests() const { return NotClaimed<KillQuest>(); }
    List<LevelQuest> GetNotClaimedLevelQuests() const { return NotClaimed<LevelQuest>(); }
    /// Gold quests first; within each group fetch quests, then kill quests, then level quests.
    List<AbstractQuest> GetNotClaimedQuests() const;

private:
    template <class Quest>
    List<Quest> NotClaimed() const {
        List<Quest> quests = Quests<Quest>();
        std::erase_if(quests, [](const auto& quest) { return quest->ClaimedReward; });
        return quests;
    }

    List<AbstractQuest> _quests;
};

}  // namespace soulstride
