#pragma once

#include <optional>

#include "progression/quests/QuestManager.h"

namespace soulstride {

struct InventoryArgs;
struct KillCountEventArgs;
struct WorldLevelIncreasedArgs;

struct QuestDoneArgs {
    const AbstractQuest* quest;
};

/// Listens to kills, items and world levels: each may first turn up a new quest, and then advances those that count it.
class QuestController final : public Component, public Single<QuestController> {
public:
    struct SaveData_2 {
        std::vector<KillQuest> killQuestDataList;
        std::vector<LevelQuest> levelQuestDataList;
        std::vector<FetchQuest> fetchQuestDataList;

        void Members(Record& record);
    };

    /// A quest's reward was claimed.
    Event<const QuestDoneArgs&> onQuestDone;

    void RemoveAllNonGoldQuests() { QuestManager::Instance()->RemoveAllNonGoldQuests(); }

private:
    void OnCreated() override;
    void Tick() override;
    void OnKill(const KillCountEventArgs& kill);
    void OnItemAdded(const InventoryArgs& gain);
    void OnLevelIncreased(const WorldLevelIncreasedArgs& increase);
    SaveData_2 OnSave();
    void OnLoad(std::optional<SaveData_2> data) { _saveData = std::move(data); }
    /// The first format's quests are dropped.
    std::string OnMigrate_1_2(const std::string& /*json*/) { return {}; }
    void OnDataPassed();

    std::optional<SaveData_2> _saveData;
};

/// Pays out finished quests.
class RewardController final : public Component, public Single<RewardController> {
public:
    /// Does nothing for a quest that isn't complete, or that was claimed before.
    void HandleRewards(std::shared_ptr<AbstractQuest> quest);
};

}  // namespace soulstride
