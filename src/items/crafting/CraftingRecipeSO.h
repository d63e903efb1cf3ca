#pragma once

#include <vector>

#include "items/crafting/CraftingData.h"

namespace soulstride {

/// A file of `assets/data/recipes/`: what one batch takes and gives.
struct CraftingRecipeSO {
    /// Minutes for one batch.
    float time = 0;
    std::vector<CraftingData> input;
    std::vector<CraftingData> output;

    void Members(Record& record) {
        record("time", time);
        record("input", input);
        record("output", output);
        record.Require(time > 0 && !input.empty(), "a recipe takes time and at least one input");
    }
};

}  // namespace soulstride
