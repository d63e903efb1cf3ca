#pragma once

#include <optional>

#include "engine/effects/Effect.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Enemy;
class Record;

struct LevelProgressArgs {
    int levelProgress = 0;
    int levelProgressMax = 0;
    float levelProgressRatio = 0;
    /// The points that were added.
    int actualExpGain = 0;
    /// The experience before any bonus.
    int baseExpGain = 0;
};

/// Turns experience into progress toward the current world's next level, faster while that level lies below the highest
/// one ever reached there.
class LevelProgressController final : public Component, public Single<LevelProgressController> {
public:
    static constexpr int LEVEL_PROGRESS_MAX = 100;

    struct Tuning {
        /// The catch-up bonus for each level below the highest, as a fraction.
        float xpBonusPercentagePerLevel = 0;

        static Tuning& Load();
        void Members(Record& record);
    };

    struct SaveData {
        int levelProgress = 0;

        void Members(Record& record);
    };

    Event<const LevelProgressArgs&> onLevelProgress;

    /// Returns the points that were actually gained.
    int IncLevelProgress(int xp, bool isOfflineProgress = false);
    void ResetLevelProgress();
    int LevelProgress() const { return _levelProgress; }
    float LevelProgressRatio() const { return static_cast<float>(_levelProgress) / LEVEL_PROGRESS_MAX; }

private:
    void OnCreated() override;
    void OnStarted() override { Announce(0, 0); }
    void OnEnemyDied(const Enemy& enemy);
    int Gain(int xp, bool isOfflineProgress) const;
    void Announce(int actualExpGain, int baseExpGain);

    SaveData OnSave() { return {_levelProgress}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void RestoreProgress();

    int _levelProgress = 0;
    int _bonusExpPerEnemy = 0;
    std::optional<SaveData> _saveData;
    Effect _levelUpFeedbacks{"run/level_up"};
};

}  // namespace soulstride
