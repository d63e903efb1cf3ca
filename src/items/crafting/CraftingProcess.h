#pragma once

#include <functional>

#include "core/numbers/LargeNumber.h"
#include "items/equipment/RarityStars.h"

namespace soulstride {

enum class ProcessType { ORE_TO_INGOTS, EQUIPMENT, RECYCLING, FOREST_ORB };

/// One crafting job. What it yields is settled when it starts, and it stays in the list until that is collected.
struct CraftingProcess {
    ProcessType processType = ProcessType::ORE_TO_INGOTS;
    bool isDone = false;
    /// Both in minutes, and both shortened while the speed boost runs.
    float initialTime = 0;
    float remainingTime = 0;
    /// Set by the job's row; not saved.
    std::function<void()> onFinish{};
    std::function<void()> onTick{};
    /// Ingots, or the ore that recycling gives.
    int outputCopper = 0;
    int outputIron = 0;
    int outputGold = 0;
    bool isEquipment = false;
    /// Of the forged piece.
    LargeNumber level{};
    RarityStars rarity = RarityStars::ONE;

    /// Takes time off, and finishes the job (again, if it was done) when none is left.
    void Advance(float minutes);
    /// What collecting it teaches the hammer, before the miner's bonus.
    double HammerXP() const;

    void Members(Record& record);
};

}  // namespace soulstride
