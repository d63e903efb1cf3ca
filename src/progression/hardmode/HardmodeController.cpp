/*
 * Takes a hard-mode run from prepared to running to its end. InitHardmode() saves, blocks further
 * saving and lays the course; StartHardmode() spends the start kills and borrows the world level;
 * loot drops then count as kills until Win() or the hero's death. Both ends put the world level
 * back before saving is allowed again. Loot drops, even during a run, and offline kills fill the
 * current world's start counter.
 */
#include "progression/hardmode/HardmodeController.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/numbers/Saturating.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "engine/scene/Log.h"
#include "items/loot/LootController.h"
#include "progression/hardmode/HardmodeTopBar.h"
#include "progression/hardmode/HardmodeTuning.h"
#include "progression/offline/OfflineProgressController.h"
#include "run/hero/Player.h"
#include "run/segments/LevelSegmentSpawner.h"
#include "run/worlds/WorldController.h"
#include "ui/hud/HudController.h"

namespace soulstride {

namespace {

// A win at level 25 makes the next run level 50; a death there makes it 45.
constexpr int LEVELS_UP_ON_WIN = 25;
constexpr int LEVELS_DOWN_ON_DEATH = 5;

}  // namespace

void HardmodeData::Members(Record& record) {
    record("nextLevel", nextLevel);
    record("highestLevelReached", highestLevelReached);
    record("killCounterToStartHardmode", killCounterToStartHardmode);
    record.Require(nextLevel >= 1 && highestLevelReached >= 0 && killCounterToStartHardmode >= 0,
                   "a level or count is out of range");
}

void HardmodeController::SaveData::Members(Record& record) {
    record("data", data);
}

void HardmodeController::OnCreated() {
    // Fills _data with the default worlds. The member itself starts empty, and CountTowardStart()
    // skips a world without an entry.
    OnLoad(std::nullopt);
    GetObject().Get<SaveComponent>()->Bind(this, &HardmodeController::OnSave, &HardmodeController::OnLoad);
    LootController::Instance()->OnLootDropped.Subscribe(this, &HardmodeController::OnLootDropped);
    Player::Instance()->onDeath.Subscribe(this, &HardmodeController::OnPlayerDeath);
    OfflineProgressController::Instance()->OnOfflineProgress.Subscribe(
        this, [this](const OfflineProgressArgs& away) { CountTowardStart(LargeNumber(away.killCount).ToInt()); });
}

void HardmodeController::OnLoad(std::optional<SaveData> data) {
    _data = data.value_or(SaveData{}).data;
    if (IsUnderWay()) {  // The file was written before the run, and brings back the world as it was then.
        _isInitiated = _isHardmode = false;
        HardmodeTopBar::Instance()->Hide();
        HudController::Instance()->ShowTopBar();
        SaveSystem::Instance()->AllowSaving();
    }
}

bool HardmodeController::IsSupported(WorldName worldName) {
    return HardmodeTuning::Load().courses.contains(worldName);
}

int HardmodeController::KillsNeeded() const {
    return HardmodeTuning::Load().killsNeeded;
}

// Returns a copy, and reads an unknown world as the defaults without adding an entry for it.
HardmodeData HardmodeController::DataOf(WorldName worldName) const {
    const auto found = _data.find(worldName);
    return found == _data.end() ? HardmodeData{} : found->second;
}

std::pair<int, int> HardmodeController::GetKillsToStart(WorldName worldName) const {
    return {DataOf(worldName).killCounterToStartHardmode, KILLS_NEEDED_TO_START};
}

float HardmodeController::SoulBonusFactor(WorldName worldName) const {
    // Two percent for each level: a highest level of 25 gives 1 + 50 / 100 = 1.5, and 0 gives 1,
    // no bonus.
    return 1 + 2 * static_cast<float>(GetHighestHardmodeLevel(worldName)) / 100;
}

void HardmodeController::CountTowardStart(int kills) {
    if (const auto found = _data.find(WorldController::Instance()->GetCurrentWorld()); found != _data.end()) {
        int& counter = found->second.killCounterToStartHardmode;
        // A negative count spends kills. The limits hold both ways: 995 and 10 more stop at 1000,
        // and spending can't go below 0.
        counter = std::clamp(SaturatingAdd(counter, kills), 0, KILLS_NEEDED_TO_START);
    }
}

bool HardmodeController::MayPrepare() const {
    return !IsUnderWay() && !Player::Instance()->IsDead() && !WorldController::Instance()->IsLeavingWorld();
}

void HardmodeController::InitHardmode(WorldName worldName) {
    if (!MayPrepare()) {
        return;
    }
    // Has to come before the at() below, which throws for a world without a course.
    if (!IsSupported(worldName)) {
        Log::Warning(fmt::format("Hardmode in [{}] not supported!", EnumName(worldName)));
        return;
    }
    _currentWorld = worldName;
    _isInitiated = true;
    // Written while saving is still allowed, so the file keeps the world as it was before the run;
    // OnLoad() counts on that.
    SaveSystem::Instance()->Save();
    SaveSystem::Instance()->PreventSaving();
    const HardmodeTuning::Course& course = HardmodeTuning::Load().courses.at(worldName);
    LevelSegmentSpawner::Instance()->HotSwapLevelSegments(course.segments, course.firstSegment);
    HardmodeTopBar::Instance()->ShowGetReady(true);
}

void HardmodeController::StartHardmode() {
    // Crossing the start line without a prepared run does nothing, nor does touching it a second
    // time.
    if (!_isInitiated) {
        return;
    }
    CountTowardStart(-KILLS_NEEDED_TO_START);
    Player::Instance()->SetHealth(1);
    // Cleared before the bar's Show(), which draws the count.
    _killCount = 0;
    _isInitiated = false;
    _isHardmode = true;
    WorldController::Instance()->SetWorldLevel_Hardmode(CurrentWorldHardmodeLevel());
    HudController::Instance()->HideTopBar();
    HardmodeTopBar::Instance()->Show();
    OnStart.Raise();
}

void HardmodeController::OnLootDropped() {
    CountTowardStart(1);
    if (!_isHardmode) {
        return;
    }
    ++_killCount;
    HardmodeTopBar::Instance()->UpdateUI();
    if (_killCount >= KillsNeeded()) {
        Win();
    }
}

void HardmodeController::Win() {
    HardmodeData& data = _data[_currentWorld];
    // The level just completed, even below an earlier record: the soul bonus follows the latest success.
    data.highestLevelReached = data.nextLevel;
    // Must follow the line above, which records the level just won, and come before
    // StopHardmode(), which saves both.
    data.nextLevel = SaturatingAdd(data.nextLevel, LEVELS_UP_ON_WIN);
    HardmodeTopBar::Instance()->AnnounceWin();
    StopHardmode();
}

void HardmodeController::StopHardmode() {
    // Clearing the flag first makes a second call do nothing, and code called from here on sees no
    // run.
    if (!std::exchange(_isHardmode, false)) {
        return;
    }
    auto* worlds = WorldController::Instance();
    worlds->ResetToLastLevel_Hardmode();
    worlds->ChangeWorld(worlds->GetCurrentWorld(), true);
    OnEnd.Raise();
    HudController::Instance()->ShowTopBar();
    HardmodeTopBar::Instance()->Hide();
    SaveSystem::Instance()->AllowSaving();
    SaveSystem::Instance()->Save();
}

void HardmodeController::OnPlayerDeath() {
    if (!IsUnderWay()) {
        return;
    }
    _isInitiated = false;
    HardmodeTopBar::Instance()->Hide();
    // Only a running hard mode costs levels; dying while it is merely prepared leaves nextLevel
    // alone. The floor holds at the first level, so 25 stays 25 and 28 becomes 25.
    if (std::exchange(_isHardmode, false)) {
        int& nextLevel = _data[_currentWorld].nextLevel;
        nextLevel = std::max(nextLevel - LEVELS_DOWN_ON_DEATH, HardmodeData::FIRST_LEVEL);
        WorldController::Instance()->ResetToLastLevel_Hardmode();
        HardmodeTopBar::Instance()->AnnounceLoss();
    }
    SaveSystem::Instance()->AllowSaving();  // Last, so that no save can catch the borrowed level.
}

}  // namespace soulstride
