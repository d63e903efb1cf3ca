#pragma once

#include <array>
#include <map>
#include <optional>

#include "combat/enemies/EnemyType.h"
#include "core/numbers/LargeNumber.h"
#include "economy/properties/BulkPropertyType.h"
#include "engine/data/TimeValues.h"
#include "engine/scene/Component.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Enemy;

struct KillCountEventArgs {
    EnemyType enemyType;
};

/// Records the game twice over: for the whole life of the save, and for the current ascension. Other rules depend on
/// it: the soul stones ever taken and the highest world levels are kept nowhere else. Whole-number counters saturate.
class Statistics final : public Component, public Single<Statistics> {
public:
    struct StatisticData {
        // Numbers of coins, whatever they were worth.
        int coinsCollectedInWorld = 0;
        int coinsCollectedFromEnemy = 0;
        int coinsCollectedOffline = 0;
        int coinsCollectedFromOther = 0;
        LargeNumber coinValueHighest;
        LargeNumber coins;
        LargeNumber souls;
        LargeNumber soulStones;
        /// Seconds, up to the last save.
        double playTime = 0;
        LargeNumber deaths;
        int jumps = 0;
        double traveledDistance = 0;
        int itemsObtained = 0;
        int equipmentObtained = 0;
        int destroyedOres = 0;
        int completedQuests = 0;
        int stompAttacks = 0;
        std::map<EnemyType, LargeNumber> kills;
        std::map<BulkPropertyType, LargeNumber> highestPurchaseCosts;
        std::map<BulkPropertyType, LargeNumber> highestPropertyCounts;
        std::map<WorldName, LargeNumber> highestWorldLevels;

        int CoinsCollectedTotal() const;
        LargeNumber EnemiesKilled() const;
        void Members(Record& record);
    };

    struct SaveData {
        DateTime firstAppStartDateTime;
        StatisticData lifetime;
        StatisticData currentAscension;
        bool reachedFirst100Gold = false;
        bool reachedFirst10SoulStoneStock = false;

        void Members(Record& record);
    };

    Event<const KillCountEventArgs&> onIncKillCount;
    /// Each of these is raised once in the life of a save.
    Event<> OnReachedFirst100Gold;
    Event<> OnReachedFirst10SoulStoneStock;

    const StatisticData& Lifetime() const { return _state.lifetime; }
    const StatisticData& CurrentAscension() const { return _state.currentAscension; }
    TimeSpan TimeSinceFirstAppStart() const;
    /// 1 for a world that was never entered.
    LargeNumber GetLifetimeHighestWorldLevel(WorldName worldName) const;
    LargeNumber GetLifetimeHighestWorldLevelAnyWorld() const;
    /// The sum of the unlocked worlds' highest levels.
    LargeNumber CombinedWorldLevels() const;
    LargeNumber GetTotalKillCount() const { return Lifetime().EnemiesKilled(); }

    void IncJumps() { Count(&StatisticData::jumps, 1); }
    void IncEquipmentObtained() { Count(&StatisticData::equipmentObtained, 1); }
    void IncStompAttacks() { Count(&StatisticData::stompAttacks, 1); }
    void IncCompletedQuests() { Count(&StatisticData::completedQuests, 1); }
    void IncDestroyedOres() { Count(&StatisticData::destroyedOres, 1); }
    void IncItemsObtained(int amount) { Count(&StatisticData::itemsObtained, amount); }
    void IncCoinsCollectedInWorld(int amount) { Count(&StatisticData::coinsCollectedInWorld, amount); }
    void IncCoinsCollectedFromEnemy(int amount) { Count(&StatisticData::coinsCollectedFromEnemy, amount); }
    void IncCoinsCollectedFromOther(int amount) { Count(&StatisticData::coinsCollectedFromOther, amount); }
    void IncCoinsCollectedOffline(int amount) { Count(&StatisticData::coinsCollectedOffline, amount); }
    void IncTraveledDistance(float amount);
    void IncCoins(LargeNumber amount);
    void IncSouls(LargeNumber amount);
    void IncSoulStones(LargeNumber amount) { Sum(&StatisticData::soulStones, amount); }
    void IncKillCount(const Enemy& enemy);
    void OnDeath() { Sum(&StatisticData::deaths, 1); }

    // These three keep the highest value.
    void UpdateHighestPurchaseCost(BulkPropertyType property, LargeNumber purchaseCost);
    void UpdateHighestPropertyCount(BulkPropertyType property, LargeNumber count);
    void OnWorldLevelIncreased(WorldName worldName, LargeNumber level);

    /// Replaces a world's highest level in the lifetime record, if it has one.
    void OverrideMaxLevel(WorldName world, LargeNumber targetMaxLevel);
    void ResetAscensionData() { _state.currentAscension = {}; }

private:
    void OnCreated() override;
    std::array<StatisticData*, 2> BothRecords() { return {&_state.lifetime, &_state.currentAscension}; }
    void Count(int StatisticData::*counter, int amount);
    void Sum(LargeNumber StatisticData::*total, LargeNumber amount);

    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();
    void OnDataProcessed();

    SaveData _state;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
