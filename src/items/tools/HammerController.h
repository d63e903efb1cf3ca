#pragma once

#include "items/drops/AbstractLootDropTable.h"
#include "items/equipment/RarityStars.h"
#include "items/tools/ToolController.h"

namespace soulstride {

struct RarityDropItem : AbstractLootDropItem<RarityStars> {};
using RarityLDT = AbstractLootDropTable<RarityDropItem, RarityStars>;

/// The hammer learns from collected crafting jobs. Its level makes forged pieces rarer and repairs cheaper.
class HammerController final : public ToolController, public Single<HammerController> {
public:
    HammerController() : ToolController(50, 1.075f) {}

    void IncXP(double amount) { Gain(amount); }
    /// Draws the rarity of a forged piece.
    RarityStars GetRarity();
    /// In percent.
    float GetRarityChance(RarityStars rarity) const;
    /// The factor on repair costs: from 1 at the first level to 0.5 at the last.
    float ReductionFactor() const;

private:
    void OnLevelChanged() override;
    void OnLevelUp() override;

    RarityLDT _rarities;
};

}  // namespace soulstride
