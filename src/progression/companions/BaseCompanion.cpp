/*
 * Runs what the companions share: a repeating timer that fills slots with item stacks, level-ups
 * paid with soul stones and a material, and milestones. A load goes in two steps: OnLoad only
 * parks the data, and OnDataPassed makes it the state, refunds and replays the milestones. Level
 * and stacks live in _state, which is saved; slots, stack size and bonus are rebuilt by the
 * milestones' subscribers.
 */
#include "progression/companions/BaseCompanion.h"

#include <algorithm>

#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/time/TimerController.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/data/Assets.h"
#include "items/inventory/Inventory.h"
#include "progression/features/FeatureManager.h"
#include "progression/tree/GraphManager.h"

namespace soulstride {

void CompanionTuning::Members(Record& record) {
    record("baseTimerDuration", baseTimerDuration);
    record("soulStonesPerLevel", soulStonesPerLevel);
    record("levelUpPriceItemList", levelUpPriceItemList);
    record("milestoneItemCount", milestoneItemCount);
    record("milestoneBonusPerLevel", milestoneBonusPerLevel);
    // Later code relies on both: LevelUpItemIndex divides by the size of the list, and the
    // countdown needs a length.
    record.Require(baseTimerDuration > 0 && !levelUpPriceItemList.empty(),
                   "a companion needs a countdown and a material");
}

void BaseCompanion::SaveData::Members(Record& record) {
    record("level", level);
    record("investedSoulStones", investedSoulStones);
    record("levelUpItemIndex", levelUpItemIndex);
    record("items", items);
    // Bounds the level on which the timer's length, the bonus and the expected investment are
    // based.
    record.Require(level >= 1 && level <= MAX_LEVEL, "the companion's level is out of range");
}

// The tuning is held by reference, not copied, so the loaded asset must outlive the companion.
// Stack size and bonus are copies, because milestones raise them.
BaseCompanion::BaseCompanion(std::string_view tuningPath, TimerType timerType, Feature feature, int itemCount,
                             float bonusPerLevel)
    : _tuning(Assets().Load<CompanionTuning>(tuningPath)),
      _timerType(timerType),
      _feature(feature),
      _itemCountPerFinishedTimer(itemCount),
      _bonusPerLevel(bonusPerLevel) {}

void BaseCompanion::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &BaseCompanion::OnSave, &BaseCompanion::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &BaseCompanion::OnDataPassed);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &BaseCompanion::OnDataProcessed);
    TimerController::Instance()->onFinish.Subscribe(this, &BaseCompanion::OnTimerFinished);
    // Starts the countdown once the feature is unlocked, which may be long after this component
    // was created.
    GraphManager::Instance()->WatchFeature(this, _feature, [this](bool unlocked) {
        if (unlocked) {
            StartTimer();
        }
    });
}

bool BaseCompanion::IsUnlocked() const {
    return FeatureManager::Instance()->IsUnlocked(_feature);
}

// A factor to multiply by: with 0.05 per level, level 10 gives 1.5. A locked companion gives 1,
// which changes nothing.
float BaseCompanion::BonusFactor() const {
    return IsUnlocked() ? 1 + _bonusPerLevel * static_cast<float>(Level()) : 1;
}

// Falls in a straight line with the level: from a base of 3600 seconds, level 1 takes 3600 and
// level 100 takes 900. The clamp holds the result between those ends even for a level set through
// DEBUG_SetLevel.
int BaseCompanion::TimerDuration() const {
    const float progress = std::clamp(static_cast<float>(Level() - 1) / (MAX_LEVEL - 1), 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(_tuning.baseTimerDuration) * (1 - 0.75f * progress));
}

void BaseCompanion::StartTimer() {
    TimerController::Instance()->AddTimer(_timerType, TimerDuration());
}

// Hears of every timer, so it first picks out its own. The next countdown starts even if all slots
// are full.
void BaseCompanion::OnTimerFinished(const TimerArgs& timer) {
    if (timer.timerType == _timerType) {
        StartTimer();
        // Cycles that passed while the game was closed count too: an overshoot of 10000 seconds at
        // 3600 each is 2 more, so 3 stacks in all. The cap allows at most MAX_SLOTS stacks. The
        // divisor is at least 1, as a very short base can be cut down to 0 seconds.
        const int missedCycles = timer.offlineOvershoot / std::max(TimerDuration(), 1);
        AddRandomStacks(std::min(missedCycles, MAX_SLOTS - 1) + 1, _unlockedSlotCount);
    }
}

