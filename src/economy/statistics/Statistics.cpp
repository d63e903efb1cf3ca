/*
 * Keeps counters, sums and highest values in two records of the same shape. Changes during play
 * are written to both, and only ResetAscensionData and OverrideMaxLevel touch a single one.
 * Loading takes steps: OnLoad parks the data, OnDataPassed makes it the state, and OnDataProcessed
 * then fills in a missing first start time. IncCoins and IncSouls also raise one-time events,
 * whose flags are saved along with the records.
 */
#include "economy/statistics/Statistics.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/time/TimeController.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Clock.h"
#include "run/hero/Player.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

constexpr int FIRST_COIN_GOAL = 100;
constexpr int FIRST_STOCK_GOAL = 10;

template <class Key>
void KeepHighest(std::map<Key, LargeNumber>& highest, Key key, LargeNumber value) {
    // try_emplace stores the value if the key is new and otherwise leaves the old entry alone, so
    // a first value is kept whatever it is. With 7 stored, 5 changes nothing and 9 replaces it.
    LargeNumber& entry = highest.try_emplace(key, value).first->second;
    entry = LargeNumber::Max(entry, value);
}

}  // namespace

int Statistics::StatisticData::CoinsCollectedTotal() const {
    // The braces widen the first term to 64 bits and the others follow, so the sum can't overflow
    // before it is cut to the range of int. Two counters at 2,147,483,647 add up to 4,294,967,294
    // and come back as 2,147,483,647.
    return SaturatingInt(std::int64_t{coinsCollectedInWorld} + coinsCollectedFromEnemy + coinsCollectedOffline +
                         coinsCollectedFromOther);
}

LargeNumber Statistics::StatisticData::EnemiesKilled() const {
    LargeNumber sum;
    for (const auto& [type, count] : kills) {
        sum += count;
    }
    return sum;
}

void Statistics::StatisticData::Members(Record& record) {
    record("coinsCollectedInWorld", coinsCollectedInWorld);
    record("coinsCollectedFromEnemy", coinsCollectedFromEnemy);
    record("coinsCollectedOffline", coinsCollectedOffline);
    record("coinsCollectedFromOther", coinsCollectedFromOther);
    record("coinValueHighest", coinValueHighest);
    record("coins", coins);
    record("souls", souls);
    record("soulStones", soulStones);
    record("playTime", playTime);
    record("deaths", deaths);
    record("jumps", jumps);
    record("traveledDistance", traveledDistance);
    record("itemsObtained", itemsObtained);
    record("equipmentObtained", equipmentObtained);
    record("destroyedOres", destroyedOres);
    record("completedQuests", completedQuests);
    record("stompAttacks", stompAttacks);
    record("kills", kills);
    record("highestPurchaseCosts", highestPurchaseCosts);
    record("highestPropertyCounts", highestPropertyCounts);
    record("highestWorldLevels", highestWorldLevels);
    record.Require(souls >= 0 && soulStones >= 0, "the souls or soul stones are negative");
    // 1 is also what the getters give for a world without an entry. An empty map passes, since
    // all_of is true when there is nothing to test.
    record.Require(std::ranges::all_of(highestWorldLevels, [](const auto& entry) { return entry.second >= 1; }),
                   "a world's highest level is below 1");
}

void Statistics::SaveData::Members(Record& record) {
    record("firstAppStartDateTime", firstAppStartDateTime);
    record("lifetime", lifetime);
    record("currentAscension", currentAscension);
    record("reachedFirst100Gold", reachedFirst100Gold);
    record("reachedFirst10SoulStoneStock", reachedFirst10SoulStoneStock);
}

void Statistics::OnCreated() {
    Player::Instance()->onDeath.Subscribe(this, &Statistics::OnDeath);
    GetObject().Get<SaveComponent>()->Bind(this, &Statistics::OnSave, &Statistics::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &Statistics::OnDataPassed);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &Statistics::OnDataProcessed);
}

Statistics::SaveData Statistics::OnSave() {
    // Play time is added only here, and the time controller is reset right afterwards, or the next
    // save would add the same seconds again. The save system's copy is taken after the loop so
    // that it includes them.
    for (StatisticData* data : BothRecords()) {
        data->playTime += TimeController::Instance()->PlaytimeSinceLastSave();
    }
    TimeController::Instance()->ResetPlaytimeSinceLastSave();
    SaveSystem::Instance()->playTime = Lifetime().playTime;
    return _state;
}

void Statistics::OnDataPassed() {
    // The exchange empties the parked data, so one load is applied only once. Without data the
    // state stays as it is.
    if (auto data = std::exchange(_saveData, std::nullopt)) {
        _state = std::move(*data);
    }
}

