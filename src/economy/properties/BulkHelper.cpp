/*
 * Prices the next levels from the count already reached, as a geometric series, and inverts that
 * series to find how many levels a sum covers.
 */
#include "economy/properties/BulkHelper.h"

#include "economy/statistics/Statistics.h"
#include "progression/features/FeatureManager.h"

namespace soulstride::BulkHelper {

LargeNumber GetSinglePurchaseCost(const BulkProperty& property) {
    const LargeNumber price =
        property.initialPrice * LargeNumber::Pow(property.priceIncPercentage, property.currentCount);
    const bool reduced = FeatureManager::Instance()->IsReducedPropertyCostFeatureUnlocked();
    return reduced ? price / (10 * Statistics::Instance()->CombinedWorldLevels()) : price;
}

LargeNumber GetBulkPurchaseCost(const BulkProperty& property, LargeNumber levels) {
    const LargeNumber single = GetSinglePurchaseCost(property);
    const LargeNumber growth = property.priceIncPercentage;
    // At a single price of 20 and a growth of 2, three levels cost 20 * (8 - 1) / 1 = 140. The
    // growth must not be 1, which would divide by 0.
    return levels == 1 ? single : single * (LargeNumber::Pow(growth, levels) - 1) / (growth - 1);
}

LargeNumber GetMaxNumberOfAffordableBuildings(const BulkProperty& property, LargeNumber money) {
    const LargeNumber single = GetSinglePurchaseCost(property);
    if (single > money) {
        return 0;
    }
    const LargeNumber growth = property.priceIncPercentage;
    // Solves the bulk cost for the levels: with 140 coins, a price of 20 and a growth of 2, log2(1
    // + 7) = 3.
    const LargeNumber estimate = LargeNumber::Floor(LargeNumber::Log(1 + (growth - 1) * money / single, growth));
    // Where the money is just the price of a bulk, the logarithm may be rounded to either side.
    if (GetBulkPurchaseCost(property, estimate + 1) <= money) {
        return estimate + 1;
    }
    return GetBulkPurchaseCost(property, estimate) > money ? estimate - 1 : estimate;
}

}  // namespace soulstride::BulkHelper