// Finds beyond the limit are dropped, not kept for later. A stack keeps the size it had when it
// was added, even if a milestone raises the count afterwards.
void BaseCompanion::AddRandomStacks(int count, int limit) {
    for (int i = 0; i < count && std::ssize(_state.items) < limit; ++i) {
        _state.items.push_back({RandomItem(), _itemCountPerFinishedTimer});
    }
}

void BaseCompanion::CollectItems() {
    // Each is taken out first: an addition can lead to a save, which must not find a stack in both places.
    while (!_state.items.empty()) {
        // A copy, because the erase below destroys the element before AddItem gets to use it.
        const ItemQuantityData stack = _state.items.front();
        _state.items.erase(_state.items.begin());
        Inventory::Instance()->AddItem(stack.item, stack.quantity, true, false, true);
    }
}

// Brings any stored number into the list's range: 7 with three materials gives 1, and a negative
// one counts as 0. A save thus stays usable if the list gets shorter.
int BaseCompanion::LevelUpItemIndex() const {
    return std::max(_state.levelUpItemIndex, 0) % static_cast<int>(LevelUpPriceItemList().size());
}

ItemName BaseCompanion::LevelUpPriceItem() const {
    return LevelUpPriceItemList()[static_cast<std::size_t>(LevelUpItemIndex())];
}

bool BaseCompanion::HasResourcesToLevelUp() const {
    return CurrencyController::Instance()->SoulStones() >= SoulStonesPerLevel() &&
           Inventory::Instance()->HasItem(LevelUpPriceItem(), LevelUpPriceItemCount());
}

// Price and material are fixed before the purchase. Only a success moves on to the next material:
// with three of them, index 2 is stored as 3, which reads as 0 again.
void BaseCompanion::LevelUp() {
    TryPurchaseLevelUp(SoulStonesPerLevel(), LevelUpPriceItem(), LevelUpPriceItemCount(), [this] {
        _state.levelUpItemIndex = LevelUpItemIndex() + 1;
        RaiseMilestones();
        SaveSystem::Instance()->Save();
    });
}

// Checks the level and the material itself and leaves the soul stones to Purchase. The material is
// removed only inside the callback, so a refused payment costs nothing. The callback captures by
// reference and must not be kept beyond this call.
void BaseCompanion::TryPurchaseLevelUp(int soulStones, ItemName item, int itemCount,
                                       const std::function<void()>& onSuccess) {
    if (Level() >= MAX_LEVEL || !Inventory::Instance()->HasItem(item, itemCount)) {
        return;
    }
    CurrencyController::Instance()->Purchase(soulStones, Currency::SOUL_STONES, [&] {
        Inventory::Instance()->RemoveItem(item, itemCount);
        ++_state.level;
        // The running total is what OnDataPassed later compares with the current price.
        _state.investedSoulStones = SaturatingAdd(_state.investedSoulStones, soulStones);
        onSuccess();
    });
}

void BaseCompanion::IncUnlockedSlotsCount() {
    _unlockedSlotCount = std::min(_unlockedSlotCount + 1, MAX_SLOTS);
}

// Goes upwards through the levels: from 0, a companion at level 45 raises 20 and 40, and at level
// 60 only the third one follows. The mark moves before each Raise, so a subscriber that leads back
// here doesn't trigger the same milestone twice.
void BaseCompanion::RaiseMilestones() {
    const std::array milestones{&OnMilestone_1, &OnMilestone_2, &OnMilestone_3, &OnMilestone_4};
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        if (_milestoneLevel < MILESTONE_LEVELS[i] && MILESTONE_LEVELS[i] <= Level()) {
            _milestoneLevel = MILESTONE_LEVELS[i];
            milestones[i]->Raise();
        }
    }
}

void BaseCompanion::OnDataPassed() {
    // Takes the parked data out, so that one load is applied only once; without any, the current
    // state stays.
    const auto data = std::exchange(_saveData, std::nullopt);
    if (!data) {
        return;
    }
    _state = *data;
    // If an update has made levels cheaper, the player gets the difference back.
    const int expected = SaturatingInt(std::int64_t{SoulStonesPerLevel()} * (Level() - 1));
    // At 5 stones per level, level 11 should have cost 50. If 80 were invested, 30 come back and
    // the total becomes 50, so the next load refunds nothing more. A total below the expected one
    // is left alone.
    if (_state.investedSoulStones > expected) {
        CurrencyController::Instance()->RefundSoulStones(std::exchange(_state.investedSoulStones, expected) - expected);
    }
    RaiseMilestones();
}

void BaseCompanion::OnDataProcessed() {
    // A companion that is still locked gets its first countdown from the WatchFeature callback
    // instead.
    if (IsUnlocked()) {
        StartTimer();
    }
}

}  // namespace soulstride
