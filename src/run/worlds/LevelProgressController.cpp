/*
 * Turns experience into points, hands every full hundred to the world controller as a level and
 * keeps the rest. Enemy deaths come in through OnEnemyDied, other sources call IncLevelProgress
 * directly, and both go through Gain for the bonuses. Each change ends in Announce, which reads
 * the stored progress, so that has to be updated first. A loaded save is only set aside by OnLoad,
 * and takes effect in RestoreProgress.
 */
#include "run/worlds/LevelProgressController.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/fight/CombatController.h"
#include "core/debug/DebugGlobals.h"
#include "core/helpers/Extensions.h"
#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/data/Assets.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/NodeEffects.h"
#include "run/hero/Player.h"
#include "run/worlds/WorldController.h"
#include "ui/notices/FloatingTextManager.h"

namespace soulstride {

LevelProgressController::Tuning& LevelProgressController::Tuning::Load() {
    return Assets().Load<Tuning>("run/level_progress");
}

void LevelProgressController::Tuning::Members(Record& record) {
    record("xpBonusPercentagePerLevel", xpBonusPercentagePerLevel);
    record.Require(xpBonusPercentagePerLevel >= 0, "the catch-up bonus is negative");
}

void LevelProgressController::SaveData::Members(Record& record) {
    record("levelProgress", levelProgress);
    record.Require(levelProgress >= 0, "the level progress is negative");
}

void LevelProgressController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &LevelProgressController::OnSave, &LevelProgressController::OnLoad);
    // The bonuses of active nodes add up: nodes of 3 and 5 give 8, and 3 is left when the second
    // is switched off.
    GraphManager::Instance()->Watch<NodeEffect_ExpPerEnemyFlat>(
        this, [this](const auto& effect, bool active) { _bonusExpPerEnemy += active ? effect.value : -effect.value; });
    CombatController::Instance()->onEnemyDied.Subscribe(
        this, [this](const CombatController::CombatEventArgs& args) { OnEnemyDied(*args.enemy); });
    WorldController::Instance()->onWorldChanged.Subscribe(this, &LevelProgressController::ResetLevelProgress);
    // The world controller is older, so it has entered the saved world, and reset the progress, by the time this is
    // called.
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &LevelProgressController::RestoreProgress);
}

void LevelProgressController::OnEnemyDied(const Enemy& enemy) {
    constexpr Vec2 TEXT_OFFSET{2.5f, 0.6f};
    if (const int gain = IncLevelProgress(enemy.XP()); gain > 0) {
        FloatingTextManager::Instance()->ExpTextSpawner().Spawn(Extensions::ToStringFormatted(gain),
                                                                enemy.GetObject().WorldPosition() + TEXT_OFFSET);
    }
}

int LevelProgressController::IncLevelProgress(int xp, bool isOfflineProgress) {
    // Hardmode earns nothing and announces nothing, and the 0 also keeps OnEnemyDied from spawning
    // a text.
    if (HardmodeController::Instance()->IsHardmode()) {
        return 0;
    }
    const int gain = Gain(xp, isOfflineProgress);
    // From 80 points, a gain of 250 makes 330, which is 3 levels and 30 points left. The sum is 64
    // bits wide because a gain may already lie at the limit of an int.
    const std::int64_t total = std::int64_t{_levelProgress} + gain;
    const auto levels = static_cast<int>(total / LEVEL_PROGRESS_MAX);
    // Before the levels are handed over, because that saves the game.
    _levelProgress = static_cast<int>(total % LEVEL_PROGRESS_MAX);
    WorldController::Instance()->IncCurrentWorldLevel(levels);
    if (levels >= 1 && !isOfflineProgress) {
        _levelUpFeedbacks.Play(Player::Instance()->GetObject());
    }
    // This comes after the level has been raised, so that listeners who ask for it get the new
    // one.
    Announce(gain, xp);
    return gain;
}

// With 10 experience, a flat bonus of 2 and a multiplier of 1, the base is 12. At 4 levels below
// the highest and a bonus of 0.5 a level, the factor is 3 and the gain 36.
int LevelProgressController::Gain(int xp, bool isOfflineProgress) const {
    const auto* worlds = WorldController::Instance();
    const auto flat = static_cast<float>(std::int64_t{xp} + _bonusExpPerEnemy);
    const int base = SaturatingInt(DebugGlobals::Instance()->xpMultiplicator * flat);
    const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(worlds->GetCurrentWorld());
    const float gap = std::max(0.0f, (highest - worlds->GetCurrentWorldLevel()).ToFloat());
    const int gain = SaturatingInt((Tuning::Load().xpBonusPercentagePerLevel * gap + 1) * static_cast<float>(base));
    // Offline gains only catch up. A gap of 4 levels allows at most 400 points, and no gap allows
    // none. As less than a full level is carried over, the highest level can be reached this way
    // but not passed.
    return isOfflineProgress ? std::min(gain, SaturatingInt(gap * LEVEL_PROGRESS_MAX)) : gain;
}

void LevelProgressController::ResetLevelProgress() {
    _levelProgress = 0;
    Announce(0, 0);
}

void LevelProgressController::RestoreProgress() {
    if (_saveData) {
        _levelProgress = _saveData->levelProgress;
        Announce(0, 0);
    }
}

void LevelProgressController::Announce(int actualExpGain, int baseExpGain) {
    onLevelProgress.Raise({_levelProgress, LEVEL_PROGRESS_MAX, LevelProgressRatio(), actualExpGain, baseExpGain});
}

}  // namespace soulstride
