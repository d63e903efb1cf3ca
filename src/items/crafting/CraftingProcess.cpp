/*
 * Counts a job down to its end, works out the hammer experience it is worth, and lists the fields
 * that are saved with it.
 */
#include "items/crafting/CraftingProcess.h"

#include "engine/data/Record.h"

namespace soulstride {

void CraftingProcess::Advance(float minutes) {
    remainingTime -= minutes;
    if (remainingTime > 0) {
        return;
    }
    // Set before the callback runs, because the row's handler reads `isDone` to enable its collect
    // button.
    isDone = true;
    // Time beyond the end is dropped: 0.5 minutes left and an advance of 2 give 0, not -1.5.
    remainingTime = 0;
    if (onFinish) {
        onFinish();
    }
}

double CraftingProcess::HammerXP() const {
    switch (processType) {
        case ProcessType::ORE_TO_INGOTS:
            // 4 copper and 2 iron ingots give 8 + 10 = 18.
            return 2.0 * outputCopper + 5.0 * outputIron + 10.0 * outputGold;
        case ProcessType::EQUIPMENT:
            return level.ToDouble() * 5;
        case ProcessType::RECYCLING:
            return outputCopper;
        case ProcessType::FOREST_ORB:
            return 1000;
    }
    return 0;
}

void CraftingProcess::Members(Record& record) {
    record("processType", processType);
    record("isDone", isDone);
    record("initialTime", initialTime);
    record("remainingTime", remainingTime);
    record("outputCopper", outputCopper);
    record("outputIron", outputIron);
    record("outputGold", outputGold);
    record("isEquipment", isEquipment);
    record("level", level);
    record("rarity", rarity);
    record.Require(outputCopper >= 0 && outputIron >= 0 && outputGold >= 0 && level >= 0,
                   "a job yields less than nothing");
}

}  // namespace soulstride
