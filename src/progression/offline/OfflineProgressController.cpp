/*
 * Pays the player for time away: passive coins, and the coins, souls and experience of simulated
 * kills. An absence is measured from the last save or from a loss of focus during play. Evaluate()
 * settles its length, a routine waits for the world tree, and Pay() fills the wallet and a report.
 * The report stays in _lastReport for the menu and for a later doubling, which Tick() carries out.
 */
#include "progression/offline/OfflineProgressController.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/WorldEnemyTableSO.h"
#include "core/debug/DebugGlobals.h"
#include "core/helpers/Extensions.h"
#include "core/numbers/Saturating.h"
#include "core/save/SaveSystem.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeController.h"
#include "economy/properties/CpsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/scene/Clock.h"
#include "items/alchemy/AlchemyController.h"
#include "items/loot/LootController.h"
#include "progression/offline/OfflineProgressMenu.h"
#include "progression/tree/GraphManager.h"
#include "progression/tree/WorldTreeController.h"
#include "run/worlds/LevelProgressController.h"
#include "run/worlds/WorldController.h"
#include "ui/menu/TabMenu.h"
#include "ui/notices/FeedbackManager.h"

namespace soulstride {

namespace {

/// An absence of up to this many seconds is no absence.
constexpr int SHORT_BREAK = 90;
/// A time of last save from before this year means that there was none.
constexpr int FIRST_SAVE_YEAR = 2022;

struct Spoils {
    LargeNumber coins;
    LargeNumber souls;
    int experience = 0;
};

/// Each kind of the current world gets its share of the encounters, and one sample kill stands for all of them.
Spoils SimulateKills(int encounters) {
    Spoils spoils;
    const WorldEnemyTableSO* table = WorldController::Instance()->GetEnemiesCurrentWorld();
    if (!table) {
        return spoils;
    }
    for (const WorldEnemyLootDropItem& entry : table->lootDropTable.lootDropItems) {
        // An entry without weight is never sampled, and one without loot adds nothing, not even
        // experience.
        const auto sample = entry.probabilityWeight != 0
                                ? LootController::Instance()->GetOfflineLoot(Enemy(*entry.item))
                                : std::nullopt;
        if (sample) {
            // With 200 encounters, an entry at 25 percent stands for 50 kills.
            const int kills = SaturatingInt(entry.probabilityPercent / 100 * static_cast<float>(encounters));
            spoils.coins += sample->totalCoinValue * kills;
            spoils.souls += sample->souls * kills;
            // Summed in 64 bits and clamped at each entry, so the total stops at the largest int
            // instead of wrapping.
            spoils.experience = SaturatingInt(spoils.experience + std::int64_t{entry.item->xp} * kills);
        }
    }
    return spoils;
}

template <class Effect>
void SumPercentages(Tracked* owner, float& sum) {
    // Keeps a running sum: an effect adds its percentage when it turns active and takes it back
    // when it turns inactive. The callback holds a reference to the sum, which must therefore live
    // as long as the watch; the callers pass members of the owner.
    GraphManager::Instance()->Watch<Effect>(
        owner, [&sum](const Effect& effect, bool active) { sum += active ? effect.percentage : -effect.percentage; });
}

}  // namespace

OfflineSettings& OfflineSettings::Get() {
    return Assets().Load<OfflineSettings>("offline/settings");
}

void OfflineSettings::Members(Record& record) {
    record("encountersPerMinute", encountersPerMinute);
    record("baseMaxOfflineTimeMinutes", baseMaxOfflineTimeMinutes);
    // Zero is allowed and simply yields no encounters.
    record.Require(encountersPerMinute >= 0 && baseMaxOfflineTimeMinutes >= 0, "a value is negative");
}

void OfflineProgressController::Evaluate(bool showMenu, int offlineTimeSeconds) {
    if (DebugGlobals::Instance()->preventOfflineRewards) {
        return;
    }
    // The time noted at loading serves one evaluation, whatever has been saved since; later ones
    // ask for the current last save.
    const DateTime lastSave =
        std::exchange(_loadedLastSave, std::nullopt).value_or(TimeController::Instance()->DateTimeLastSave());
    if (offlineTimeSeconds == SINCE_LAST_SAVE && lastSave.Year() < FIRST_SAVE_YEAR) {
        Log::Warning("No lastDateTime saved -> no offline progress");
        return;
    }
    // A length of at least one second is taken as given; otherwise the time since the last save
    // counts.
    const TimeSpan away = offlineTimeSeconds >= 1 ? TimeSpan::FromSeconds(offlineTimeSeconds) : Time().Now() - lastSave;
    StartRoutine(PayOnceTreeIsSettled(showMenu, away));
}

void OfflineProgressController::DEBUG_Evaluate(int hours) {
    // Multiplied in 64 bits before clamping: 2 hours give 7200 seconds.
    Evaluate(true, SaturatingInt(std::int64_t{hours} * 3600));
}

void OfflineProgressController::DoubleRewards() {
    // Only leaves a mark for the next Tick(), so two calls before it pay once.
    _adFinished = true;
    FeedbackManager::Instance()->soulStoneStockChangedFeedbacks.Play();
}

float OfflineProgressController::TotalEncounterPerMinute() const {
    return OfflineSettings::Get().encountersPerMinute;
}

float OfflineProgressController::TotalMaxTimeOffline() const {
    return OfflineSettings::Get().baseMaxOfflineTimeMinutes;
}

void OfflineProgressController::OnCreated() {
    TheEngine().onFocusChanged.Subscribe(this, &OfflineProgressController::OnAppFocusChanged);
    SaveSystem::Instance()->onDataProcessed.Subscribe(
        this, [this] { _loadedLastSave = TimeController::Instance()->DateTimeLastSave(); });
    SumPercentages<NodeEffect_OfflineKillCoinBonusPerSoulStone>(this, _killCoinBonusPerSoulStonePercentage);
    SumPercentages<NodeEffect_OfflineSoulBonusPerSoulStone>(this, _soulBonusPerSoulStonePercentage);
}

void OfflineProgressController::Tick() {
    if (std::exchange(_adFinished, false)) {
        // Adds the last report's totals a second time, so 500 coins become 1000 in all. Experience
        // isn't doubled.
        CurrencyController::Instance()->AddGold(_lastReport.coinsTotal);
        CurrencyController::Instance()->AddSouls(_lastReport.soulsTotal);
        onRewardsDoubled.Raise();
        SaveSystem::Instance()->Save();
    }
}

void OfflineProgressController::OnAppFocusChanged(bool focused) {
    // Before play has started, the evaluation at its start is still to come and covers this absence too.
    if (!focused && GameManager::Instance()->gameState == GameState::PLAYING) {
        // What lies before the last save was played or paid already, however far the clock was set back since.
        _lostFocusTime =
            _lostFocusTime.value_or(std::max(Time().Now(), TimeController::Instance()->DateTimeLastSave()));
    } else if (focused && _lostFocusTime) {
        // Clears the start as it reads it, so each absence counts once. A clock set back gives a
        // negative length, which the check below drops; 90 seconds pay nothing, 91 do.
        const int seconds = SaturatingInt((Time().Now() - *std::exchange(_lostFocusTime, std::nullopt)).TotalSeconds());
        if (seconds > SHORT_BREAK) {
            TabMenu::Instance()->Hide();
            Evaluate(true, seconds);
        }
    }
}

Routine OfflineProgressController::PayOnceTreeIsSettled(bool showMenu, TimeSpan away) {
    // The tree's effects feed the bonus sums, so paying before it settles could miss them.
    while (!WorldTreeController::Instance()->IsSettled()) {
        co_await NextFrame{};
    }
    const double seconds = std::max(away.TotalSeconds(), 0.0);
    _lastReport = Pay(seconds);
    _lastReport.away = away;
    // Raised before saving, so that what its subscribers add, such as the kills toward a hard-mode
    // start, reaches the same file.
    OnOfflineProgress.Raise({_lastReport.encounters, seconds});
    SaveSystem::Instance()->Save();
    if (showMenu) {
        OfflineProgressMenu::Instance()->Show(_lastReport);
    }
}

// Changes the wallet and the level progress although it is const, so each call pays again.
OfflineReport OfflineProgressController::Pay(double seconds) const {
    OfflineReport report;
    if (seconds <= 0) {
        return report;  // Not even the sample kills, which pay their own coins.
    }
    // Counts the whole absence; the limit on offline time applies to the encounters alone.
    report.passiveCoins = LargeNumber::Round(CpsProperty::Instance()->Cps() * seconds);
    report.encounters = CountEncounters(seconds);
    const Spoils spoils = SimulateKills(report.encounters);
    report.killCoins = spoils.coins;
    // For the report only: the total below applies the same percentage through
    // ScaleWithSoulStones(), to the kill coins and not to the passive ones.
    report.killCoinBonus = Statistics::Instance()->Lifetime().soulStones * _killCoinBonusPerSoulStonePercentage;
    report.coinsTotal =
        report.passiveCoins + Extensions::ScaleWithSoulStones(spoils.coins, _killCoinBonusPerSoulStonePercentage);
    report.soulsTotal = Extensions::ScaleWithSoulStones(spoils.souls, _soulBonusPerSoulStonePercentage);

    CurrencyController& wallet = *CurrencyController::Instance();
    // The soul stones earned are the difference in stock, so both payments must lie between the
    // two readings.
    const LargeNumber stockBefore = wallet.GetSoulStoneStock();
    wallet.AddGold(report.coinsTotal);
    wallet.AddSouls(report.soulsTotal);
    report.soulStones = wallet.GetSoulStoneStock() - stockBefore;
    report.experience = LevelProgressController::Instance()->IncLevelProgress(spoils.experience, true);
    return report;
}

int OfflineProgressController::CountEncounters(double seconds) const {
    // The limit cuts the time before the rate and the alchemy factor apply. With a limit of 480
    // minutes, ten hours count as 480; at 2 encounters a minute and a factor of 1.5 that makes
    // 1440.
    const float minutes = std::min(static_cast<float>(seconds / 60), TotalMaxTimeOffline());
    return SaturatingInt(minutes * TotalEncounterPerMinute() *
                         AlchemyController::Instance()->GetBonusOfflineKillCountFactor());
}

}  // namespace soulstride
