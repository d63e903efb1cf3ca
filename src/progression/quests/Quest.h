#pragma once

// The three kinds of quest. Each is its own save record.

#include <string>

#include "combat/enemies/EnemyType.h"
#include "items/equipment/RarityStars.h"
#include "items/inventory/ItemName.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Record;

/// A new piece of equipment, or a number of one item.
struct QuestReward {
    /// The world that the piece is made for.
    WorldName finishedInWorld = WorldName::FOREST;
    bool equipment = false;
    RarityStars rarity = RarityStars::ONE;
    bool item = false;
    ItemName itemName = ItemName::None;
    int amount = 0;

    /// `rarityIndex` is 0 for one star.
    static QuestReward OfRarity(int rarityIndex) {
        return {.equipment = true, .rarity = static_cast<RarityStars>(rarityIndex)};
    }
    static QuestReward OfItem(ItemName name, int count) { return {.item = true, .itemName = name, .amount = count}; }
    void Members(Record& record);
};

class AbstractQuest {
public:
    struct Progress {
        int current;
        int target;
    };

    virtual ~AbstractQuest() = default;

    /// It leads to a tool, and survives an ascension.
    bool IsGoldQuest = false;
    /// In the language in which the quest was made, as it was saved. What the player reads is `Describe()`.
    std::string Description;
    QuestReward Reward = QuestReward::OfRarity(0);
    bool ClaimedReward = false;
    bool IsComplete = false;

    virtual Progress GetProgress() const = 0;
    /// The task in the language of the moment, made from what the quest holds.
    virtual std::string Describe() const = 0;
    void CheckCompletion();
    /// For a kind of quest to offer a short cut in development; none does.
    virtual void DEBUG_CompleteQuest() {}

protected:
    void CommonMembers(Record& record);
};

struct KillQuest final : AbstractQuest {
    int KillsNeeded = 0;
    /// `ALL` counts every kind.
    EnemyType Enemy = EnemyType::ALL;
    int CurrentKillCount = 0;

    Progress GetProgress() const override { return {CurrentKillCount, KillsNeeded}; }
    std::string Describe() const override;
    void IncKillCount();
    void Members(Record& record);
};

struct FetchQuest final : AbstractQuest {
    /// `Any` counts every item.
    ItemName Item = ItemName::Any;
    int TargetCount = 0;
    int CurrentCount = 0;

    Progress GetProgress() const override { return {CurrentCount, TargetCount}; }
    /// For `Any` item, the cauldron's quest.
    std::string Describe() const override;
    void UdpateQuest(ItemName itemName, int count);
    void Members(Record& record);
};

struct LevelQuest final : AbstractQuest {
    int TargetLevel = 0;
    WorldName World = WorldName::FOREST;
    int CurrentLevel = -1;

    Progress GetProgress() const override { return {CurrentLevel, TargetLevel}; }
    std::string Describe() const override;
    void UpdateQuest(int level);
    void Members(Record& record);
};

}  // namespace soulstride