void Statistics::OnDataProcessed() {
    // A default DateTime means that no start was recorded. This has to come after OnDataPassed,
    // which would replace the time set here with the loaded state.
    if (_state.firstAppStartDateTime == DateTime{}) {
        _state.firstAppStartDateTime = Time().Now();
    }
}

TimeSpan Statistics::TimeSinceFirstAppStart() const {
    return Time().Now() - _state.firstAppStartDateTime;
}

LargeNumber Statistics::GetLifetimeHighestWorldLevel(WorldName worldName) const {
    const auto found = Lifetime().highestWorldLevels.find(worldName);
    return found == Lifetime().highestWorldLevels.end() ? 1 : found->second;
}

LargeNumber Statistics::GetLifetimeHighestWorldLevelAnyWorld() const {
    // Starting at 1 makes an empty map agree with the result for a single world that has no entry.
    LargeNumber highest = 1;
    for (const auto& [world, level] : Lifetime().highestWorldLevels) {
        highest = LargeNumber::Max(highest, level);
    }
    return highest;
}

LargeNumber Statistics::CombinedWorldLevels() const {
    // The forest counts without a check. An unlocked world without an entry still adds 1, so a
    // forest at 40 and such a coast make 41.
    LargeNumber sum = GetLifetimeHighestWorldLevel(WorldName::FOREST);
    for (const WorldName world : {WorldName::COAST, WorldName::CAVERN}) {
        if (WorldController::Instance()->IsUnlocked(world)) {
            sum += GetLifetimeHighestWorldLevel(world);
        }
    }
    return sum;
}

// The member pointer chooses the field. Each record saturates on its own, so the lifetime counter
// can stand at its limit while the ascension's goes on counting.
void Statistics::Count(int StatisticData::*counter, int amount) {
    for (StatisticData* data : BothRecords()) {
        data->*counter = SaturatingAdd(data->*counter, amount);
    }
}

void Statistics::Sum(LargeNumber StatisticData::*total, LargeNumber amount) {
    for (StatisticData* data : BothRecords()) {
        data->*total += amount;
    }
}

void Statistics::IncTraveledDistance(float amount) {
    for (StatisticData* data : BothRecords()) {
        data->traveledDistance += amount;
    }
}

void Statistics::IncCoins(LargeNumber amount) {
    Sum(&StatisticData::coins, amount);
    // Tested after the sum, so the income that reaches the goal counts: 95 and 5 more raise the
    // event. The flag is set before raising, so a listener that adds coins in turn can't set it
    // off again.
    if (!_state.reachedFirst100Gold && Lifetime().coins >= FIRST_COIN_GOAL) {
        _state.reachedFirst100Gold = true;
        OnReachedFirst100Gold.Raise();
    }
}

void Statistics::IncSouls(LargeNumber amount) {
    Sum(&StatisticData::souls, amount);
    // The goal is measured in soul stones waiting to be taken, not in the souls summed above. If
    // none was ever taken, a stock of 10 needs 1 + 2 + ... + 10 = 55 souls.
    if (!_state.reachedFirst10SoulStoneStock &&
        CurrencyController::Instance()->GetSoulStoneStock() >= FIRST_STOCK_GOAL) {
        _state.reachedFirst10SoulStoneStock = true;
        OnReachedFirst10SoulStoneStock.Raise();
    }
}

void Statistics::IncKillCount(const Enemy& enemy) {
    for (StatisticData* data : BothRecords()) {
        // The index operator creates the entry on the first kill of a type, so no type has to be
        // registered beforehand.
        ++data->kills[enemy.GetEnemyType()];
    }
    onIncKillCount.Raise({enemy.GetEnemyType()});
}

void Statistics::UpdateHighestPurchaseCost(BulkPropertyType property, LargeNumber purchaseCost) {
    for (StatisticData* data : BothRecords()) {
        KeepHighest(data->highestPurchaseCosts, property, purchaseCost);
    }
}

void Statistics::UpdateHighestPropertyCount(BulkPropertyType property, LargeNumber count) {
    for (StatisticData* data : BothRecords()) {
        KeepHighest(data->highestPropertyCounts, property, count);
    }
}

void Statistics::OnWorldLevelIncreased(WorldName worldName, LargeNumber level) {
    for (StatisticData* data : BothRecords()) {
        KeepHighest(data->highestWorldLevels, worldName, level);
    }
}

void Statistics::OverrideMaxLevel(WorldName world, LargeNumber targetMaxLevel) {
    auto& highest = _state.lifetime.highestWorldLevels;
    // Assigns without comparing, so this can also lower the level, which KeepHighest never does.
    // The ascension's record keeps its own value.
    if (const auto found = highest.find(world); found != highest.end()) {
        found->second = targetMaxLevel;
    }
}

}  // namespace soulstride
