#pragma once

#include <list>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "items/crafting/CraftingProcess.h"

namespace soulstride {

struct TimerArgs;

/// Owns the crafting jobs and counts them down, all at once, in real time. The time for which the game was closed
/// counts too. What a job takes and gives is up to `CraftingJobs`.
class CraftingController final : public Component, public Single<CraftingController> {
public:
    static constexpr float BOOST_SPEED = 10;
    static constexpr int BOOST_SECONDS = 4 * 60 * 60;

    struct SaveData {
        std::vector<CraftingProcess> processes;

        void Members(Record& record);
    };

    /// A load has replaced the jobs, and is about to take the time away off them.
    Event<> onProcessesLoaded;

    /// In the order of their start. A job keeps its address until it is removed.
    std::list<CraftingProcess>& Processes() { return _processes; }

    /// The amounts are batches.
    CraftingProcess& EnqueueOres(int copperAmount, int ironAmount, int goldAmount, int outputCopper, int outputIron,
                                 int outputGold);
    /// Times are minutes before the boost.
    CraftingProcess& EnqueueEquipment(float totalTime, LargeNumber level, RarityStars rarity);
    CraftingProcess& EnqueueForestOrb(float totalTime);
    CraftingProcess& Recycling(int craftingAmount, int copperOreTotalOutput, int ironOreTotalOutput,
                               int goldOreTotalOutput);
    void RemoveProcess(const CraftingProcess& process);
    /// Keeps a collected job in the save until what it made is safe, so that quitting meanwhile loses neither. The
    /// job leaves the list; the ticket lets it go.
    int HoldInSave(CraftingProcess job);
    void LetGo(int ticket) { _heldInSave.erase(ticket); }

    bool IsBoostActive() const;
    /// Changes nothing while a boost runs.
    void ActivateSpeedBoost();

private:
    void OnCreated() override;
    void Tick() override;
    CraftingProcess& Enqueue(float minutes, CraftingProcess process);
    void TimerController_OnFinish(const TimerArgs& timer);

    SaveData OnSave();
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();
    void OnDataProcessed();

    std::list<CraftingProcess> _processes;
    std::map<int, CraftingProcess> _heldInSave;
    int _nextTicket = 0;
    /// Real seconds toward the next tick.
    float _timer = 0;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
