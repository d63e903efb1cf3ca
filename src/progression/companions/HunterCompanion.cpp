/*
 * Passes the hunter's fixed values to the shared companion base and answers its item draws from
 * LevelUpPriceItemList().
 */
#include "progression/companions/HunterCompanion.h"

#include "core/helpers/Extensions.h"

namespace soulstride {

HunterCompanion::HunterCompanion()
    : BaseCompanion("companions/hunter", TimerType::NPC_HUNTER, Feature::COMPANION_HUNTER, 2, 0.02f) {}

ItemName HunterCompanion::RandomItem() const {
    return Extensions::RandomElement(LevelUpPriceItemList());
}

}  // namespace soulstride
