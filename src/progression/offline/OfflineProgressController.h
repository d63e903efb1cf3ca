#pragma once

#include <optional>

#include "core/numbers/LargeNumber.h"
#include "engine/data/TimeValues.h"
#include "engine/scene/Component.h"

namespace soulstride {

class Record;

struct OfflineProgressArgs {
    /// The encounters that were simulated.
    int killCount = 0;
    double secondsPassed = 0;
};

/// `assets/data/offline/settings.json`.
struct OfflineSettings {
    float encountersPerMinute = 0;
    /// Fights count for no longer than this; coins per second have no limit.
    float baseMaxOfflineTimeMinutes = 0;

    static OfflineSettings& Get();
    void Members(Record& record);
};

/// What one absence has paid.
struct OfflineReport {
    /// Negative if the clock was set back.
    TimeSpan away;
    int encounters = 0;
    LargeNumber experience;
    LargeNumber passiveCoins;
    LargeNumber killCoins;
    /// The share that the soul stones add to `killCoins`.
    LargeNumber killCoinBonus;
    LargeNumber coinsTotal;
    LargeNumber soulsTotal;
    /// How many more the next ascension pays.
    LargeNumber soulStones;
};

/// Pays for the time in which the game was closed or in the background: the coins per second, and the loot and
/// experience of simulated fights in the current world.
class OfflineProgressController final : public Component, public Single<OfflineProgressController> {
public:
    /// For `Evaluate`: measure the absence from the last save.
    static constexpr int SINCE_LAST_SAVE = -1;

    /// Raised after the rewards are paid, and before the game is saved.
    Event<const OfflineProgressArgs&> OnOfflineProgress;
    /// The last rewards were paid a second time.
    Event<> onRewardsDoubled;

    /// Pays at once or, as the rewards depend on the world tree, as soon as that is restored.
    void Evaluate(bool showMenu, int offlineTimeSeconds);
    void DEBUG_Evaluate(int hours);
    /// Pays the last coins and souls again, in the next frame.
    void DoubleRewards();

    const OfflineReport& LastReport() const { return _lastReport; }
    float TotalEncounterPerMinute() const;
    /// Minutes.
    float TotalMaxTimeOffline() const;

private:
    void OnCreated() override;
    void Tick() override;
    void OnAppFocusChanged(bool focused);
    Routine PayOnceTreeIsSettled(bool showMenu, TimeSpan away);
    OfflineReport Pay(double seconds) const;
    int CountEncounters(double seconds) const;

    float _killCoinBonusPerSoulStonePercentage = 0;
    float _soulBonusPerSoulStonePercentage = 0;
    OfflineReport _lastReport;
    bool _adFinished = false;
    std::optional<DateTime> _lostFocusTime;
    /// As loaded, until the first evaluation: a save made before play starts must not shorten the absence.
    std::optional<DateTime> _loadedLastSave;
};

}  // namespace soulstride
