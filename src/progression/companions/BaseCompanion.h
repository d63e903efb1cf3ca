#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/time/TimerType.h"
#include "engine/scene/Component.h"
#include "items/inventory/ItemSO.h"
#include "progression/features/Feature.h"

namespace soulstride {

struct TimerArgs;

/// A file of `assets/data/companions/`.
struct CompanionTuning {
    /// Seconds for a stack at level 1.
    int baseTimerDuration = 0;
    int soulStonesPerLevel = 0;
    /// The material of a level rotates through these.
    std::vector<ItemName> levelUpPriceItemList;
    /// What a milestone adds to a stack, and to the bonus of each level (a fraction).
    int milestoneItemCount = 0;
    float milestoneBonusPerLevel = 0;

    void Members(Record& record);
};

/// A helper who gathers a stack of items every so often, also while the game is closed, and whose level gives the hero
/// a lasting bonus. What the four milestones do is wired by the scene; it isn't saved, but replayed from the level.
class BaseCompanion : public Component {
public:
    static constexpr int MAX_LEVEL = 100;
    static constexpr int MAX_SLOTS = 4;
    static constexpr std::array MILESTONE_LEVELS{20, 40, 60, 80};

    struct SaveData {
        int level = 1;
        int investedSoulStones = 0;
        int levelUpItemIndex = 0;
        std::vector<ItemQuantityData> items;

        void Members(Record& record);
    };

    Event<> OnMilestone_1;
    Event<> OnMilestone_2;
    Event<> OnMilestone_3;
    Event<> OnMilestone_4;

    const CompanionTuning& Tuning() const { return _tuning; }
    TimerType GetTimerType() const { return _timerType; }
    bool IsUnlocked() const;
    int Level() const { return _state.level; }
    /// The stacks that wait to be collected.
    const std::vector<ItemQuantityData>& Items() const { return _state.items; }
    /// Seconds for a stack; a quarter of the base at the highest level.
    int TimerDuration() const;
    int ItemCountPerFinishedTimer() const { return _itemCountPerFinishedTimer; }
    int UnlockedSlotCount() const { return _unlockedSlotCount; }
    bool IsBonusSoulsUnlocked() const { return _isBonusSoulsUnlocked; }
    /// A fraction.
    float BonusPerLevel() const { return _bonusPerLevel; }

    int SoulStonesPerLevel() const { return _tuning.soulStonesPerLevel; }
    const std::vector<ItemName>& LevelUpPriceItemList() const { return _tuning.levelUpPriceItemList; }
    static constexpr int LevelUpPriceItemCount() { return 10; }
    int LevelUpItemIndex() const;
    ItemName LevelUpPriceItem() const;
    /// Doesn't look at the level.
    bool HasResourcesToLevelUp() const;

    void LevelUp();
    void CollectItems();

    void IncUnlockedSlotsCount();
    void IncItemCountPerFinishedTimer(int amount) { _itemCountPerFinishedTimer += amount; }
    void UnlockBonusSouls() { _isBonusSoulsUnlocked = true; }

    void DEBUG_SetLevel(int level) { _state.level = level; }

protected:
    BaseCompanion(std::string_view tuningPath, TimerType timerType, Feature feature, int itemCount,
                  float bonusPerLevel);

    void OnCreated() override;
    /// 1 while the companion is locked.
    float BonusFactor() const;
    void IncBonusPerLevel(float fraction) { _bonusPerLevel += fraction; }
    /// Stops once `limit` stacks are waiting.
    void AddRandomStacks(int count, int limit);
    virtual ItemName RandomItem() const = 0;

private:
    void TryPurchaseLevelUp(int soulStones, ItemName item, int itemCount, const std::function<void()>& onSuccess);
    /// Those that the level has reached, each once.
    void RaiseMilestones();
    void StartTimer();
    void OnTimerFinished(const TimerArgs& timer);

    SaveData OnSave() { return _state; }
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();
    void OnDataProcessed();

    const CompanionTuning& _tuning;
    TimerType _timerType;
    Feature _feature;
    int _itemCountPerFinishedTimer;
    float _bonusPerLevel;
    int _unlockedSlotCount = 1;
    bool _isBonusSoulsUnlocked = false;
    /// The milestones up to this level have been raised; a second load must not apply them again.
    int _milestoneLevel = 0;
    SaveData _state;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
