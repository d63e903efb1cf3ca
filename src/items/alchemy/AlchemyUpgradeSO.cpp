/*
 * Computes an upgrade's price and bonus text, and reads its record with a check of the limits that
 * other code relies on.
 */
#include "items/alchemy/AlchemyUpgradeSO.h"

#include <fmt/format.h>

#include <cmath>

#include "core/numbers/Saturating.h"
#include "engine/data/Record.h"

namespace soulstride {

int AlchemyUpgradeSO::Price(int count) const {
    // Grows geometrically: a basePrice of 100 and a priceIncPerCount of 1.5 give 100, 150 and 225
    // for counts 0, 1 and 2.
    return SaturatingInt(std::pow(priceIncPerCount, static_cast<float>(count)) * static_cast<float>(basePrice));
}

std::string AlchemyUpgradeSO::BonusAsPercentageText(int count) const {
    return fmt::format("{:g}%", valuePerCount * static_cast<float>(count));
}

void AlchemyUpgradeSO::Members(Record& record) {
    record("upgrade", upgrade);
    record("description", description);
    record("icon", icon);
    record("maxCount", maxCount);
    record("valuePerCount", valuePerCount);
    record("isPercentage", isPercentage);
    record("currency", currency);
    record("basePrice", basePrice);
    record("priceIncPerCount", priceIncPerCount);
    // A factor of at least 1 means the price never drops as more are bought.
    record.Require(maxCount > 0 && basePrice > 0 && priceIncPerCount >= 1, "an upgrade needs a limit and a price");
}

}  // namespace soulstride
