#include "items/tools/HammerController.h"

#include "engine/data/Assets.h"
#include "items/inventory/ItemName.h"
#include "items/tools/ToolTables.h"

namespace soulstride {

RarityStars HammerController::GetRarity() {
    const auto* entry = _rarities.PickLootDropItem();
    return entry ? entry->item : RarityStars::ONE;
}

float HammerController::GetRarityChance(RarityStars rarity) const {
    return ToolTables::Percent(_rarities, [rarity](RarityStars entry) { return entry == rarity; });
}

float HammerController::ReductionFactor() const {
    return 1 - 0.5f * static_cast<float>(Level() - 1) / (LevelMax() - 1);
}

void HammerController::OnLevelChanged() {
    _rarities = Assets().Load<RarityLDT>("tools/rarities");
    ToolTables::Reweight(_rarities, Level(), [](RarityStars entry) { return entry == RarityStars::TWO; });
}

void HammerController::OnLevelUp() {
    AnnounceLevel(ItemName::Hammer);
}

}  // namespace soulstride
