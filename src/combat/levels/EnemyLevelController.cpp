/*
 * Holds a record per world of how many levels its enemies have lost and of the kills toward the
 * next. An enemy's death passes through `Counting`, which decides whether it matters. If so, the
 * count rises and the panel is refreshed; a full count becomes one more level off and blocks
 * counting until `OnAscention`. Level queries subtract the same record, and saving copies the
 * whole map.
 */
#include "combat/levels/EnemyLevelController.h"

#include "combat/fight/CombatController.h"
#include "combat/levels/EnemyLevelDecreaseUI.h"
#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "economy/statistics/Statistics.h"
#include "engine/data/Record.h"
#include "engine/scene/Object.h"
#include "progression/features/FeatureManager.h"
#include "run/worlds/WorldController.h"

namespace soulstride {

namespace {

bool IsFeatureUnlocked() {
    return FeatureManager::Instance()->IsReduceEnemyLevelFeatureUnlocked();
}

WorldName CurrentWorld() {
    return WorldController::Instance()->GetCurrentWorld();
}

}  // namespace

void EnemyLevelController::EnemyLevelData::Members(Record& record) {
    record("currentLevelDecrease", currentLevelDecrease);
    record("preventKillCountIncrease", preventKillCountIncrease);
    record("currentKillCount", currentKillCount);
    record.Require(currentLevelDecrease >= 0 && currentKillCount >= 0,
                   "a level decrease or its kill count is negative");
}

void EnemyLevelController::SaveData::Members(Record& record) {
    record("data", data);
}

void EnemyLevelController::OnCreated() {
    // Fills in the default worlds first, so that the queries find records even before a save is
    // loaded.
    OnLoad(std::nullopt);
    GetObject().Get<SaveComponent>()->Bind(this, &EnemyLevelController::OnSave, &EnemyLevelController::OnLoad);
}

/// Subscribes this late so that a kill's experience has raised the world level before the kill is counted here.
void EnemyLevelController::OnStarted() {
    CombatController::Instance()->onEnemyDied.Subscribe(this, &EnemyLevelController::CountKill);
    auto* worlds = WorldController::Instance();
    worlds->onWorldLevelChanged.Subscribe(this, [this] { ShowProgress(CurrentWorld()); });
    worlds->onWorldChanged.Subscribe(this, [this](WorldName world) {
        if (!ShowProgress(world)) {
            EnemyLevelDecreaseUI::Instance()->Hide(true);
        }
    });
}

LargeNumber EnemyLevelController::GetEnemyLevel(WorldName worldName) const {
    return Lowered(WorldController::Instance()->GetWorldLevel(worldName), worldName);
}

LargeNumber EnemyLevelController::GetMaxEnemyLevel(WorldName worldName) const {
    return Lowered(Statistics::Instance()->GetLifetimeHighestWorldLevel(worldName), worldName);
}

LargeNumber EnemyLevelController::Lowered(LargeNumber level, WorldName worldName) const {
    const auto entry = _enemyLevelData.find(worldName);
    // Never below 1: a world at level 3 with 5 taken off gives 1. A world without a record keeps
    // its level.
    return entry == _enemyLevelData.end() ? level : LargeNumber::Max(level - entry->second.currentLevelDecrease, 1);
}

int EnemyLevelController::KillsNeeded(WorldName worldName) const {
    const auto entry = _enemyLevelData.find(worldName);
    // The division drops the remainder, so the need grows by 2 with every fifth level taken off: 4
    // off gives 10 kills, 5 gives 12, and 12 gives 14.
    return entry == _enemyLevelData.end() ? 25 : 10 + 2 * (entry->second.currentLevelDecrease.ToInt() / 5);
}

bool EnemyLevelController::IsMinWorldLevelReached(WorldName worldName) const {
    // One level of slack: with a highest level of 40, a world at 39 passes and one at 38 doesn't.
    return WorldController::Instance()->GetWorldLevel(worldName) >=
           Statistics::Instance()->GetLifetimeHighestWorldLevel(worldName) - 1;
}

void EnemyLevelController::OnAscention() {
    for (auto& [world, data] : _enemyLevelData) {
        // Only the block is lifted; the levels taken off and the kills counted so far stay.
        data.preventKillCountIncrease = false;
    }
}

/// The world's record if kills count there now, otherwise null.
EnemyLevelController::EnemyLevelData* EnemyLevelController::Counting(WorldName worldName) {
    const auto entry = _enemyLevelData.find(worldName);
    const bool counts = IsFeatureUnlocked() && entry != _enemyLevelData.end() &&
                        !entry->second.preventKillCountIncrease && IsMinWorldLevelReached(worldName);
    // The pointer leads into the map, so `CountKill` changes the stored record itself.
    return counts ? &entry->second : nullptr;
}

void EnemyLevelController::CountKill() {
    const WorldName world = CurrentWorld();
    EnemyLevelData* data = Counting(world);
    if (!data) {
        return;
    }
    data->currentKillCount = SaturatingAdd(data->currentKillCount, 1);
    // Must come before the flag is set below: from then on `Counting` returns null, and the full
    // count, such as 10/10, would not be drawn.
    ShowProgress(world);
    if (data->currentKillCount >= KillsNeeded(world)) {
        data->currentKillCount = 0;
        data->preventKillCountIncrease = true;
        ++data->currentLevelDecrease;
    }
}

/// False where kills don't count.
bool EnemyLevelController::ShowProgress(WorldName worldName) {
    const EnemyLevelData* data = Counting(worldName);
    if (data) {
        EnemyLevelDecreaseUI::Instance()->Show();
        EnemyLevelDecreaseUI::Instance()->UpdateUI(data->currentKillCount, KillsNeeded(worldName));
    }
    return data != nullptr;
}

}  // namespace soulstride
