/*
 * Keeps the crafting jobs in a list, counts them down about once a second and carries them through
 * saves. Enqueue is the one way in for new jobs, and it shortens their times if the boost is
 * running. Starting the boost divides the times of listed jobs, and its end multiplies them back,
 * so the three places must agree on BOOST_SPEED. Loading takes two steps: OnDataPassed puts the
 * saved jobs in the list, then OnDataProcessed announces them and takes off the time away.
 */
#include "items/crafting/CraftingController.h"

#include <ranges>

#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "core/time/TimeClosed.h"
#include "core/time/TimerController.h"
#include "engine/scene/Clock.h"
#include "items/crafting/Recipes.h"

namespace soulstride {

namespace {

/// Seconds.
constexpr float UPDATE_INTERVAL = 1;

// A recipe's time is in minutes for one batch, so 3 batches of a 2 minute recipe take 6.
float Minutes(const CraftingRecipeSO& recipe, int batches) {
    return recipe.time * static_cast<float>(batches);
}

}  // namespace

void CraftingController::SaveData::Members(Record& record) {
    record("processes", processes);
}

void CraftingController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &CraftingController::OnSave, &CraftingController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &CraftingController::OnDataPassed);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &CraftingController::OnDataProcessed);
    TimerController::Instance()->onFinish.Subscribe(this, &CraftingController::TimerController_OnFinish);
}

CraftingProcess& CraftingController::EnqueueOres(int copperAmount, int ironAmount, int goldAmount, int outputCopper,
                                                 int outputIron, int outputGold) {
    const auto [copper, iron, gold] = Recipes::Ingots();
    // The metals run one after another as a single job: their minutes are summed.
    return Enqueue(Minutes(*copper, copperAmount) + Minutes(*iron, ironAmount) + Minutes(*gold, goldAmount),
                   {.outputCopper = outputCopper, .outputIron = outputIron, .outputGold = outputGold});
}

CraftingProcess& CraftingController::EnqueueEquipment(float totalTime, LargeNumber level, RarityStars rarity) {
    return Enqueue(totalTime,
                   {.processType = ProcessType::EQUIPMENT, .isEquipment = true, .level = level, .rarity = rarity});
}

CraftingProcess& CraftingController::EnqueueForestOrb(float totalTime) {
    return Enqueue(totalTime, {.processType = ProcessType::FOREST_ORB});
}

CraftingProcess& CraftingController::Recycling(int craftingAmount, int copperOreTotalOutput, int ironOreTotalOutput,
                                               int goldOreTotalOutput) {
    return Enqueue(Minutes(Recipes::Recycling(), craftingAmount), {.processType = ProcessType::RECYCLING,
                                                                   .outputCopper = copperOreTotalOutput,
                                                                   .outputIron = ironOreTotalOutput,
                                                                   .outputGold = goldOreTotalOutput});
}

CraftingProcess& CraftingController::Enqueue(float minutes, CraftingProcess process) {
    // Both times are set alike, so a job starts with nothing done. During the boost, 60 minutes
    // are stored as 6.
    process.initialTime = process.remainingTime = IsBoostActive() ? minutes / BOOST_SPEED : minutes;
    // List nodes don't move, so the returned reference holds while other jobs are added or
    // removed.
    return _processes.emplace_back(std::move(process));
}

void CraftingController::RemoveProcess(const CraftingProcess& process) {
    // Matches by address, because two jobs can have equal contents. A copy of a job would
    // therefore remove nothing, and the reference passed in is dead afterwards.
    _processes.remove_if([&process](const CraftingProcess& listed) { return &listed == &process; });
}

int CraftingController::HoldInSave(CraftingProcess job) {
    // The held copy is only there to be written to the save, so it lets go of the callbacks and
    // whatever they capture.
    job.onTick = nullptr;
    job.onFinish = nullptr;
    _heldInSave.emplace(_nextTicket, std::move(job));
    // Returns the ticket just used as the key, then moves on, so tickets don't repeat within a
    // session.
    return _nextTicket++;
}

CraftingController::SaveData CraftingController::OnSave() {
    SaveData data{{_processes.begin(), _processes.end()}};
    // Held jobs are written like running ones, after them. If the game quits before LetGo, loading
    // brings them back into the ordinary list.
    for (const CraftingProcess& held : _heldInSave | std::views::values) {
        data.processes.push_back(held);
    }
    return data;
}

void CraftingController::Tick() {
    if (_timer < UPDATE_INTERVAL) {
        _timer += Time().RealDelta();
        return;
    }
    _timer = 0;
    for (CraftingProcess& process : _processes) {
        if (process.isDone) {
            continue;
        }
        if (process.onTick) {
            // Called before this second is taken off, so the callback sees the time as it was.
            process.onTick();
        }
        // Job times are in minutes, so one second is 1/60.
        process.Advance(UPDATE_INTERVAL / 60);
    }
}

bool CraftingController::IsBoostActive() const {
    return TimerController::Instance()->GetRemainingSeconds(TimerType::CRAFTING_SPEED_BOOST) > 0;
}

void CraftingController::ActivateSpeedBoost() {
    if (IsBoostActive()) {
        // Going on would divide the same jobs twice, while the end of the timer multiplies only
        // once.
        return;
    }
    TimerController::Instance()->AddTimer(TimerType::CRAFTING_SPEED_BOOST, BOOST_SECONDS);
    for (CraftingProcess& process : _processes) {
        // Scaling both times keeps the progress fraction: 30 left of 60 becomes 3 of 6.
        process.initialTime /= BOOST_SPEED;
        process.remainingTime /= BOOST_SPEED;
    }
    SaveSystem::Instance()->Save();
}

void CraftingController::TimerController_OnFinish(const TimerArgs& timer) {
    if (timer.timerType != TimerType::CRAFTING_SPEED_BOOST) {
        return;
    }
    // Jobs queued during the boost were shortened by Enqueue, and older ones by
    // ActivateSpeedBoost, so all are stretched alike: 3 minutes left become 30.
    for (CraftingProcess& process : _processes) {
        process.initialTime *= BOOST_SPEED;
        process.remainingTime *= BOOST_SPEED;
    }
}

void CraftingController::OnDataPassed() {
    // The exchange empties _saveData, so one load is applied once. Without loaded data the current
    // jobs stay as they are.
    if (const auto data = std::exchange(_saveData, std::nullopt)) {
        _heldInSave.clear();  // The record has them.
        _processes.assign(data->processes.begin(), data->processes.end());
    }
}

void CraftingController::OnDataProcessed() {
    // Raised before the time away is taken off, so listeners can attach to the jobs before Advance
    // finishes any of them.
    onProcessesLoaded.Raise();
    if (const auto seconds = SecondsClosed()) {
        for (CraftingProcess& process : _processes) {
            // Turns seconds into the minutes that jobs use: 600 seconds away take off 10.
            process.Advance(static_cast<float>(*seconds) / 60);
        }
    }
}

}  // namespace soulstride
